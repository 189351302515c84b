// menu_layout.h: where the items of a pop-up menu lie and how a pop-up window shows them.
#pragma once

#include <vector>

#include "platform/user/menu.h"

namespace user {

// A pop-up menu's size and its items' rectangles, in the pop-up window's own coordinates.
struct PopupLayout {
    int width = 0, height = 0;
    std::vector<RECT> items;
};
PopupLayout LayoutPopup(HMENU menu);

// Where the pop-up of bar item `index` of `owner` opens: its window's top-left on the screen.
POINT PopupOrigin(const Window& owner, int index, const PopupLayout& layout);

// Opens a pop-up window for `menu` at `origin` (screen), shown at once; 0 when it cannot be made.
HWND OpenPopupWindow(HWND owner, HMENU menu, POINT origin);
// Sets which item a pop-up window shows highlighted (-1 none) and draws it again.
void SetPopupHighlight(HWND popup, int item);

// The menu a pop-up window shows, and its highlighted item (-1 none).
HMENU PopupMenuOf(HWND popup);
int PopupHighlight(HWND popup);

// The width of a text in the system font, without its '&' marks.
int SystemTextWidth(const std::string& text);

}  // namespace user
