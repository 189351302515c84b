// queue_test.cpp: GetMessage's order, WM_PAINT made from update regions, TranslateMessage, the
// host's window events, presenting, and the end of input.
#include "tests/platform/user/user_fixture.h"

#include "platform/user/window_internal.h"

namespace usertest {
namespace {

using Queue = UserTest;

// Checks the order in which the queue hands out posted messages, the quit, input and paints, and
// what host events become on their way to a window. Tests queue keys with QueueKey and other
// events with host::headless::QueueEvent, then either take the messages one by one with
// PeekMessage and GetMessage, or let PumpMessages run them and read what reached the windows from
// Log. Where a log is compared, ClearLog and IgnoreMessages narrow it to the messages in question.
// The last tests use hooks and callbacks that run when the queue has nothing left, to look at the
// state at that moment or to supply the next message.
std::vector<UINT> TakeAll(int count) {
    std::vector<UINT> out;
    MSG msg;
    for (int i = 0; i < count && PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++i) {
        out.push_back(msg.message);
        // Taking a WM_PAINT out of the queue doesn't empty the update region it was made from.
        // Without this the same paint would come back until `count` was used up.
        if (msg.message == WM_PAINT) ValidateRect(msg.hwnd, nullptr);
    }
    return out;
}

TEST_F(Queue, PostedComeBeforeQuitBeforeInputBeforePaint) {
    HWND h = MakeShownWindow();
    SetFocus(h);
    // The paint, the key and the quit are asked for in the reverse of the order expected below, so
    // order of arrival can't explain the result. The two posted messages keep their own order.
    InvalidateRect(h, nullptr, FALSE);
    QueueKey('A');
    PostQuitMessage(3);
    PostMessage(h, WM_USER, 0, 0);
    PostMessage(h, WM_USER + 1, 0, 0);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
    // GetMessage answers false for the quit, though the key and the paint are still waiting behind
    // it.
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3);
    // Asking for five when two are expected lets a second quit or any other extra message show up
    // in the list.
    EXPECT_EQ(TakeAll(5), (std::vector<UINT>{WM_KEYDOWN, WM_PAINT}));
}

TEST_F(Queue, PaintKeepsComingUntilValidatedAndParentsComeFirst) {
    HWND parent = MakeShownWindow();
    HWND child = MakeChild(parent, PLAIN_CLASS, WS_VISIBLE, 10, 10, 40, 40);
    // Uses up what showing the windows left behind, so that the paints seen below come from the
    // one InvalidateRect.
    PumpMessages();
    SetHandler([](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_PAINT) return 0;  // paints nothing, validates nothing
        return std::nullopt;
    });
    RECT r{0, 0, 30, 30};
    // The rectangle runs from 0 to 30 and the child from 10 to 50, so they share the square from
    // 10 to 30 and both windows owe a paint after this one call.
    InvalidateRect(parent, &r, FALSE);  // covers part of the child too
    MSG msg;
    // Nothing is validated between the peeks, so the parent's paint comes each time, even with
    // PM_REMOVE, and the child's has to wait behind it.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
        EXPECT_EQ(msg.hwnd, parent);
        EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
    }
    // Validating the parent leaves the child's own update region alone, so the child's turn comes
    // next.
    ValidateRect(parent, nullptr);
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, child);
    ValidateRect(child, nullptr);
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

TEST_F(Queue, UpdateWindowPaintsAtOnceThenTheChildren) {
    HWND parent = MakeShownWindow();
    HWND child = MakeChild(parent, PLAIN_CLASS, WS_VISIBLE, 10, 10, 40, 40);
    PumpMessages();
    ClearLog();
    UpdateWindow(parent);  // nothing to paint
    EXPECT_TRUE(Log().empty());
    InvalidateRect(parent, nullptr, FALSE);
    IgnoreMessages({WM_NCPAINT, WM_ERASEBKGND, WM_CTLCOLOR});
    // The paints go straight to the window procedures without passing through the queue, which is
    // why they are logged as sent although nothing pumps messages here.
    UpdateWindow(parent);
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(Log()[0].hwnd, parent);
    EXPECT_EQ(Log()[0].message, static_cast<UINT>(WM_PAINT));
    EXPECT_EQ(Log()[0].how, How::Sent);
    EXPECT_EQ(Log()[1].hwnd, child);
    MSG msg;
    // Both update regions were used up by the direct paints, so the queue has none left to make a
    // message from.
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

TEST_F(Queue, TranslateMessagePostsTheCharacterOfTheKey) {
    struct Case {
        int vk;
        unsigned modifiers;
        UINT message;  // WM_CHAR, WM_SYSCHAR, or 0 for none
        int ch;
    };
    const Case cases[] = {
        {'A', 0, WM_CHAR, 'a'},
        {'A', host::MOD_SHIFT, WM_CHAR, 'A'},
        {'C', host::MOD_CTRL, WM_CHAR, 3},
        {'7', 0, WM_CHAR, '7'},
        {'7', host::MOD_SHIFT, WM_CHAR, '&'},
        {VK_RETURN, 0, WM_CHAR, 0x0D},
        {VK_BACK, 0, WM_CHAR, 0x08},
        {VK_SPACE, 0, WM_CHAR, ' '},
        {VK_F1, 0, 0, 0},
        {VK_LEFT, 0, 0, 0},
        {VK_DELETE, 0, 0, 0},
        {'G', host::MOD_ALT, WM_SYSCHAR, 'g'},
    };
    HWND h = MakeShownWindow();
    SetFocus(h);
    for (const Case& c : cases) {
        QueueKey(c.vk, c.modifiers);
        MSG msg;
        ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
        EXPECT_EQ(msg.message,
                  static_cast<UINT>(c.modifiers & host::MOD_ALT ? WM_SYSKEYDOWN : WM_KEYDOWN));
        EXPECT_TRUE(TranslateMessage(&msg));
        MSG ch{};
        bool got = PeekMessage(&ch, 0, 0, 0, PM_REMOVE);
        if (c.message == 0) {
            EXPECT_FALSE(got) << c.vk;
        } else {
            ASSERT_TRUE(got) << c.vk;
            EXPECT_EQ(ch.message, c.message) << c.vk;
            EXPECT_EQ(ch.wParam, c.ch) << c.vk;
        }
    }
}

// GetKeyState tells the modifiers held at the key message taken last, whatever came since.
TEST_F(Queue, TheKeyStateIsThatOfTheKeyMessageTakenLast) {
    struct Case {
        unsigned modifiers;
        bool shift, ctrl, alt;
    };
    const Case cases[] = {
        {0, false, false, false},
        {host::MOD_CTRL, false, true, false},
        {host::MOD_SHIFT | host::MOD_CTRL, true, true, false},
        {host::MOD_ALT, false, false, true},
    };
    HWND h = MakeShownWindow();
    SetFocus(h);
    for (const Case& c : cases) {
        QueueKey('Z', c.modifiers);
        MSG msg;
        ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
        EXPECT_EQ(GetKeyState(VK_SHIFT) < 0, c.shift) << c.modifiers;
        EXPECT_EQ(GetKeyState(VK_CONTROL) < 0, c.ctrl) << c.modifiers;
        EXPECT_EQ(GetKeyState(VK_MENU) < 0, c.alt) << c.modifiers;
        EXPECT_EQ(GetKeyState('Z'), 0);
    }
}

TEST_F(Queue, KeysGoToTheFocusAndWithoutOneToTheActiveWindowAsSystemKeys) {
    HWND h = MakeShownWindow();
    HWND child = MakeChild(h, PLAIN_CLASS, WS_VISIBLE, 0, 0, 10, 10);
    SetFocus(child);
    QueueKey('X');
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, child);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_KEYDOWN));
    // With no focus the key falls to the active window, and arrives as a system key although Alt
    // isn't held.
    SetFocus(0);
    QueueKey('X');
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, h);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_SYSKEYDOWN));
}

TEST_F(Queue, TheCloseBoxClosesThroughTheSystemCommand) {
    HWND h = MakeShownWindow();
    host::Event close;
    close.kind = host::EventKind::Close;
    close.surface = SurfaceOf(h);
    host::headless::QueueEvent(close);
    IgnoreMessages(
        {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS});
    PumpMessages();
    std::vector<Expected> expected = {{WM_SYSCOMMAND, How::Sent, true, SC_CLOSE},
                                      {WM_CLOSE, How::Default},
                                      {WM_DESTROY, How::Default},
                                      {WM_NCDESTROY, How::Default}};
    EXPECT_TRUE(SequenceIs(0, expected));
    EXPECT_FALSE(IsWindow(h));
}

TEST_F(Queue, ResizeMinimiseAndRestoreFromTheHost) {
    HWND h = MakeShownWindow();
    host::Event e;
    e.surface = SurfaceOf(h);
    e.kind = host::EventKind::Resized;
    e.width = 400;
    e.height = 250;
    host::headless::QueueEvent(e);
    IgnoreMessages({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_GETMINMAXINFO, WM_NCCALCSIZE,
                    WM_NCPAINT, WM_ERASEBKGND, WM_PAINT, WM_MOVE});
    PumpMessages();
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().back().message, static_cast<UINT>(WM_SIZE));
    EXPECT_EQ(Log().back().lParam, MAKELONG(400, 250));
    EXPECT_EQ(Frame(h).width, 400);
    EXPECT_EQ(OnScreen(h).height, 250);
    ClearLog();
    e.kind = host::EventKind::Minimized;
    host::headless::QueueEvent(e);
    PumpMessages();
    EXPECT_TRUE(SequenceIs(h, {{WM_SIZE, How::Sent, true, SIZE_MINIMIZED}}));
    EXPECT_EQ(Log().back().lParam, 0);
    RECT client;
    GetClientRect(h, &client);
    EXPECT_EQ(client.right, 0);
    ClearLog();
    e.kind = host::EventKind::Restored;
    host::headless::QueueEvent(e);
    PumpMessages();
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().front().message, static_cast<UINT>(WM_SIZE));
    EXPECT_EQ(Log().front().lParam, MAKELONG(400, 250));
}

TEST_F(Queue, WhatIsDrawnIsPresentedAfterEachMessageAndBeforeEachWait) {
    HWND h = MakeShownWindow();
    SetFocus(h);
    MSG msg;
    PostMessage(h, WM_USER, 0, 0);
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    DispatchMessage(&msg);
    EXPECT_EQ(OnScreen(h).pixels, Frame(h).pixels);

    // Drawn through a DC that is still held: the wait for input shows it.
    HDC dc = GetDC(h);
    RECT r{0, 0, 20, 20};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_NE(OnScreen(h).pixels, Frame(h).pixels);
    bool shownWhenWaiting = false;
    // The hook runs when GetMessage finds nothing to return. It compares screen and frame at that
    // moment, then queues a key so that the wait can end.
    host::headless::SetIdleHook([&] {
        shownWhenWaiting = OnScreen(h).pixels == Frame(h).pixels;
        QueueKey('A');
        return true;
    });
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    EXPECT_TRUE(shownWhenWaiting);
    ReleaseDC(h, dc);
    host::headless::SetIdleHook(nullptr);

    // Released while a paint of the window is due, a DC's drawing waits for that paint; a wait on
    // the clock (here across the wrap) shows it first.
    InvalidateRect(h, &r, FALSE);
    dc = GetDC(h);
    // This lies outside the invalidated square from 0 to 20, so the drawing held back is not part
    // of the area due for painting.
    RECT other{30, 0, 40, 10};
    FillRect(dc, &other, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    ReleaseDC(h, dc);
    EXPECT_NE(OnScreen(h).pixels, Frame(h).pixels);
    uint32_t waitedFor = 0;
    shownWhenWaiting = false;
    host::headless::SetWaitHook([&](uint32_t, uint32_t until) {
        waitedFor = until;
        shownWhenWaiting = OnScreen(h).pixels == Frame(h).pixels;
    });
    // From 0xFFFFFFF0 to 0x10 is 0x20, or 32 ms, when subtracted as unsigned 32-bit numbers. A
    // plain comparison would take 0x10 for a time already past and not wait at all.
    host::headless::SetTickMs(0xFFFFFFF0u);
    WaitUntilTick(0x10);
    host::headless::SetWaitHook(nullptr);
    EXPECT_TRUE(shownWhenWaiting);
    EXPECT_EQ(waitedFor, 0x10u) << "a tick past the wrap is passed on as it is";
    // The hook only records, so it is the wait itself that brings the clock to the tick asked for.
    EXPECT_EQ(GetCurrentTime(), 0x10u);
}

TEST_F(Queue, WithNoMoreInputTheProgramIsClosedAndThenTold) {
    HWND h = MakeShownWindow();
    SetHandler([](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // The code 7 is posted only from here, so finding it in wParam below shows that the window
        // was really destroyed before the loop ended.
        if (m == WM_DESTROY) PostQuitMessage(7);
        return std::nullopt;
    });
    MSG msg;
    int dispatched = 0;
    while (GetMessage(&msg, 0, 0, 0)) {
        DispatchMessage(&msg);
        // Stops the test if GetMessage never answers the quit, which would otherwise keep this
        // loop going for ever.
        ASSERT_LT(++dispatched, 100);
    }
    EXPECT_EQ(msg.wParam, 7);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));  // still no input: it keeps answering the end
    EXPECT_TRUE(host::headless::Starved());
}

TEST_F(Queue, AModalLoopRunsUntilDoneAndPassesTheQuitOn) {
    HWND h = MakeShownWindow();
    bool done = false;
    int idles = 0;
    PostMessage(h, WM_USER, 0, 0);
    SetHandler([&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_USER + 1) done = true;
        return std::nullopt;
    });
    auto onIdle = [&] {
        // Only the first idle call posts. The loop handles WM_USER, idles once, then handles
        // WM_USER + 1, which sets `done`; it must notice that before idling again, or `idles`
        // would reach 2.
        if (++idles == 1) PostMessage(h, WM_USER + 1, 0, 0);
    };
    EXPECT_EQ(user::RunModalLoop([&] { return done; }, nullptr, onIdle), user::ModalEnd::Done);
    EXPECT_EQ(idles, 1);
    PostQuitMessage(4);
    // Nothing sets `done` from here on, so the quit is the only way out of the second loop.
    done = false;
    EXPECT_EQ(user::RunModalLoop([&] { return done; }, nullptr, nullptr), user::ModalEnd::Quit);
    MSG msg;
    // The modal loop met the quit but must leave it for the loop outside, with its code of 4
    // unchanged, or the program would go on running.
    EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
    EXPECT_EQ(msg.wParam, 4);
}

}  // namespace
}  // namespace usertest
