// window_tree.h: the table of live windows, for the window manager's own files.
#pragma once

#include <memory>

#include "platform/user/window_internal.h"

namespace user {

// Adds a window record and answers its new handle (never 0); 0 when every handle is in use.
HWND AddWindow(std::unique_ptr<Window> window);
// Removes a window record; the handle names nothing afterwards.
void RemoveWindow(HWND hwnd);
// Adds a new top-level window at the top of the z-order; removes one from it.
void AddTopLevel(HWND hwnd);
void RemoveTopLevel(HWND hwnd);
// Every live window, in no particular order.
std::vector<HWND> AllWindows();
// Whether `ancestor` is `w` or one of its ancestors.
bool IsSelfOrAncestor(HWND ancestor, const Window& w);

}  // namespace user
