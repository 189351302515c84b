// windows.h: what the monkey reads of the windows, through the stand-in's inspection: the controls
// of a window, a message box's text, the open menu.
#pragma once

#include <string>
#include <vector>

#include "platform/inspect.h"

namespace monkey {

// The visible child controls of `w` whose class is `className` (any case).
std::vector<inspect::ChildInfo> Controls(const inspect::WindowInfo& w, const char* className);
// The text of a message box: its first STATIC child's text; "" for any other window.
std::string MessageBoxText(const inspect::WindowInfo& w);

// The items of the top-most open pop-up menu, with their places on the screen; empty when no
// pop-up is open.
std::vector<inspect::MenuItemInfo> OpenPopupItems();
// The command of the highlighted item of the top-most open pop-up, 0 when none is highlighted.
UINT HighlightedPopupCommand();

}  // namespace monkey
