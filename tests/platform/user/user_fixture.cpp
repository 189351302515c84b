// user_fixture.cpp: the window-manager tests' fixture.
#include "tests/platform/user/user_fixture.h"

#include "platform/inspect.h"
#include "platform/user/window_internal.h"

namespace usertest {
namespace {

// Gives each window-manager test a clean start and the means to drive windows. SetUp and TearDown
// both clear the handler, destroy leftover windows, drain the queue, reset the headless host and
// empty the message log, while the window classes are registered just once per process. The Make
// helpers create windows, the Queue helpers turn client or screen points into host events in frame
// coordinates, and PlayScript runs a message loop that takes its steps from the host's idle hook.
// Frame, OnScreen and ClientPixel read back the result.
void RegisterOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    WNDCLASS wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = PLAIN_CLASS;
    RegisterClass(&wc);
    // The same WNDCLASS is reused, so a field set for one class carries into the next unless it is
    // put back, as the style is before the menu class.
    wc.style = CS_DBLCLKS;
    wc.lpszClassName = DBLCLK_CLASS;
    RegisterClass(&wc);
    wc.style = 0;
    wc.lpszMenuName = "TestMenu";
    wc.lpszClassName = MENU_CLASS;
    RegisterClass(&wc);
}

void DestroyEverything() {
    for (int round = 0; round < 4; ++round) {
        std::vector<HWND> tops = user::TopLevelWindows();
        if (tops.empty()) break;
        for (HWND h : tops)
            DestroyWindow(h);
    }
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    }
}

}  // namespace

void UserTest::SetUp() {
    host::headless::Reset();
    RegisterOnce();
    // The handler goes before the windows do, or destroying them would call into a lambda of an
    // earlier test. The log is cleared last because destruction itself sends messages.
    SetHandler(nullptr);
    IgnoreMessages({});
    DestroyEverything();
    ClearLog();
}

void UserTest::TearDown() {
    SetHandler(nullptr);
    // A button left pressed by a test is let go, so the next test starts with it up.
    QueueReleaseOutside();
    // Its drain also takes out whatever the queued release turned into, so this must follow the
    // release and precede the host reset.
    DestroyEverything();
    host::headless::Reset();
    ClearLog();
}

HWND UserTest::MakeWindow(const char* className, DWORD style, int x, int y, int width, int height) {
    return CreateWindow(className, "Test", style, x, y, width, height, 0, 0, 1, nullptr);
}

HWND UserTest::MakeShownWindow(const char* className, DWORD style) {
    HWND h = MakeWindow(className, style);
    ShowWindow(h, SW_SHOWNORMAL);
    UpdateWindow(h);
    // Creation, showing and painting messages are all handled before the log is cleared, so a test
    // sees only what it causes itself.
    PumpMessages();
    ClearLog();
    return h;
}

HWND UserTest::MakeChild(HWND parent, const char* className, DWORD style, int x, int y, int width,
                         int height, int id) {
    return CreateWindow(className, "child", style | WS_CHILD, x, y, width, height, parent,
                        static_cast<HMENU>(id), 1, nullptr);
}

host::SurfaceId UserTest::SurfaceOf(HWND top) {
    user::Window* w = user::WindowFromHandle(top);
    return w ? user::TopLevelOf(w)->surface : 0;
}

void UserTest::QueueMouseAtScreen(host::EventKind kind, POINT screen, uint32_t delayMs) {
    host::Event e;
    e.kind = kind;
    POINT inFrame{};
    // The point picks the surface here, so whichever window is shown there receives the event;
    // QueueMouse instead names the surface itself.
    if (!inspect::SurfaceAt(screen, &e.surface, &inFrame)) {
        ADD_FAILURE() << "no surface at " << screen.x << "," << screen.y;
        return;
    }
    e.x = inFrame.x;
    e.y = inFrame.y;
    host::headless::QueueEvent(e, delayMs);
}

void UserTest::QueueMouse(host::EventKind kind, HWND hwnd, POINT client, uint32_t delayMs) {
    POINT screen;
    ASSERT_TRUE(inspect::ClientToScreenPoint(hwnd, client, &screen));
    user::Window* top = user::TopLevelOf(user::WindowFromHandle(hwnd));
    POINT origin;
    ASSERT_TRUE(inspect::FrameOriginOnScreen(top->handle, &origin));
    host::Event e;
    e.kind = kind;
    e.surface = top->surface;
    // Going through screen coordinates makes this work for nested children: screen (60, 70) with
    // the frame at (44, 53) gives (16, 17).
    e.x = screen.x - origin.x;
    e.y = screen.y - origin.y;
    host::headless::QueueEvent(e, delayMs);
}

void UserTest::QueueKey(int vk, unsigned modifiers, uint32_t delayMs) {
    host::Event e;
    e.kind = host::EventKind::KeyDown;
    e.vk = vk;
    e.modifiers = modifiers;
    host::headless::QueueEvent(e, delayMs);
}

void UserTest::QueueKeyPress(int vk, unsigned modifiers) {
    QueueKey(vk, modifiers);
    host::Event e;
    e.kind = host::EventKind::KeyUp;
    e.vk = vk;
    e.modifiers = modifiers;
    host::headless::QueueEvent(e);
}

void UserTest::QueueReleaseOutside(uint32_t delayMs) {
    host::Event e;
    e.kind = host::EventKind::ButtonUp;
    host::headless::QueueEvent(e, delayMs);
}

void UserTest::PlayScript(const std::vector<std::function<void()>>& steps) {
    size_t next = 0;
    host::headless::SetIdleHook([&] {
        if (next < steps.size())
            steps[next++]();
        else
            PostQuitMessage(0);
        host::headless::QueueEvent(host::Event{});  // wakes the wait whatever the step queued
        return true;
    });
    MSG msg;
    int dispatched = 0;
    while (GetMessage(&msg, 0, 0, 0) && ++dispatched < 10000) {
        TranslateMessage(&msg);
        LoggedDispatch(msg);
    }
    host::headless::SetIdleHook(nullptr);
    EXPECT_EQ(next, steps.size()) << "the script did not run to its end";
}

const gdi::Surface& UserTest::Frame(HWND top) {
    // A static surface keeps the returned reference valid when there is no window or framebuffer.
    static const gdi::Surface empty;
    user::Window* w = user::WindowFromHandle(top);
    return w && w->frame ? *w->frame : empty;
}

const gdi::Surface& UserTest::OnScreen(HWND top) {
    static const gdi::Surface empty;
    const gdi::Surface* s = host::headless::OnScreen(SurfaceOf(top));
    return s ? *s : empty;
}

uint32_t UserTest::ClientPixel(HWND hwnd, int x, int y) {
    user::Window* w = user::WindowFromHandle(hwnd);
    POINT o = user::ClientOriginInFrame(*w);
    // With a client origin of (0, 19), client point (5, 3) reads frame pixel (5, 22). The handle
    // must be a live window.
    return Frame(user::TopLevelOf(w)->handle).at(o.x + x, o.y + y);
}

}  // namespace usertest
