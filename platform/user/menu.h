// menu.h: menus as the window manager keeps them: loading, the menu bar's layout and painting, and
// the menu loops that DefWindowProc runs.
#pragma once

#include <string>
#include <vector>

#include "platform/win.h"

namespace user {

struct Window;

struct MenuItem {
    UINT flags = 0;    // MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_SEPARATOR
    UINT id = 0;       // the command; 0 for pop-up items and separators
    std::string text;  // with its '&' marks
    HMENU popup = 0;   // the pop-up menu of an MF_POPUP item
    bool separator() const { return (flags & MF_SEPARATOR) != 0; }
};

struct Menu {
    std::vector<MenuItem> items;
};

// A menu made from the RT_MENU resource `name`; 0 when there is none or it is malformed.
HMENU LoadMenuResource(LPCSTR name);
// A menu made from a template array (MF_END marks the last item of each level); 0 when malformed.
HMENU LoadMenuTemplate(const MENUITEMTEMPLATE* items, size_t count);
// Frees a menu and its pop-ups.
void DestroyMenuTree(HMENU menu);
// The menu of a handle, nullptr when it is not a live menu.
Menu* MenuFromHandle(HMENU menu);
// Live menus, for the resource accounting.
int LiveMenus();

// The text of an item without its '&' marks ("&&" stays one '&').
std::string PlainMenuText(const std::string& text);
// The item's mnemonic, lower-cased; 0 when it has none.
char MenuMnemonic(const std::string& text);

// The menu bar's item rectangles in window coordinates, one per item of the window's menu.
std::vector<RECT> MenuBarItemRects(const Window& w);
// Paints the menu bar of `w` into its band; `highlighted` is the bar item shown selected (-1 none).
void PaintMenuBar(Window& w, HDC windowDC, int highlighted);
// The bar item shown highlighted by a running menu loop for `w`, -1 when none.
int HighlightedBarItem(const Window& w);

// The menu loops, run inside DefWindowProc. The mouse loop starts from a press at `screen` on the
// bar; the keyboard loop from Alt or F10 (`key` 0) or Alt+letter (`key` the character).
void TrackMenuBarMouse(HWND hwnd, POINT screen);
void TrackMenuBarKeys(HWND hwnd, char key);
// Ends a running menu loop (WM_CANCELMODE).
void CancelMenuLoop();
// Whether a menu loop is running.
bool MenuLoopActive();

}  // namespace user
