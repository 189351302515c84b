// message_log.cpp: the recording window procedure and the sequence comparison.
#include <gtest/gtest.h>

#include "tests/platform/user/message_log.h"

#include <map>
#include <sstream>

namespace usertest {
namespace {

// Holds the messages of all recording windows in order of arrival. It lasts from test to test
// until ClearLog is called.
std::vector<Logged> log;
std::set<UINT> ignored;
Handler handler;
// Says how messages sent at this moment are to be logged. Empty means that no wrapped call is
// under way at this level.
std::vector<How> context;  // innermost last
// The number of RecordingProc calls under way. Only at 0 can a message be the one being
// dispatched, as deeper ones were sent by a procedure.
int procDepth = 0;
// Points at the MSG of LoggedDispatch's caller, so it is set only for the length of that call.
const MSG* dispatching = nullptr;

const char* HowName(How h) {
    switch (h) {
    case How::Sent: return "sent";
    case How::Posted: return "posted";
    case How::Default: return "default";
    case How::InBeginPaint: return "beginpaint";
    }
    return "?";
}

}  // namespace

std::string MessageName(UINT message) {
    static const std::map<UINT, const char*> names = {
        {WM_CREATE, "WM_CREATE"},
        {WM_DESTROY, "WM_DESTROY"},
        {WM_MOVE, "WM_MOVE"},
        {WM_SIZE, "WM_SIZE"},
        {WM_ACTIVATE, "WM_ACTIVATE"},
        {WM_SETFOCUS, "WM_SETFOCUS"},
        {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_ENABLE, "WM_ENABLE"},
        {WM_SETTEXT, "WM_SETTEXT"},
        {WM_GETTEXT, "WM_GETTEXT"},
        {WM_PAINT, "WM_PAINT"},
        {WM_CLOSE, "WM_CLOSE"},
        {WM_QUIT, "WM_QUIT"},
        {WM_ERASEBKGND, "WM_ERASEBKGND"},
        {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
        {WM_CTLCOLOR, "WM_CTLCOLOR"},
        {WM_CANCELMODE, "WM_CANCELMODE"},
        {WM_SETCURSOR, "WM_SETCURSOR"},
        {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
        {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
        {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
        {WM_NCCREATE, "WM_NCCREATE"},
        {WM_NCDESTROY, "WM_NCDESTROY"},
        {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
        {WM_NCHITTEST, "WM_NCHITTEST"},
        {WM_NCPAINT, "WM_NCPAINT"},
        {WM_NCACTIVATE, "WM_NCACTIVATE"},
        {WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE"},
        {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
        {WM_NCLBUTTONUP, "WM_NCLBUTTONUP"},
        {WM_NCLBUTTONDBLCLK, "WM_NCLBUTTONDBLCLK"},
        {WM_KEYDOWN, "WM_KEYDOWN"},
        {WM_KEYUP, "WM_KEYUP"},
        {WM_CHAR, "WM_CHAR"},
        {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
        {WM_SYSKEYUP, "WM_SYSKEYUP"},
        {WM_SYSCHAR, "WM_SYSCHAR"},
        {WM_COMMAND, "WM_COMMAND"},
        {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
        {WM_VSCROLL, "WM_VSCROLL"},
        {WM_INITMENU, "WM_INITMENU"},
        {WM_INITMENUPOPUP, "WM_INITMENUPOPUP"},
        {WM_MENUSELECT, "WM_MENUSELECT"},
        {WM_ENTERIDLE, "WM_ENTERIDLE"},
        {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
        {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
        {WM_LBUTTONUP, "WM_LBUTTONUP"},
        {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
        {WM_ENTERMENULOOP, "WM_ENTERMENULOOP"},
        {WM_EXITMENULOOP, "WM_EXITMENULOOP"},
        {WM_USER, "WM_USER"},
        {WM_USER + 1, "WM_USER+1"},
        {WM_USER + 2, "WM_USER+2"},
    };
    auto it = names.find(message);
    if (it != names.end()) return it->second;
    std::ostringstream out;
    out << "0x" << std::hex << message;
    return out.str();
}

LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    How how = How::Sent;
    if (!context.empty())
        how = context.back();
    else if (procDepth == 0 && dispatching && dispatching->hwnd == hwnd &&
             dispatching->message == message)
        how = How::Posted;
    if (!ignored.count(message)) log.push_back(Logged{hwnd, message, wParam, lParam, how});
    ++procDepth;
    std::vector<How> saved;
    saved.swap(context);  // what this procedure sends is its own, not its caller's
    std::optional<LRESULT> answer;
    if (handler) answer = handler(hwnd, message, wParam, lParam);
    LRESULT result;
    if (answer) {
        result = *answer;
    } else {
        context.push_back(How::Default);
        result = DefWindowProc(hwnd, message, wParam, lParam);
        context.pop_back();
    }
    context.swap(saved);
    --procDepth;
    return result;
}

void SetHandler(Handler h) {
    handler = std::move(h);
}
const std::vector<Logged>& Log() {
    return log;
}
void ClearLog() {
    log.clear();
}
void IgnoreMessages(std::set<UINT> messages) {
    ignored = std::move(messages);
}

HDC LoggedBeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    context.push_back(How::InBeginPaint);
    HDC dc = BeginPaint(hwnd, ps);
    context.pop_back();
    return dc;
}

LONG LoggedDispatch(const MSG& msg) {
    // Kept and put back because a procedure may itself pump messages while one is being
    // dispatched.
    const MSG* saved = dispatching;
    dispatching = &msg;
    LONG r = DispatchMessage(&msg);
    dispatching = saved;
    return r;
}

void PumpMessages() {
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        // WM_QUIT belongs to no window, and PeekMessage hands it out like other messages, so it is
        // dropped here and the loop goes on.
        if (msg.message == WM_QUIT) continue;
        // Translating a key press posts its character message, which this same loop then takes.
        TranslateMessage(&msg);
        LoggedDispatch(msg);
    }
}

::testing::AssertionResult SequenceIs(HWND hwnd, const std::vector<Expected>& expected) {
    std::vector<Logged> actual;
    for (const Logged& l : log)
        if (!hwnd || l.hwnd == hwnd) actual.push_back(l);
    return SequenceIs(actual, expected);
}

::testing::AssertionResult SequenceIs(const std::vector<Logged>& actual,
                                      const std::vector<Expected>& expected) {
    bool same = actual.size() == expected.size();
    for (size_t i = 0; same && i < actual.size(); ++i) {
        const Expected& e = expected[i];
        if (actual[i].message != e.message || actual[i].how != e.how ||
            (e.checkWParam && actual[i].wParam != e.wParam))
            same = false;
    }
    if (same) return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << "\n  expected:";
    for (const Expected& e : expected) {
        out << "\n    " << MessageName(e.message) << " (" << HowName(e.how) << ")";
        if (e.checkWParam) out << " wParam " << e.wParam;
    }
    out << "\n  actual:";
    for (const Logged& a : actual)
        out << "\n    " << MessageName(a.message) << " (" << HowName(a.how) << ") wParam "
            << a.wParam << " hwnd " << a.hwnd;
    return ::testing::AssertionFailure() << out.str();
}

}  // namespace usertest
