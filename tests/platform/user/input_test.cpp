// input_test.cpp: mouse messages: the window under the pointer, WM_SETCURSOR first, double clicks,
// a release outside every window, and disabled windows.
#include <algorithm>

#include "platform/inspect.h"
#include "tests/platform/user/user_fixture.h"

namespace usertest {
namespace {

using Input = UserTest;
using host::EventKind;

// Keeps arrival order but drops how each message came, for tests that care only about which
// messages one window got.
std::vector<UINT> Messages(HWND hwnd) {
    std::vector<UINT> out;
    for (const Logged& l : Log())
        if (l.hwnd == hwnd) out.push_back(l.message);
    return out;
}

TEST_F(Input, APressGoesToTheWindowUnderThePointerAfterItsCursorIsSet) {
    HWND h = MakeShownWindow();
    HWND child = MakeChild(h, PLAIN_CLASS, WS_VISIBLE, 100, 50, 40, 40);
    PumpMessages();
    ClearLog();
    IgnoreMessages({WM_NCHITTEST});
    QueueMouse(EventKind::ButtonDown, h, POINT{110, 60});
    QueueMouse(EventKind::ButtonUp, h, POINT{20, 30});
    PumpMessages();
    EXPECT_TRUE(SequenceIs(
        child, {{WM_SETCURSOR, How::Sent}, {WM_LBUTTONDOWN, How::Posted, true, MK_LBUTTON}}));
    const Logged* down = nullptr;
    for (const Logged& l : Log())
        if (l.message == WM_LBUTTONDOWN) down = &l;
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->lParam, MAKELONG(10, 10));  // the child's own client coordinates
    // The setcursor of the child goes to its parent first, which answers it.
    EXPECT_EQ(Messages(h), (std::vector<UINT>{WM_SETCURSOR, WM_SETCURSOR, WM_LBUTTONUP}));
}

TEST_F(Input, DoubleClicksNeedTheClassTheTimeAndTheBox) {
    struct Case {
        const char* cls;
        uint32_t gapMs;
        int dx, dy;
        bool doubleClick;
    };
    const Case cases[] = {
        {DBLCLK_CLASS, 452, 0, 0, true},   {DBLCLK_CLASS, 453, 0, 0, false},
        {DBLCLK_CLASS, 100, -2, -2, true}, {DBLCLK_CLASS, 100, 1, 1, true},
        {DBLCLK_CLASS, 100, 2, 0, false},  {DBLCLK_CLASS, 100, 0, -3, false},
        {PLAIN_CLASS, 100, 0, 0, false},
    };
    for (const Case& c : cases) {
        HWND h = MakeShownWindow(c.cls);
        host::headless::AdvanceMs(10'000);
        QueueMouse(EventKind::ButtonDown, h, POINT{50, 50});
        QueueMouse(EventKind::ButtonUp, h, POINT{50, 50});
        QueueMouse(EventKind::ButtonDown, h, POINT{50 + c.dx, 50 + c.dy}, c.gapMs);
        QueueMouse(EventKind::ButtonUp, h, POINT{50 + c.dx, 50 + c.dy}, c.gapMs);
        IgnoreMessages({WM_NCHITTEST, WM_SETCURSOR});
        MSG msg;
        while (host::headless::PendingEvents() > 0 || PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE)) {
            if (!GetMessage(&msg, 0, 0, 0)) break;
            LoggedDispatch(msg);
        }
        UINT second = c.doubleClick ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
        EXPECT_EQ(Messages(h),
                  (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, second, WM_LBUTTONUP}))
            << c.cls << " gap " << c.gapMs << " dx " << c.dx << " dy " << c.dy;
        DestroyWindow(h);
        IgnoreMessages({});
        ClearLog();
    }
}

TEST_F(Input, AThirdPressStartsANewPair) {
    HWND h = MakeShownWindow(DBLCLK_CLASS);
    IgnoreMessages({WM_NCHITTEST, WM_SETCURSOR, WM_LBUTTONUP});
    for (int i = 0; i < 4; ++i) {
        QueueMouse(EventKind::ButtonDown, h, POINT{30, 30}, 50 * i);
        QueueMouse(EventKind::ButtonUp, h, POINT{30, 30}, 50 * i);
    }
    MSG msg;
    while (host::headless::PendingEvents() > 0) {
        ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
        LoggedDispatch(msg);
    }
    PumpMessages();
    EXPECT_EQ(Messages(h), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN,
                                              WM_LBUTTONDBLCLK}));
}

TEST_F(Input, AReleaseOutsideReachesNoWindowButTheButtonIsUpAfterwards) {
    HWND h = MakeShownWindow();
    IgnoreMessages({WM_NCHITTEST, WM_SETCURSOR});
    QueueMouse(EventKind::ButtonDown, h, POINT{30, 30});
    QueueReleaseOutside();
    QueueMouse(EventKind::MouseMove, h, POINT{35, 35});
    PumpMessages();
    EXPECT_EQ(Messages(h), (std::vector<UINT>{WM_LBUTTONDOWN, WM_MOUSEMOVE}));
    // The last message is the move, and its wParam carries the buttons held at that time. The left
    // button must not be among them, although no window saw the release.
    EXPECT_EQ(Log().back().wParam & MK_LBUTTON, 0);
}

TEST_F(Input, DisabledWindowsGetNoInput) {
    HWND h = MakeShownWindow();
    HWND child = MakeChild(h, PLAIN_CLASS, WS_VISIBLE, 10, 10, 40, 40);
    // The child needs the focus first, or disabling it could not show that the focus is taken
    // away.
    SetFocus(child);
    EnableWindow(child, FALSE);
    EXPECT_EQ(GetFocus(), 0);  // the focus left the disabled window
    PumpMessages();
    ClearLog();
    QueueMouse(EventKind::ButtonDown, h, POINT{20, 20});  // on the disabled child: dropped
    QueueMouse(EventKind::ButtonUp, h, POINT{20, 20});
    PumpMessages();
    // The parent is checked as well: a press on a disabled child must not be passed on to the
    // window behind it.
    for (HWND w : {child, h}) {
        std::vector<UINT> got = Messages(w);
        EXPECT_EQ(std::count(got.begin(), got.end(), static_cast<UINT>(WM_LBUTTONDOWN)), 0);
    }
    EnableWindow(h, FALSE);
    ClearLog();
    QueueMouse(EventKind::ButtonDown, h, POINT{100, 100});
    // No window has the focus here, and in that state Windows gives keys to the active window as
    // WM_SYSKEYDOWN. That is why this message is the one looked for below.
    QueueKeyPress('A');
    PumpMessages();
    for (const Logged& l : Log()) {
        EXPECT_NE(l.message, static_cast<UINT>(WM_LBUTTONDOWN));
        EXPECT_NE(l.message, static_cast<UINT>(WM_SYSKEYDOWN));
    }
}

TEST_F(Input, PressesOnTheFrameComeAsNonClientMessagesInScreenCoordinates) {
    HWND h = MakeShownWindow(PLAIN_CLASS, WS_OVERLAPPEDWINDOW | WS_VSCROLL);
    IgnoreMessages({WM_NCHITTEST, WM_SETCURSOR, WM_VSCROLL});
    RECT client;
    GetClientRect(h, &client);
    // Client coordinates may lie outside the client area: 5 past its right edge falls on the
    // vertical scroll bar.
    QueueMouse(EventKind::ButtonDown, h, POINT{client.right + 5, 30});  // on the scroll bar
    QueueMouse(EventKind::ButtonUp, h, POINT{client.right + 5, 30});
    PumpMessages();
    // An assert, since the front of an empty log must not be read.
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().front().message, static_cast<UINT>(WM_NCLBUTTONDOWN));
    EXPECT_EQ(Log().front().wParam, HTVSCROLL);
    POINT screen;
    inspect::ClientToScreenPoint(h, POINT{client.right + 5, 30}, &screen);
    EXPECT_EQ(Log().front().lParam, MAKELONG(screen.x, screen.y));
}

}  // namespace
}  // namespace usertest
