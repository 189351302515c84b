// window_survey.h: what tests and the scripted runner can see of the windows: the window tree as the
// runner's dump reports it, resource counts, and where to point to reach a menu item, a scroll
// bar's part or a button.
#pragma once

#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/win.h"

namespace user::survey {

struct MenuItemInfo {
    std::string text;  // with its '&' marks
    int id = 0;
    bool greyed = false;
    bool checked = false;
    bool separator = false;
    bool popup = false;
    std::vector<MenuItemInfo> items;  // a pop-up's items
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
};

// The top-level windows, bottom of the z-order first.
std::vector<WindowInfo> Windows();

struct ResourceCounts {
    int bitmaps = 0, dcs = 0, brushes = 0, globalBlocks = 0, menus = 0, windows = 0;
};
// The live objects the program holds now.
ResourceCounts Resources();

// A client point of `hwnd` on the screen; false for no window.
bool ClientToScreenPoint(HWND hwnd, POINT client, POINT* screen);
// The surface under a screen point (the highest visible one) and the point in its framebuffer.
bool SurfaceAt(POINT screen, host::SurfaceId* surface, POINT* inFrame);
// The screen point of a top-level window's framebuffer origin.
bool FrameOriginOnScreen(HWND top, POINT* screen);

// Where to point for a menu item of `owner`'s bar: `barIndex` is the bar item, `itemIndex` the
// pop-up item (-1 for the bar item itself). Centres on the screen, also for a pop-up not open yet.
bool MenuItemPoint(HWND owner, int barIndex, int itemIndex, POINT* screen);
// Finds a menu item by its texts without '&' ("Game", "New"); false when not there.
bool FindMenuPath(HWND owner, const std::string& barText, const std::string& itemText, int* barIndex,
                  int* itemIndex);

enum class ScrollPart { UpArrow, PageUp, Thumb, PageDown, DownArrow };
// The centre of a part of `hwnd`'s vertical scroll bar on the screen; false without a bar or when
// the part has no room (no thumb, no shaft above or below it).
bool ScrollPartPoint(HWND hwnd, ScrollPart part, POINT* screen);
// Where the thumb's centre goes for position `pos` (a drag's end).
bool ThumbPointForPosition(HWND hwnd, int pos, POINT* screen);

// The control with this id in a dialog or message box (a message box's OK button is IDOK).
HWND ChildWithId(HWND parent, int id);

}  // namespace user::survey
