// proc_watch.h: runs the monkey's checks around every message of the main window, without touching
// the game: the window's procedure is wrapped by one that calls the original.
#pragma once

#include "platform/win.h"

namespace monkey {

// Called before and after every message that the main window's procedure gets at the outermost
// level; messages sent to it while it handles one (a paint from UpdateWindow, the messages of a
// dialog's loop) are inside a handler and not reported.
struct MessageHooks {
    void (*before)(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = nullptr;
    void (*after)(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = nullptr;
};

// Wraps the procedure of the main window when it is not wrapped yet, so a new main window is
// wrapped the first time this is called after it appeared. Called at every idle moment.
void WatchMainWindow(const MessageHooks& hooks);

// True while the main window's procedure is handling a message.
bool InMainWindowProcedure();

}  // namespace monkey
