// inspect.h: everything code outside the stand-in may see of it or set in it: the runner, the
// monkey, the end-to-end and view tests and the benchmarks. The game itself includes only win.h.
//
// Seeing: the window tree (with the open pop-up menu's items), the program's texts in UTF-8, where
// to point to reach a menu item, a scroll bar's part or a control, a window's client pixels, its
// messages, a picture as the stand-in reads it, and the live resource counts. Setting: the faults
// and settings that tests and tools impose (a bitmap that fails to load, a failing allocation, the
// free-memory answer, the settings folder). Each call is made by the module that owns what it
// shows: USER, GDI, KERNEL or the common library.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/host_hooks.h"
#include "platform/win.h"

namespace inspect {

// ---- The window tree ----------------------------------------------------------------------------

struct MenuItemInfo {
    std::string text;  // with its '&' marks
    int id = 0;
    bool greyed = false;
    bool checked = false;
    bool separator = false;
    bool popup = false;
    std::vector<MenuItemInfo> items;  // a pop-up's items
    RECT screen{};                    // an open pop-up window's item on the screen; empty elsewhere
};

struct ChildInfo {
    HWND hwnd = 0;
    std::string className;  // "STATIC", "BUTTON", "EDIT"
    int id = 0;
    std::string text;
    bool visible = false;
    bool enabled = false;
    RECT rect{};  // in the parent's client coordinates
    bool isCheckBox = false;
    bool checked = false;
    bool isEdit = false;
    int selectionStart = 0, selectionEnd = 0;
    bool focus = false;
};

struct ScrollInfo {
    int min = 0, max = 0, pos = 0;
};

struct WindowInfo {
    HWND hwnd = 0;
    std::string className;  // the class, or "dialog", "messagebox", "popupmenu"
    std::string title;
    bool visible = false;
    bool enabled = false;
    bool minimized = false;
    RECT rect{};  // on the screen
    int clientWidth = 0, clientHeight = 0;
    std::string cursor;  // "arrow" or "wait"
    bool hasVScroll = false;
    ScrollInfo vscroll;
    bool hasMenu = false;
    std::vector<MenuItemInfo> menu;
    std::vector<ChildInfo> children;
    host::SurfaceId surface = 0;
    bool focus = false;
    // A pop-up menu's window ("popupmenu"): its items, each with its place on the screen, and the
    // item shown highlighted (-1 none).
    std::vector<MenuItemInfo> popupItems;
    int popupHighlight = -1;
};

// The top-level windows, bottom of the z-order first.
std::vector<WindowInfo> Windows();
// Whether `hwnd` is gone or DestroyWindow has begun on it (IsWindow still answers TRUE meanwhile).
bool WindowEnding(HWND hwnd);
// The host surface that shows a top-level window, 0 for no window or a child.
host::SurfaceId SurfaceOf(HWND top);
// Whether a window class of this name (any case) is registered: a second copy's start finds it.
bool ClassRegistered(const char* name);
// Whether a menu loop (the bar's or a pop-up's, by mouse or keys) is running.
bool MenuLoopActive();

// The program's texts are Windows-1252: their UTF-8 form.
std::string Utf8FromProgramText(const std::string& text);
// What typing UTF-8 text gives the program, as the desktop gives it: its Windows-1252 characters,
// leaving out those the code page lacks. False when `utf8` is not UTF-8.
bool TypedProgramText(const std::string& utf8, std::string* text);

// ---- Where to point -----------------------------------------------------------------------------

// A client point of `hwnd` on the screen; false for no window.
bool ClientToScreenPoint(HWND hwnd, POINT client, POINT* screen);
// The surface under a screen point (the highest visible one) and the point in its framebuffer.
bool SurfaceAt(POINT screen, host::SurfaceId* surface, POINT* inFrame);
// The screen point of a top-level window's framebuffer origin.
bool FrameOriginOnScreen(HWND top, POINT* screen);

// Where to point for a menu item of `owner`'s bar: `barIndex` is the bar item, `itemIndex` the
// pop-up item (-1 for the bar item itself). Centres on the screen, also for a pop-up not open yet.
bool MenuItemPoint(HWND owner, int barIndex, int itemIndex, POINT* screen);
// Finds a menu item by its texts without '&' ("Game", "New"), compared without regard to case;
// `itemText` "" finds the bar item alone (`itemIndex` -1). False when not there.
bool FindMenuPath(HWND owner, const std::string& barText, const std::string& itemText,
                  int* barIndex, int* itemIndex);

enum class ScrollPart { UpArrow, PageUp, Thumb, PageDown, DownArrow };
// The centre of a part of `hwnd`'s vertical scroll bar on the screen; false without a bar or when
// the part has no room (no thumb, no shaft above or below it).
bool ScrollPartPoint(HWND hwnd, ScrollPart part, POINT* screen);
// Where the thumb's centre goes for position `pos` (a drag's end).
bool ThumbPointForPosition(HWND hwnd, int pos, POINT* screen);

// ---- Pixels -------------------------------------------------------------------------------------

// Where `hwnd`'s client area starts in its top-level window's framebuffer; false for no window.
bool ClientOriginInFrame(HWND hwnd, POINT* origin);
// A client pixel of `hwnd` as its framebuffer (its screen) holds it now, 0x00RRGGBB; 0xFFFFFFFF
// outside the framebuffer or for no window.
uint32_t ClientPixel(HWND hwnd, int x, int y);
// The whole client area of `hwnd` as its framebuffer holds it now; false for no window.
bool ClientPixels(HWND hwnd, gdi::Surface* pixels);
// The window's update region now (client coordinates), as disjoint rectangles.
std::vector<RECT> UpdateRects(HWND hwnd);

// ---- Watching a window's messages ---------------------------------------------------------------

// Gives `hwnd` the procedure `proc` in place of its own, which it answers (nullptr for no window):
// a watcher sees each message and hands it on to the procedure it replaced.
WNDPROC ReplaceWindowProcedure(HWND hwnd, WNDPROC proc);
// The procedure `hwnd` has now, nullptr for no window.
WNDPROC WindowProcedure(HWND hwnd);

// ---- Pictures -----------------------------------------------------------------------------------

// The pixels of a device-independent bitmap as LoadBitmap reads it (its header, the colour table
// and the rows: 4-bit, uncompressed); false when it is not one the stand-in can read.
bool ReadPicture(const void* dib, size_t size, gdi::Surface* pixels);

// ---- Resources ----------------------------------------------------------------------------------

struct ResourceCounts {
    int bitmaps = 0, dcs = 0, brushes = 0, globalBlocks = 0, openFiles = 0, menus = 0, windows = 0;
};
// The live objects the program holds now: GDI objects, global blocks, files opened with OpenFile
// and not closed, menus and windows.
ResourceCounts Resources();

// ---- Faults and settings ------------------------------------------------------------------------

// Makes LoadBitmap of this resource name (any case) fail from now on, as if the resource were
// missing.
void FailBitmapLoad(const char* name);
// Lets the next `successes` GlobalAlloc calls succeed and makes the one after them fail, once
// (0: the very next call fails); a negative count cancels a pending failure.
void FailGlobalAllocAfter(int successes);
// Makes GetFreeSpace answer `bytes` from now on.
void SetFreeSpaceAnswer(DWORD bytes);
// Puts profile files with a bare name into `path`; nullptr or "" goes back to the settings folder
// ($XDG_CONFIG_HOME/morvaine or $HOME/.config/morvaine).
void SetProfileDirectory(const char* path);
// Puts data files into `path`; nullptr or "" goes back to the data folder ($XDG_DATA_HOME/morvaine
// or $HOME/.local/share/morvaine).
void SetDataDirectory(const char* path);

// ---- What a screen reader and a host's own text field are told ----------------------------------

// What the program has a screen reader say (AnnounceText, a message box's text) is handed to
// `call` as it is said; nullptr: to nothing.
void HearAnnouncements(void (*call)(const std::string& text));
// The focused edit control's text and selection, as a host with a text field of its own is told
// them, are handed to `call`; nullptr: to nothing.
void WatchTextEntry(void (*call)(const host::TextEntry& entry));

}  // namespace inspect
