// proc_watch.cpp: the wrapping procedure of the main window.
#include "tools/monkey/proc_watch.h"

#include <optional>

#include "platform/inspect.h"
#include "tools/drive/targets.h"

namespace monkey {

namespace {

WNDPROC originalProc = nullptr;  // the procedure of the main window wrapped last
MessageHooks watchHooks;
int depth = 0;  // how many messages of the main window are being handled, one inside the other

LRESULT WatchedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    bool outermost = depth == 0;
    if (outermost && watchHooks.before) watchHooks.before(window, message, wParam, lParam);
    ++depth;
    LRESULT result = originalProc(window, message, wParam, lParam);
    --depth;
    if (outermost && watchHooks.after) watchHooks.after(window, message, wParam, lParam);
    return result;
}

}  // namespace

void WatchMainWindow(const MessageHooks& hooks) {
    std::optional<inspect::WindowInfo> main = drive::MainWindow();
    if (!main || inspect::WindowProcedure(main->hwnd) == WatchedProc) return;
    watchHooks = hooks;
    originalProc = inspect::ReplaceWindowProcedure(main->hwnd, WatchedProc);
}

bool InMainWindowProcedure() {
    return depth > 0;
}

}  // namespace monkey
