// window_messages_test.cpp: the messages of creating, showing, sizing and destroying windows, and
// the frame layout they give.
#include "tests/platform/user/user_fixture.h"

#include "platform/inspect.h"
#include "platform/user/window_internal.h"

namespace usertest {
namespace {

using WindowMessages = UserTest;

// Pins down the exact message sequences and return values of the window calls, and the client and
// framebuffer sizes that follow from window styles. The vectors below list the expected messages
// in order, each with how it arrives and, where a flag of true is given, the wParam it must carry.
// A test makes windows through the fixture, clears the log, performs one call and compares what
// was logged for that window. Clearing just before the call matters, because the comparison covers
// everything logged for the window since then.
constexpr How S = How::Sent;
constexpr How D = How::Default;

static const std::vector<Expected> CreateWindowOverlapped = {
    {WM_GETMINMAXINFO, S},
    {WM_NCCREATE, S},
    {WM_NCCALCSIZE, S},
    {WM_CREATE, S},
};

static const std::vector<Expected> CreateWindowChild = {
    {WM_NCCREATE, S}, {WM_NCCALCSIZE, S}, {WM_CREATE, S}, {WM_SIZE, S}, {WM_MOVE, S},
};

// WM_SETFOCUS is marked D because DefWindowProc sends it while handling WM_ACTIVATE. The closing
// WM_SIZE and WM_MOVE are marked S, unlike those of a later MoveWindow, which come from the
// default handling of WM_WINDOWPOSCHANGED.
static const std::vector<Expected> ShowWindowFirstTime = {
    {WM_SHOWWINDOW, S, true, TRUE},
    {WM_WINDOWPOSCHANGING, S},
    {WM_NCACTIVATE, S, true, TRUE},
    {WM_ACTIVATE, S, true, 1},
    {WM_SETFOCUS, D},
    {WM_NCPAINT, S},
    {WM_ERASEBKGND, S},
    {WM_WINDOWPOSCHANGED, S},
    {WM_SIZE, S, true, SIZE_RESTORED},
    {WM_MOVE, S},
};

static const std::vector<Expected> ShowWindowChild = {
    {WM_SHOWWINDOW, S, true, TRUE},
    {WM_WINDOWPOSCHANGING, S},
    {WM_WINDOWPOSCHANGED, S},
};

static const std::vector<Expected> MoveWindowSizing = {
    {WM_WINDOWPOSCHANGING, S}, {WM_GETMINMAXINFO, D},    {WM_NCCALCSIZE, S}, {WM_NCPAINT, S},
    {WM_ERASEBKGND, S},        {WM_WINDOWPOSCHANGED, S}, {WM_SIZE, D},
};

static const std::vector<Expected> MoveWindowMovingOnly = {
    {WM_WINDOWPOSCHANGING, S}, {WM_GETMINMAXINFO, D}, {WM_NCCALCSIZE, S},
    {WM_WINDOWPOSCHANGED, S},  {WM_MOVE, D},
};

static const std::vector<Expected> ShowWindowHide = {
    {WM_SHOWWINDOW, S, true, FALSE}, {WM_WINDOWPOSCHANGING, S}, {WM_NCACTIVATE, S, true, FALSE},
    {WM_ACTIVATE, S, true, 0},       {WM_KILLFOCUS, S},         {WM_WINDOWPOSCHANGED, S},
};

TEST_F(WindowMessages, CreatingAnOverlappedWindowOwesItsSizeAndMoveUntilShown) {
    HWND h = MakeWindow();
    ASSERT_NE(h, 0);
    EXPECT_TRUE(SequenceIs(h, CreateWindowOverlapped));
    ClearLog();
    ShowWindow(h, SW_SHOWNORMAL);
    EXPECT_TRUE(SequenceIs(h, ShowWindowFirstTime));
    ClearLog();
    ShowWindow(h, SW_SHOW);  // already visible: nothing
    EXPECT_TRUE(SequenceIs(h, {}));
}

TEST_F(WindowMessages, ChildrenGetSizeAndMoveAtOnceAndShowWithoutActivating) {
    HWND parent = MakeShownWindow();
    // Style 0 leaves the child hidden, so the later ShowWindow has a change to make.
    HWND child = MakeChild(parent, PLAIN_CLASS, 0, 10, 20, 50, 30);
    EXPECT_TRUE(SequenceIs(child, CreateWindowChild));
    const Logged& move = Log().back();
    // WM_MOVE is the last creation message, with x in the low word and y in the high word,
    // relative to the parent's client area.
    EXPECT_EQ(move.lParam, MAKELONG(10, 20));
    ClearLog();
    ShowWindow(child, SW_SHOW);
    EXPECT_TRUE(SequenceIs(child, ShowWindowChild));
    // Showing a child must not take the focus from its parent.
    EXPECT_EQ(GetFocus(), parent);
}

TEST_F(WindowMessages, CreationFailsWhenTheProcedureRefuses) {
    for (UINT refused : {static_cast<UINT>(WM_NCCREATE), static_cast<UINT>(WM_CREATE)}) {
        SetHandler([refused](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m == refused) return refused == WM_NCCREATE ? 0 : -1;
            return std::nullopt;
        });
        ClearLog();
        EXPECT_EQ(MakeWindow(), 0) << MessageName(refused);
        EXPECT_EQ(Log().back().message, static_cast<UINT>(WM_NCDESTROY));
        EXPECT_EQ(inspect::Resources().windows, 0);
    }
    EXPECT_EQ(CreateWindow("NoSuchClass", "", 0, 0, 0, 10, 10, 0, 0, 1, nullptr), 0);
    EXPECT_EQ(CreateWindow(PLAIN_CLASS, "", WS_CHILD, 0, 0, 10, 10, 0, 0, 1, nullptr),
              0);  // child without parent
}

TEST_F(WindowMessages, MoveWindowSendsMoveOrSizeOnlyForWhatChanged) {
    HWND h = MakeShownWindow();
    // The position repeats MakeWindow's defaults, so only the size changes; the second call keeps
    // the size and changes only the position.
    MoveWindow(h, 40, 30, 320, 220, TRUE);
    EXPECT_TRUE(SequenceIs(h, MoveWindowSizing));
    // WM_SIZE carries the client size: the frame takes 8 from the width and 27 from the height,
    // leaving 312 x 193.
    EXPECT_EQ(Log().back().lParam, MAKELONG(320 - 8, 220 - 27));
    ClearLog();
    MoveWindow(h, 60, 50, 320, 220, TRUE);
    EXPECT_TRUE(SequenceIs(h, MoveWindowMovingOnly));
}

TEST_F(WindowMessages, HidingTheActiveWindowDeactivatesIt) {
    HWND h = MakeShownWindow();
    EXPECT_TRUE(ShowWindow(h, SW_HIDE));
    EXPECT_TRUE(SequenceIs(h, ShowWindowHide));
    EXPECT_FALSE(IsWindowVisible(h));
    EXPECT_EQ(GetFocus(), 0);
    // ShowWindow returns whether the window was visible before the call, hence true for the first
    // hide and false for this one.
    EXPECT_FALSE(ShowWindow(h, SW_HIDE));
}

TEST_F(WindowMessages, DestroyWindowTellsParentsFirstAndFreesChildrenFirst) {
    HWND parent = MakeShownWindow();
    HWND child = MakeChild(parent, PLAIN_CLASS, WS_VISIBLE, 0, 0, 20, 20, 1);
    HWND grandchild = MakeChild(child, PLAIN_CLASS, WS_VISIBLE, 0, 0, 10, 10, 2);
    PostMessage(child, WM_USER, 0, 0);
    IgnoreMessages(
        {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS});
    ClearLog();
    EXPECT_TRUE(DestroyWindow(parent));
    std::vector<std::pair<HWND, UINT>> order;
    for (const Logged& l : Log())
        order.push_back({l.hwnd, l.message});
    std::vector<std::pair<HWND, UINT>> expected = {
        {parent, WM_DESTROY},       {child, WM_DESTROY},   {grandchild, WM_DESTROY},
        {grandchild, WM_NCDESTROY}, {child, WM_NCDESTROY}, {parent, WM_NCDESTROY},
    };
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_FALSE(IsWindow(grandchild));
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));  // the posted message went with its window
    EXPECT_TRUE(host::headless::Surfaces().empty());
    EXPECT_FALSE(DestroyWindow(parent));
}

TEST_F(WindowMessages, FrameLayoutMatchesTheMeasuredMetrics) {
    struct Case {
        DWORD style;
        const char* cls;
        int clientW, clientH;  // of a 300 x 200 window
        int frameW, frameH;    // its framebuffer
    };
    const Case cases[] = {
        {WS_OVERLAPPEDWINDOW, PLAIN_CLASS, 292, 173, 292, 173},
        {WS_OVERLAPPEDWINDOW, MENU_CLASS, 292, 154, 292, 173},
        {WS_OVERLAPPEDWINDOW | WS_VSCROLL, MENU_CLASS, 276, 154, 292, 173},
        {WS_OVERLAPPED | WS_CAPTION, PLAIN_CLASS, 298, 179, 298, 179},
        {WS_POPUP | WS_BORDER, PLAIN_CLASS, 298, 198, 300, 200},
        {WS_POPUP | WS_CAPTION, PLAIN_CLASS, 298, 179, 298, 179},
    };
    for (const Case& c : cases) {
        HWND h = MakeWindow(c.cls, c.style, 10, 10, 300, 200);
        RECT client;
        GetClientRect(h, &client);
        EXPECT_EQ(client.right, c.clientW) << std::hex << c.style << " " << c.cls;
        EXPECT_EQ(client.bottom, c.clientH) << std::hex << c.style << " " << c.cls;
        EXPECT_EQ(Frame(h).width, c.frameW);
        EXPECT_EQ(Frame(h).height, c.frameH);
        host::headless::SurfaceInfo info;
        ASSERT_TRUE(host::headless::FindSurface(SurfaceOf(h), &info));
        EXPECT_EQ(info.width, c.frameW);
        DestroyWindow(h);
    }
    HWND dialogLike = CreateWindow(PLAIN_CLASS, "", WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0,
                                   200, 100, 0, 0, 1, nullptr);
    RECT client;
    GetClientRect(dialogLike, &client);
    EXPECT_EQ(client.right, 190);
    EXPECT_EQ(client.bottom, 100 - 5 - 24);
    EXPECT_EQ(Frame(dialogLike).width, 190);
}

TEST_F(WindowMessages, WindowTextGoesThroughTheProcedureAndToTheHostTitle) {
    HWND h = MakeShownWindow();
    SetWindowText(h, "New title");
    char buffer[6];
    // Six bytes hold five characters and the terminator, and the returned count leaves the
    // terminator out.
    EXPECT_EQ(GetWindowText(h, buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "New t");
    host::headless::SurfaceInfo info;
    ASSERT_TRUE(host::headless::FindSurface(SurfaceOf(h), &info));
    EXPECT_EQ(info.title, "New title");
    EXPECT_EQ(GetWindowText(h, buffer, 0), 0);
}

TEST_F(WindowMessages, VisibilityAndEnablingFollowTheAncestors) {
    HWND parent = MakeWindow();
    HWND child = MakeChild(parent, PLAIN_CLASS, WS_VISIBLE, 0, 0, 10, 10);
    EXPECT_FALSE(IsWindowVisible(child));  // the parent is hidden
    ShowWindow(parent, SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(child));
    ClearLog();
    // EnableWindow returns whether the window was disabled before: false here, true when it is
    // enabled again below.
    EXPECT_FALSE(EnableWindow(child, FALSE));
    EXPECT_TRUE(SequenceIs(child, {{WM_CANCELMODE, S}, {WM_ENABLE, S, true, FALSE}}));
    EXPECT_FALSE(IsWindowEnabled(child));
    EXPECT_TRUE(EnableWindow(child, TRUE));
    EXPECT_TRUE(IsWindowEnabled(child));
}

TEST_F(WindowMessages, SystemMetricsFollowTheHostScreen) {
    host::headless::SetUsableScreen(800, 600);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(SM_CXFULLSCREEN), 800);
    // The full-screen height is the usable height less 20 for a caption, while the width is not
    // reduced.
    EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), 580);
    EXPECT_EQ(GetSystemMetrics(SM_CYMENU), 18);
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(0x80, 0x80, 0x80));
}

TEST_F(WindowMessages, FocusMovesWithKillAndSetFocus) {
    HWND parent = MakeShownWindow();
    HWND a = MakeChild(parent, PLAIN_CLASS, WS_VISIBLE, 0, 0, 10, 10, 1);
    HWND b = MakeChild(parent, PLAIN_CLASS, WS_VISIBLE, 20, 0, 10, 10, 2);
    SetFocus(a);
    ClearLog();
    EXPECT_EQ(SetFocus(b), a);
    // Exactly two messages: the parent hears nothing when focus passes between its children. The
    // assertion also guards the indexing below.
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(Log()[0].hwnd, a);
    EXPECT_EQ(Log()[0].message, static_cast<UINT>(WM_KILLFOCUS));
    // Each message names the other window: the loser is told who gains the focus, the gainer who
    // lost it.
    EXPECT_EQ(Log()[0].wParam, b);
    EXPECT_EQ(Log()[1].hwnd, b);
    EXPECT_EQ(Log()[1].wParam, a);
    EXPECT_EQ(GetFocus(), b);
    DestroyWindow(b);
    // Destroying the focused child leaves no focus at all; it does not fall back to the parent.
    EXPECT_EQ(GetFocus(), 0);
}

}  // namespace
}  // namespace usertest
