// windows.h: what the monkey reads of the window manager's records: the main window, the top-most
// window and its controls, the open menu.
#pragma once

#include <string>
#include <vector>

#include "platform/user/window_internal.h"

namespace monkey {

// The program's main window ("MainClass"), nullptr when there is none.
user::Window* MainWindowRecord();
// The top-most visible top-level window (a dialog, a message box, an open menu's pop-up, the help
// window or the main window), nullptr when none.
user::Window* TopWindowRecord();
// What inspection calls the window's class: "dialog", "messagebox", "MainClass", "HelpWindow" ...
std::string KindOf(const user::Window& w);
// The visible child controls of `w` whose class is `className` (any case).
std::vector<const user::Window*> Controls(const user::Window& w, const char* className);
// The text of a message box: its first STATIC child's text; "" for any other window.
std::string MessageBoxText(const user::Window& w);

// One item of the open pop-up menu: its screen rectangle and command (0 for a separator).
struct PopupItem {
    RECT screen{};
    UINT command = 0;
    bool separator = false;
};
// The items of the top-most open pop-up menu; empty when no pop-up is open.
std::vector<PopupItem> OpenPopupItems();
// The command of the highlighted item of the top-most open pop-up, 0 when none is highlighted.
UINT HighlightedPopupCommand();

}  // namespace monkey
