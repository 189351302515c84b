// native.h: what the files of the Windows host that call Windows share: the program's windows, the
// queue of input taken from their messages, the scale and the text conversions.
#pragma once

#include <windows.h>

#include <string>

#include "platform/host/win32/desktop.h"

namespace host::win32 {

struct NativeWindow {
    int id = 0;
    HWND handle = nullptr;
    int owner = 0;
    Role role = Role::Window;
    int width = 0, height = 0;  // the framebuffer's size, the program's pixels
    int x = 0, y = 0;           // the framebuffer's top-left, the program's screen pixels
    bool visible = false;
    bool minimized = false;
    int placing = 0;  // above 0 while the host itself moves or sizes the window: no event is told
    const gdi::Surface* frame = nullptr;  // the framebuffer last put, shown again on WM_PAINT
    HICON picture = nullptr;
};

NativeWindow* FindWindowOf(int id);
NativeWindow* FindWindowOf(HWND handle);
// The window under the screen point, if it is the program's, with the point in its framebuffer.
NativeWindow* WindowAt(POINT screen, int* x, int* y);

// Handles the input messages (pointer, keys, characters); false for any other message.
bool TakeInputMessage(NativeWindow& window, UINT message, WPARAM wParam, LPARAM lParam,
                      LRESULT* result);
void Enqueue(const InputEvent& event);
void ForgetInputOf(int id);
void ForgetAllInput();

// The scale, and where the program's screen lies: the work area of the monitor the main window is
// on, the primary monitor's until it is shown.
void ChooseScale();
// Takes the monitor the main window is on now as the program's screen, and the scale for its
// density; true when either changed, the windows then to be placed again (Reframe).
bool FollowMonitor(HWND mainWindow);
RECT WorkArea();
// The screen pixel of a program screen point, and back (rounding towards the top-left).
POINT ScreenPointOf(int x, int y);
POINT ProgramPointOf(POINT screen);

// The window's outer rectangle on the screen for a framebuffer at program (x, y), width x height.
RECT OuterRect(const NativeWindow& window, int x, int y, int width, int height);
// After the program's screen or scale changed: every window keeps its place on the desktop, is
// sized again at the present scale, and a window whose place in the program's pixels changed is
// told as moved.
void Reframe();

// Sets the pointer's shape over a client area to the one the program chose last.
void PutPointerShape();

std::wstring WideFromWindows1252(const std::string& text);
std::string Windows1252FromWide(const std::wstring& text);

}  // namespace host::win32
