// queue.cpp: posted messages, the quit flag, GetMessage's order, sending and dispatching.
#include <algorithm>
#include <deque>

#include "platform/user/paint.h"
#include "platform/user/queue.h"
#include "platform/user/window_tree.h"

namespace user {
namespace {

// The posted queue has no size limit: PostMessage fails only for a window that does not exist.
std::deque<MSG> posted;
bool quitPosted = false;
int quitCode = 0;

constexpr HWND HWND_BROADCAST = 0xFFFF;

bool InRange(UINT message, UINT first, UINT last) {
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

bool TakePosted(MSG* msg, HWND hwnd, UINT first, UINT last, bool remove) {
    for (auto it = posted.begin(); it != posted.end(); ++it) {
        if ((hwnd && it->hwnd != hwnd) || !InRange(it->message, first, last)) continue;
        *msg = *it;
        if (remove) posted.erase(it);
        return true;
    }
    return false;
}

bool TakeQuit(MSG* msg, UINT first, UINT last, bool remove) {
    // The quit flag answers any window filter: a loop waiting for one window still ends.
    if (!quitPosted || !InRange(WM_QUIT, first, last)) return false;
    *msg = MSG{0, WM_QUIT, static_cast<WPARAM>(quitCode), 0, host::TickMs(), PointerPosition()};
    if (remove) quitPosted = false;
    return true;
}

bool FindPaint(HWND h, HWND only, MSG* msg) {
    Window* w = WindowFromHandle(h);
    if (!w || !(w->style & WS_VISIBLE)) return false;
    if ((!only || only == h) && NeedsPaint(*w)) {
        *msg = MSG{h, WM_PAINT, 0, 0, host::TickMs(), PointerPosition()};
        return true;
    }
    for (HWND c : w->children)
        if (FindPaint(c, only, msg)) return true;
    return false;
}

// Where GetMessage and PeekMessage agree: the next message by priority, or false.
bool NextMessage(MSG* msg, HWND hwnd, UINT first, UINT last, bool remove) {
    for (;;) {
        if (TakePosted(msg, hwnd, first, last, remove)) return true;
        if (TakeQuit(msg, first, last, remove)) return true;
        bool carriedOut = false;
        if (TakeInput(msg, hwnd, first, last, remove, &carriedOut)) return true;
        // A window event carried out may have posted something: look again from the top.
        if (!carriedOut) break;
    }
    return InRange(WM_PAINT, first, last) && TakePaint(msg, hwnd);
}

}  // namespace

bool TakePaint(MSG* msg, HWND hwnd) {
    std::vector<HWND> z = TopLevelWindows();
    for (auto it = z.rbegin(); it != z.rend(); ++it)
        if (FindPaint(*it, hwnd, msg)) return true;
    return false;
}

bool TakePostedMessage(MSG* msg) {
    return TakePosted(msg, 0, 0, 0, true);
}
bool QuitPending() {
    return quitPosted;
}

void DropPostedMessages(HWND hwnd) {
    posted.erase(std::remove_if(posted.begin(), posted.end(),
                                [hwnd](const MSG& m) { return m.hwnd == hwnd; }),
                 posted.end());
}

bool MessagePending() {
    MSG msg;
    if (!posted.empty() || quitPosted || InputPending()) return true;
    return TakePaint(&msg, 0);
}

ModalEnd RunModalLoop(const std::function<bool()>& done, const std::function<bool(MSG&)>& filter,
                      const std::function<void()>& onIdle) {
    while (!done()) {
        if (onIdle && !MessagePending()) {
            onIdle();
            if (done()) break;
        }
        MSG msg{};
        if (!GetMessage(&msg, 0, 0, 0)) {
            PostQuitMessage(msg.wParam);
            return ModalEnd::Quit;
        }
        if (filter && filter(msg)) {
            PresentAll();
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return ModalEnd::Done;
}

}  // namespace user

using namespace user;

BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last) {
    MSG local{};
    if (!msg) msg = &local;
    for (;;) {
        if (NextMessage(msg, hwnd, first, last, true)) return msg->message != WM_QUIT;
        PresentAll();
        if (!WaitForInput()) {
            // The host will give no more input: the program is told to end as if it had quit.
            *msg = MSG{0, WM_QUIT, 0, 0, host::TickMs(), PointerPosition()};
            return FALSE;
        }
    }
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove) {
    MSG local{};
    if (!msg) msg = &local;
    return NextMessage(msg, hwnd, first, last, (remove & PM_REMOVE) != 0) ? TRUE : FALSE;
}

LONG DispatchMessage(const MSG* msg) {
    if (!msg || !WindowFromHandle(msg->hwnd)) return 0;
    Window* w = WindowFromHandle(msg->hwnd);
    LONG result = w->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    PresentAll();
    return result;
}

void WaitUntilTick(DWORD tick) {
    // What was drawn is on screen while the program waits.
    PresentAll();
    host::WaitUntilTick(tick);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (hwnd == HWND_BROADCAST) {
        for (HWND h : TopLevelWindows())
            posted.push_back(MSG{h, message, wParam, lParam, host::TickMs(), PointerPosition()});
        return TRUE;
    }
    if (hwnd && !WindowFromHandle(hwnd)) return FALSE;
    posted.push_back(MSG{hwnd, message, wParam, lParam, host::TickMs(), PointerPosition()});
    return TRUE;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || !w->proc) return 0;
    return w->proc(hwnd, message, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
    quitPosted = true;
    quitCode = exitCode;
}
