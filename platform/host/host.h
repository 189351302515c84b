// host.h: what the stand-in needs of a host. Each host implements it: headless/ (scripted, virtual
// clocks, for tests and the runner), sdl/ (real windows on the desktop), web/ (a browser's canvas)
// and win32/ (today's Windows). Exactly one is linked into a program.
//
// A surface is what the host shows of one top-level window: the window's framebuffer, which is the
// window less the caption and frame that the host's window manager draws (the stand-in itself draws
// the menu bar and the scroll bar inside it). Positions are screen pixels of the framebuffer's
// top-left corner; the stand-in keeps the old window rectangles and converts.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gdi/surface.h"
#include "platform/win.h"

namespace host {

using SurfaceId = int;  // 0 is no surface

enum class CursorShape { Arrow, Wait };

enum class EventKind {
    None,        // nothing happened; the stand-in ignores it (a headless script holds time with it)
    MouseMove,   // x, y; buttons held as `buttons`
    ButtonDown,  // left button pressed at x, y
    ButtonUp,    // left button released at x, y; surface 0 when outside every window of the program
    KeyDown,     // vk, modifiers; `repeat` when the window system repeats a key held down
    KeyUp,       // vk, modifiers
    // One typed character, `ch` (Windows-1252), for the window with the focus: only characters
    // that no key event gives (punctuation, accented letters); letters, digits, space, Return,
    // Escape, Tab and Backspace come as KeyDown/KeyUp, which the stand-in turns into characters.
    Text,
    Close,    // the close box of `surface`
    Resized,  // the user resized `surface` to width x height (framebuffer pixels); `maximized` when
              // the window manager maximised it, a size that stands as it is
    Minimized,  // `surface` was minimised
    Restored,   // `surface` was restored from minimised
    Moved,      // the user moved `surface`: its framebuffer's top-left is now at screen x, y
    EditText,   // the host's own text field for the focused edit control (host_hooks.h) now holds
                // `text`, with the selection from x to y
};

enum Modifier : unsigned { MOD_SHIFT = 1, MOD_CTRL = 2, MOD_ALT = 4 };

struct Event {
    EventKind kind = EventKind::None;
    SurfaceId surface = 0;
    int x = 0, y = 0;      // framebuffer coordinates of `surface`
    unsigned buttons = 0;  // MK_LBUTTON when the left button is held
    int vk = 0;            // VK_ code for key events
    unsigned modifiers = 0;
    bool repeat = false;     // KeyDown: not the key's first press but its repeat while it is held
    bool maximized = false;  // Resized: to the size of a maximised window
    char ch = 0;
    int width = 0, height = 0;
    uint32_t timeMs = 0;  // TickMs() when the event happened
    std::string text;     // EditText's
};

struct ScreenSize {
    int width = 1024, height = 768;
};

// What a surface is to the host's window manager: the program's own window (sized by the user), a
// dialog or message box (kept above its owner, never resized), or a menu's pop-up.
enum class SurfaceKind { Window, Dialog, PopupMenu };

// Surfaces. `owner` is the surface that a dialog or message box stays above (0 for none).
SurfaceId CreateSurface(int x, int y, int width, int height, const char* title, SurfaceId owner,
                        SurfaceKind kind = SurfaceKind::Window);
void MoveSurface(SurfaceId id, int x, int y, int width, int height);
void ShowSurface(SurfaceId id, bool visible);
void SetSurfaceTitle(SurfaceId id, const char* title);
// The picture the window manager shows for the surface (title bar, task bar, window switcher).
void SetSurfaceIcon(SurfaceId id, const gdi::Surface& picture);
void DestroySurface(SurfaceId id);

// Shows the pixels of `frame` inside `dirty` (framebuffer coordinates) on the surface. A surface's
// framebuffer object stays alive and in place until DestroySurface (its pixels may be replaced), so
// a host may keep a reference to it to show it again when the window system asks.
void Present(SurfaceId id, const gdi::Surface& frame, const RECT& dirty);

// The next input event. With wait true, blocks (using no processor) until one comes; with wait
// false, answers false at once when none is pending.
bool NextEvent(Event* event, bool wait);

// The next input event, waiting (using no processor) until one comes or TickMs() reaches
// `deadline` (signed 32-bit difference); false when the deadline came first. Loops that repeat
// while a button is held (a scroll bar's arrow) wait this way.
bool NextEventUntil(Event* event, uint32_t deadline);

// The usable screen: the area a maximised window may cover, without the host's own panels.
ScreenSize UsableScreen();
void SetCursorShape(CursorShape shape);

// Clocks. TickMs counts milliseconds from the host's start and wraps after 2^32.
uint32_t TickMs();
uint32_t CalendarSeconds();
// Returns once TickMs() has reached `tick` (signed 32-bit difference), without using a processor.
void WaitUntilTick(uint32_t tick);

// The clipboard's text, for the edit control's copy and paste.
std::string ClipboardText();
void SetClipboardText(const std::string& text);

}  // namespace host
