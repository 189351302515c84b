// desktop.h: the Windows desktop as the host's own files see it, in plain types. The files that
// call Windows include <windows.h> and this header; the one file that speaks host.h (bridge.cpp)
// includes this header and the stand-in's: the two vocabularies never meet in one file.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gdi/surface.h"

namespace host::win32 {

// What a window is to the desktop: the program's own (sized by the user), a dialog or message box
// (above its owner, never resized), or a menu's pop-up (above its owner, never activated).
enum class Role { Window, Dialog, PopupMenu };

// A rectangle of framebuffer pixels, right and bottom edges excluded.
struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Input, in the order and with the meaning of host::EventKind (the bridge checks that they agree).
enum class Input {
    None,
    MouseMove,
    ButtonDown,
    ButtonUp,
    KeyDown,
    KeyUp,
    Text,
    Close,
    Resized,
    Minimized,
    Restored,
    Moved
};

constexpr unsigned SHIFT_HELD = 1, CTRL_HELD = 2, ALT_HELD = 4;  // as host::Modifier
constexpr unsigned LEFT_BUTTON_HELD = 0x0001;                    // as MK_LBUTTON

struct InputEvent {
    Input kind = Input::None;
    int window = 0;
    int x = 0, y = 0;  // framebuffer pixels of `window`; for Moved, the program's screen pixels
    unsigned buttons = 0;
    int vk = 0;  // the key's virtual-key code, the same numbers on both sides
    unsigned modifiers = 0;
    bool repeat = false;  // a key held down: the keyboard's own repetition
    char ch = 0;          // Windows-1252
    int width = 0, height = 0;
    uint32_t timeMs = 0;
};

// Runs the program with its command line (Windows-1252): --help, --version and a line it cannot
// follow end it before any window; otherwise the desktop is started and WinMain runs. The exit
// code.
int RunProgram(const std::string& commandLine);

// Makes the process aware of each monitor's density, registers the window class and chooses the
// scale (MORVAINE_SCALE=1..4, else the primary monitor's density). False, with the reason in
// `why`, when no window can be made.
bool StartDesktop(std::string* why);
// Destroys every window and forgets the input not taken.
void StopDesktop();

// How many screen pixels each way one pixel of the program takes: 1..4.
int ScaleFactor();

// Windows. Positions are the program's screen pixels of the framebuffer's top-left corner, from the
// top-left of the monitor's work area; sizes are framebuffer pixels. Titles are Windows-1252.
int OpenWindow(int x, int y, int width, int height, const std::string& title, int owner, Role role);
void PlaceWindow(int id, int x, int y, int width, int height);
void ShowOrHide(int id, bool visible);
void Retitle(int id, const std::string& title);
void GivePicture(int id, const gdi::Surface& picture);
void ForgetWindow(int id);

// Puts `dirty` of `frame` on the window's client area; `frame` stays alive until ForgetWindow, and
// the window shows it again from there when Windows asks for a repaint.
void PutPixels(int id, const gdi::Surface& frame, const Area& dirty);

// The next input; with `wait`, sleeps until some comes. False when there is none (without wait).
bool TakeInput(InputEvent* event, bool wait);
// The next input, sleeping until some comes or Milliseconds() reaches `deadline`; false when the
// deadline came first.
bool TakeInputUntil(InputEvent* event, uint32_t deadline);

// The work area of the monitor the program shows on, in the program's pixels.
void WorkAreaSize(int* width, int* height);
void ShowHourglass(bool wait);

uint32_t Milliseconds();  // from the host's start, wrapping after 2^32
uint32_t CalendarNow();   // seconds since 1970-01-01 00:00 UTC
void SleepUntil(uint32_t tick);

// The clipboard's text in Windows-1252.
std::string ReadClipboard();
void WriteClipboard(const std::string& text);

// Whether a UTF-16 character typed with the key `vk` held is one the stand-in makes from the key
// event itself (letters of their own key, unshifted digits, space and the control characters), so
// that only the others are told as text.
bool KeyTypesItself(int vk, unsigned modifiers, char32_t typed);

}  // namespace host::win32
