// controls_fixture.cpp: the script, input helpers and recording procedures of the controls' tests.
#include "tests/platform/controls/controls_fixture.h"

#include <cctype>
#include <ostream>

namespace controls_test {

namespace {

// Turns a test's wishes into host events and records what the windows hear in return. Input
// helpers convert client points to frame points and queue the events; nothing happens until Pump
// or a dialog's own loop fetches them. When that loop runs dry, the host's idle hook runs the next
// step of the current Script. The owner and dialog procedures append to their own logs and to one
// shared timeline, which the fixture empties before each test.
constexpr const char* OWNER_CLASS = "ControlsTestOwner";

// Mouse events are addressed to the surface of the top-level window, so a point in a child is
// shifted by the child's client origin within that frame. For a handle that is no window, the
// event keeps its default surface and position.
host::Event EventAt(host::EventKind kind, HWND window, int x, int y) {
    const user::Window* w = user::WindowFromHandle(window);
    const user::Window* top = user::TopLevelOf(const_cast<user::Window*>(w));
    host::Event e;
    e.kind = kind;
    if (w && top) {
        POINT origin = user::ClientOriginInFrame(*w);
        e.surface = top->surface;
        e.x = origin.x + x;
        e.y = origin.y + y;
    }
    return e;
}

LRESULT OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages are logged before the default handling, so any that DefWindowProc sends in turn
    // appear after the one that caused them.
    ownerLog.push_back({message, wParam, lParam});
    timeline.push_back({"owner", message});
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

std::vector<Logged> ownerLog;
std::vector<std::pair<std::string, UINT>> timeline;
std::vector<Logged> RecordingDialog::log;
std::function<BOOL(HWND, UINT, WPARAM, LPARAM)> RecordingDialog::react;

Script::Script() {
    // The hook captures this object, so the Script must stay where it is while the hook is set.
    // Setting a hook replaces the one before it, which means a later Script takes over from an
    // earlier one.
    host::headless::SetIdleHook([this] {
        if (steps_.empty()) return false;
        // The step leaves the queue before it runs. A step that starts a loop of its own can then
        // reach the next step instead of running itself again.
        auto step = std::move(steps_.front());
        steps_.pop_front();
        step();
        return true;
    });
}

Script::~Script() {
    host::headless::SetIdleHook(nullptr);
}

Script& Script::then(std::function<void()> step) {
    steps_.push_back(std::move(step));
    return *this;
}

void Press(HWND window, int x, int y) {
    host::Event e = EventAt(host::EventKind::ButtonDown, window, x, y);
    // A press carries the left button in its state, while the release below leaves the state at
    // its default.
    e.buttons = MK_LBUTTON;
    host::headless::QueueEvent(e);
}

void Release(HWND window, int x, int y) {
    host::headless::QueueEvent(EventAt(host::EventKind::ButtonUp, window, x, y));
}

void MoveTo(HWND window, int x, int y, bool held) {
    host::Event e = EventAt(host::EventKind::MouseMove, window, x, y);
    e.buttons = held ? MK_LBUTTON : 0;
    host::headless::QueueEvent(e);
}

void ClickCentre(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    // A client rectangle starts at 0, 0, so half of right and bottom is the centre: 30, 12 for a
    // button of 60 by 24.
    Press(window, r.right / 2, r.bottom / 2);
    Release(window, r.right / 2, r.bottom / 2);
}

void Key(int vk, unsigned modifiers) {
    host::Event down;
    down.kind = host::EventKind::KeyDown;
    down.vk = vk;
    down.modifiers = modifiers;
    host::headless::QueueEvent(down);
    // The key-up is a copy of the key-down, so both carry the same key and modifiers.
    host::Event up = down;
    up.kind = host::EventKind::KeyUp;
    host::headless::QueueEvent(up);
}

void Type(const std::string& text) {
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        // Letters, digits and space come from their keys; other characters as typed text.
        if (std::isalpha(u) && u < 0x80) {
            // Letter keys have the code of the capital letter, so both 'a' and 'A' use 'A' and
            // just the shift bit tells them apart.
            Key(std::toupper(u), std::isupper(u) ? static_cast<unsigned>(host::MOD_SHIFT) : 0u);
        } else if (std::isdigit(u)) {
            Key(u);
        } else if (c == ' ') {
            Key(VK_SPACE);
        } else {
            host::Event e;
            e.kind = host::EventKind::Text;
            e.ch = c;
            host::headless::QueueEvent(e);
        }
    }
}

void CloseBox(HWND window) {
    const user::Window* w = user::WindowFromHandle(window);
    host::Event e;
    e.kind = host::EventKind::Close;
    // The window's own surface is used, without a search for its top-level parent, so this needs a
    // top-level window.
    e.surface = w ? w->surface : 0;
    host::headless::QueueEvent(e);
}

HWND TopWindow() {
    std::vector<HWND> windows = user::TopLevelWindows();
    // The list runs from bottom to top, so its last entry is the window in front.
    return windows.empty() ? 0 : windows.back();
}

uint32_t ScreenPixel(HWND window, int x, int y) {
    const user::Window* w = user::WindowFromHandle(window);
    const user::Window* top = user::TopLevelOf(const_cast<user::Window*>(w));
    // The failure answer has its top byte set, so it cannot equal any 0x00RRGGBB colour and a
    // probe outside the window fails its comparison.
    if (!w || !top) return 0xFFFFFFFF;
    const gdi::Surface* screen = host::headless::OnScreen(top->surface);
    POINT origin = user::ClientOriginInFrame(*w);
    int px = origin.x + x, py = origin.y + y;
    if (!screen || !screen->contains(px, py)) return 0xFFFFFFFF;
    return screen->at(px, py);
}

uint32_t FramePixel(HWND window, int x, int y) {
    const user::Window* w = user::WindowFromHandle(window);
    const user::Window* top = user::TopLevelOf(const_cast<user::Window*>(w));
    if (!w || !top || !top->frame) return 0xFFFFFFFF;
    POINT origin = user::ClientOriginInFrame(*w);
    int px = origin.x + x, py = origin.y + y;
    if (!top->frame->contains(px, py)) return 0xFFFFFFFF;
    return top->frame->at(px, py);
}

void Pump() {
    MSG msg;
    // PeekMessage does not wait, so the loop ends when nothing is left; waiting happens only
    // inside a window procedure that runs its own loop.
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

std::string KindOf(HWND window) {
    const user::Window* w = user::WindowFromHandle(window);
    return w && w->windowClass ? w->windowClass->kind : std::string();
}

std::ostream& operator<<(std::ostream& out, const Logged& m) {
    return out << "{0x" << std::hex << m.message << ", " << std::dec << m.wParam << ", 0x"
               << std::hex << m.lParam << std::dec << "}";
}

BOOL RecordingDialog::Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    log.push_back({message, wParam, lParam});
    timeline.push_back({"dialog", message});
    // Once react is set, it replaces the closing on IDOK and IDCANCEL below, so it has to end the
    // dialog itself.
    if (react) return react(dialog, message, wParam, lParam);
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        EndDialog(dialog, wParam);
        return TRUE;
    }
    return FALSE;
}

// The timeline is shared with the owner and is left alone here; SetUp and MakeOwner clear it.
void RecordingDialog::Reset() {
    log.clear();
    react = nullptr;
}

std::vector<Logged> RecordingDialog::Only(std::initializer_list<UINT> wanted) {
    std::vector<Logged> out;
    for (const Logged& m : log)
        for (UINT w : wanted)
            if (m.message == w) out.push_back(m);
    return out;
}

HWND MakeOwner() {
    static bool registered = false;
    if (!registered) {
        WNDCLASS wc{};
        wc.lpfnWndProc = OwnerProc;
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        wc.lpszClassName = OWNER_CLASS;
        registered = RegisterClass(&wc) != 0;
    }
    HWND owner = CreateWindow(OWNER_CLASS, "Owner", WS_OVERLAPPEDWINDOW, 100, 80, 500, 400, 0, 0, 0,
                              nullptr);
    ShowWindow(owner, SW_SHOWNORMAL);
    UpdateWindow(owner);
    ownerLog.clear();
    timeline.clear();
    return owner;
}

void ControlsTest::SetUp() {
    // The reset comes first because the screen size is part of the host's state and is set afresh
    // after it.
    host::headless::Reset();
    host::headless::SetUsableScreen(1024, 768);
    RecordingDialog::Reset();
    ownerLog.clear();
    timeline.clear();
}

void ControlsTest::TearDown() {
    host::headless::SetIdleHook(nullptr);
    for (HWND h : user::TopLevelWindows())
        DestroyWindow(h);
    EXPECT_TRUE(user::TopLevelWindows().empty());
}

}  // namespace controls_test
