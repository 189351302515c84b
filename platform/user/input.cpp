// input.cpp: host events turned into mouse and key messages, double clicks, and TranslateMessage.
#include <deque>

#include "platform/host/host_hooks.h"
#include "platform/user/queue.h"
#include "platform/user/window_pos.h"
#include "platform/user/window_tree.h"

namespace user {
namespace {

// A second press counts as a double click within this many milliseconds of the first (inclusive)
// and inside a box of SM_CXDOUBLECLK x SM_CYDOUBLECLK around it.
constexpr uint32_t DOUBLE_CLICK_MS = 452;

constexpr LPARAM KEY_ALT_BIT = 1L << 29;
constexpr LPARAM KEY_UP_BITS = static_cast<LPARAM>(3UL << 30);
// A key down that repeats a key held down: "previous key state" is down.
constexpr LPARAM KEY_WAS_DOWN_BIT = 1L << 30;

// The modifiers travel with the message because it may wait in the queue while the keyboard state
// moves on. They become the current key modifiers only when the message is taken.
struct InputMessage {
    MSG msg;
    unsigned modifiers;
};

// The press that a later one is measured against. The position is kept in screen coordinates, and
// `client` keeps a press on the frame from pairing with one inside the client area.
struct FirstPress {
    HWND hwnd = 0;
    bool client = false;
    uint32_t time = 0;
    POINT screen{};
    bool valid = false;
};

struct InputState {
    std::deque<host::Event> raw;         // taken from the host, not converted yet
    std::deque<InputMessage> converted;  // converted, not taken yet
    POINT pointer{};
    bool buttonDown = false;
    FirstPress first;
    unsigned keyModifiers = 0;  // of the key message taken last
};

InputState& In() {
    static InputState state;
    return state;
}

Window* WindowOfSurface(host::SurfaceId id) {
    // Zero means no surface, so it must not match a window that has none.
    if (id == 0) return nullptr;
    for (HWND h : TopLevelWindows())
        if (Window* w = WindowFromHandle(h); w && w->surface == id) return w;
    return nullptr;
}

// Event coordinates count from the top left of the window's frame image, which itself sits at
// `frameRect` inside the window rectangle. With rect.left 100, frameRect.left 4 and x 10, the
// screen position is 114.
POINT ScreenPoint(const Window& top, int x, int y) {
    return POINT{top.rect.left + top.frameRect.left + x, top.rect.top + top.frameRect.top + y};
}

bool Contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

RECT ScreenRect(const Window& w) {
    POINT o = WindowOriginOnScreen(w);
    return RECT{o.x, o.y, o.x + w.rect.right - w.rect.left, o.y + w.rect.bottom - w.rect.top};
}

RECT ClientScreenRect(const Window& w) {
    POINT o = ClientOriginOnScreen(w);
    return RECT{o.x, o.y, o.x + w.client.right - w.client.left,
                o.y + w.client.bottom - w.client.top};
}

// The windows under `p` inside `w`, the topmost and deepest first, `w` last.
void Candidates(const Window& w, POINT p, std::vector<HWND>& out) {
    // A hidden window, or one not under the point, rules out its whole subtree. Children are tried
    // only inside the client area, so a child reaching beyond it gets no mouse input there.
    if (!(w.style & WS_VISIBLE) || !Contains(ScreenRect(w), p)) return;
    if (!w.minimized && Contains(ClientScreenRect(w), p))
        for (HWND h : w.children)
            if (const Window* c = WindowFromHandle(h)) Candidates(*c, p, out);
    out.push_back(w.handle);
}

bool EnabledWithAncestors(const Window& w) {
    // The walk ends at the first parent handle that names no window. One disabled ancestor is
    // enough to block input to everything below it.
    for (const Window* p = &w; p; p = WindowFromHandle(p->parent))
        if (p->style & WS_DISABLED) return false;
    return true;
}

// The window that a mouse event at `p` goes to and its hit code; 0 when none takes it. A window
// answering HTTRANSPARENT passes the event to the one beneath it.
HWND MouseTarget(Window& top, POINT p, int* hit) {
    // The handles are gathered before any message is sent, because a window procedure answering
    // WM_NCHITTEST may destroy windows or change the child lists. That is also why each handle is
    // looked up again before and after the call.
    std::vector<HWND> candidates;
    Candidates(top, p, candidates);
    for (HWND h : candidates) {
        if (!WindowFromHandle(h)) continue;
        // The answer is cut to 16 bits and sign-extended, so that HTTRANSPARENT, which is -1,
        // compares equal even when only the low word of the result is meaningful.
        int code = static_cast<int16_t>(SendMessage(h, WM_NCHITTEST, 0, MAKELONG(p.x, p.y)));
        if (code == HTTRANSPARENT) continue;
        *hit = code;
        return WindowFromHandle(h) ? h : 0;
    }
    return 0;
}

WPARAM KeyFlags(unsigned modifiers) {
    WPARAM flags = 0;
    if (modifiers & host::MOD_SHIFT) flags |= MK_SHIFT;
    if (modifiers & host::MOD_CTRL) flags |= MK_CONTROL;
    return flags;
}

// Whether a press of `hwnd` at `p` completes a double click with the remembered first press.
bool CompletesDoubleClick(const FirstPress& f, HWND hwnd, bool client, POINT p, uint32_t time) {
    if (!f.valid || f.hwnd != hwnd || f.client != client || time - f.time > DOUBLE_CLICK_MS)
        return false;
    int halfX = GetSystemMetrics(SM_CXDOUBLECLK) / 2, halfY = GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    int dx = p.x - f.screen.x, dy = p.y - f.screen.y;
    return dx >= -halfX && dx < halfX && dy >= -halfY && dy < halfY;
}

void Push(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, const host::Event& e) {
    In().converted.push_back(
        InputMessage{MSG{hwnd, message, wParam, lParam, e.timeMs, In().pointer}, e.modifiers});
}

void ConvertMouse(const host::Event& e) {
    InputState& s = In();
    if (e.kind == host::EventKind::ButtonDown) s.buttonDown = true;
    if (e.kind == host::EventKind::ButtonUp) s.buttonDown = false;
    Window* top = WindowOfSurface(e.surface);
    // A release outside every window of the program reaches none of them.
    if (!top) return;
    POINT p = ScreenPoint(*top, e.x, e.y);
    s.pointer = p;
    int hit = HTNOWHERE;
    HWND hwnd = MouseTarget(*top, p, &hit);
    Window* w = WindowFromHandle(hwnd);
    // Disabled windows get no input: a click on a disabled control or on the owner of a modal
    // dialog is dropped.
    if (!w || !EnabledWithAncestors(*w)) return;
    bool client = hit == HTCLIENT;
    UINT message = 0;
    switch (e.kind) {
    case host::EventKind::MouseMove: message = client ? WM_MOUSEMOVE : WM_NCMOUSEMOVE; break;
    case host::EventKind::ButtonDown: {
        bool wantsDouble = !client || (w->windowClass && (w->windowClass->style & CS_DBLCLKS));
        if (!wantsDouble) {
            // A press in a window without double clicks leaves the remembered first press alone.
            message = WM_LBUTTONDOWN;
        } else if (CompletesDoubleClick(s.first, hwnd, client, p, e.timeMs)) {
            message = client ? WM_LBUTTONDBLCLK : WM_NCLBUTTONDBLCLK;
            s.first.valid = false;  // a third press starts a new pair
        } else {
            message = client ? WM_LBUTTONDOWN : WM_NCLBUTTONDOWN;
            s.first = FirstPress{hwnd, client, e.timeMs, p, true};
        }
        break;
    }
    default: message = client ? WM_LBUTTONUP : WM_NCLBUTTONUP; break;
    }
    SendMessage(hwnd, WM_SETCURSOR, hwnd, MAKELONG(static_cast<WORD>(hit), message));
    if (!(w = WindowFromHandle(hwnd))) return;
    if (client) {
        POINT o = ClientOriginOnScreen(*w);
        WPARAM flags = KeyFlags(e.modifiers) | (s.buttonDown ? MK_LBUTTON : 0);
        Push(hwnd, message, flags, MAKELONG(p.x - o.x, p.y - o.y), e);
    } else {
        Push(hwnd, message, static_cast<WPARAM>(hit), MAKELONG(p.x, p.y), e);
    }
}

void ConvertKey(const host::Event& e) {
    HWND hwnd = FocusWindow();
    bool noFocus = hwnd == 0;
    if (noFocus) hwnd = ActiveWindow();
    Window* w = WindowFromHandle(hwnd);
    if (!w || !EnabledWithAncestors(*w)) return;
    bool up = e.kind == host::EventKind::KeyUp;
    bool alt = (e.modifiers & host::MOD_ALT) != 0;
    if (e.kind == host::EventKind::Text) {
        if (!noFocus) Push(hwnd, WM_CHAR, static_cast<uint8_t>(e.ch), 1, e);
        return;
    }
    // Alt chords, F10, the Alt key itself, and keys while no window has the focus are system keys.
    bool sys = alt || e.vk == VK_F10 || e.vk == VK_MENU || noFocus;
    UINT message = sys ? (up ? WM_SYSKEYUP : WM_SYSKEYDOWN) : (up ? WM_KEYUP : WM_KEYDOWN);
    LPARAM lParam = 1 | (alt ? KEY_ALT_BIT : 0) | (up ? KEY_UP_BITS : 0) |
                    (!up && e.repeat ? KEY_WAS_DOWN_BIT : 0);
    Push(hwnd, message, static_cast<WPARAM>(e.vk), lParam, e);
}

// Host events that are no input message are carried out as they are taken.
void CarryOut(const host::Event& e) {
    Window* w = WindowOfSurface(e.surface);
    if (!w) return;
    HWND hwnd = w->handle;
    switch (e.kind) {
    case host::EventKind::Close:
        if (!(w->style & WS_DISABLED)) SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case host::EventKind::Resized: {
        int extraW = (w->rect.right - w->rect.left) - (w->frameRect.right - w->frameRect.left);
        int extraH = (w->rect.bottom - w->rect.top) - (w->frameRect.bottom - w->frameRect.top);
        RECT r{w->rect.left, w->rect.top, w->rect.left + e.width + extraW,
               w->rect.top + e.height + extraH};
        // A window the window manager has maximised may be taller than the screen less the
        // stand-in's own caption, which the window manager draws smaller: its size stands.
        w->sizedByHost = e.maximized;
        SetWindowRectangle(hwnd, r, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
        if (Window* still = WindowFromHandle(hwnd)) still->sizedByHost = false;
        break;
    }
    case host::EventKind::Moved: {
        // Moved by the user: the window's rectangle follows, so that what is placed over it (a
        // dialog) is placed where the window now is. Its pixels moved with it: nothing is redrawn.
        if (w->minimized) break;
        int left = e.x - w->frameRect.left, top = e.y - w->frameRect.top;
        RECT r{left, top, left + (w->rect.right - w->rect.left),
               top + (w->rect.bottom - w->rect.top)};
        SetWindowRectangle(hwnd, r, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE | SWP_NOREDRAW);
        break;
    }
    case host::EventKind::Minimized: MinimizeWindow(hwnd); break;
    case host::EventKind::Restored: RestoreWindow(hwnd); break;
    default: break;
    }
}

void Convert(const host::Event& e) {
    switch (e.kind) {
    case host::EventKind::None: break;
    case host::EventKind::MouseMove:
    case host::EventKind::ButtonDown:
    case host::EventKind::ButtonUp: ConvertMouse(e); break;
    case host::EventKind::KeyDown:
    case host::EventKind::KeyUp:
    case host::EventKind::Text: ConvertKey(e); break;
    case host::EventKind::EditText:
        ReplaceFocusedEditText(e.text, static_cast<size_t>(e.x), static_cast<size_t>(e.y));
        break;
    default: CarryOut(e); break;
    }
}

bool Matches(const MSG& m, HWND hwnd, UINT first, UINT last) {
    if (hwnd && m.hwnd != hwnd) return false;
    // Two zeros mean no filter; otherwise both ends of the range are included. A zero `hwnd`
    // accepts messages for any window.
    return (first == 0 && last == 0) || (m.message >= first && m.message <= last);
}

// Fetches one event without waiting and only stores it. Nothing is sent to a window here, so
// InputPending can call it without side effects on the program's windows.
bool PullFromHost() {
    host::Event e;
    if (!host::NextEvent(&e, false)) return false;
    In().raw.push_back(e);
    return true;
}

bool IsMouseMessage(UINT m) {
    return m == WM_MOUSEMOVE || m == WM_LBUTTONDOWN || m == WM_LBUTTONUP || m == WM_LBUTTONDBLCLK ||
           m == WM_NCMOUSEMOVE || m == WM_NCLBUTTONDOWN || m == WM_NCLBUTTONUP ||
           m == WM_NCLBUTTONDBLCLK;
}

TrackEvent FromMessage(const InputMessage& im) {
    TrackEvent t;
    t.screen = im.msg.pt;
    t.modifiers = im.modifiers;
    switch (im.msg.message) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE: t.kind = TrackEvent::Kind::Move; break;
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDBLCLK: t.kind = TrackEvent::Kind::Down; break;
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP: t.kind = TrackEvent::Kind::Up; break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        t.kind = TrackEvent::Kind::KeyDown;
        t.vk = im.msg.wParam;
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        t.kind = TrackEvent::Kind::KeyUp;
        t.vk = im.msg.wParam;
        break;
    default:
        t.kind = TrackEvent::Kind::Char;
        t.ch = static_cast<char>(im.msg.wParam);
        break;
    }
    return t;
}

// A raw host event as a tracking loop sees it; false for an event it does not take.
bool FromRaw(const host::Event& e, TrackEvent* t) {
    InputState& s = In();
    t->modifiers = e.modifiers;
    switch (e.kind) {
    case host::EventKind::MouseMove:
    case host::EventKind::ButtonDown:
    case host::EventKind::ButtonUp: {
        if (e.kind == host::EventKind::ButtonDown) s.buttonDown = true;
        if (e.kind == host::EventKind::ButtonUp) s.buttonDown = false;
        if (Window* top = WindowOfSurface(e.surface))
            s.pointer = ScreenPoint(*top, e.x, e.y);
        else if (e.kind != host::EventKind::ButtonUp)
            return false;
        t->screen = s.pointer;
        t->kind = e.kind == host::EventKind::MouseMove    ? TrackEvent::Kind::Move
                  : e.kind == host::EventKind::ButtonDown ? TrackEvent::Kind::Down
                                                          : TrackEvent::Kind::Up;
        if (!WindowOfSurface(e.surface)) t->screen = POINT{-32768, -32768};  // outside everything
        return true;
    }
    case host::EventKind::KeyDown:
    case host::EventKind::KeyUp:
        t->kind = e.kind == host::EventKind::KeyDown ? TrackEvent::Kind::KeyDown
                                                     : TrackEvent::Kind::KeyUp;
        t->vk = e.vk;
        return true;
    case host::EventKind::Text:
        t->kind = TrackEvent::Kind::Char;
        t->ch = e.ch;
        return true;
    default: return false;
    }
}

}  // namespace

// Answers true for any waiting event other than None, even one that will later turn out to be
// carried out or dropped without giving a message.
bool InputPending() {
    InputState& s = In();
    if (!s.converted.empty()) return true;
    for (const host::Event& e : s.raw)
        if (e.kind != host::EventKind::None) return true;
    while (PullFromHost())
        if (s.raw.back().kind != host::EventKind::None) return true;
    return false;
}

bool TakeInput(MSG* msg, HWND hwnd, UINT first, UINT last, bool remove, bool* carriedOut) {
    InputState& s = In();
    *carriedOut = false;
    for (;;) {
        // Messages already converted are searched first, and those that do not match keep their
        // place for a later call with another filter.
        for (auto it = s.converted.begin(); it != s.converted.end(); ++it) {
            if (!Matches(it->msg, hwnd, first, last)) continue;
            *msg = it->msg;
            if (remove) {
                // TranslateMessage reads these modifiers later, so they must belong to the key
                // message just taken. Mouse messages leave them alone, and so does a look that
                // does not remove the message.
                if (!IsMouseMessage(it->msg.message)) s.keyModifiers = it->modifiers;
                s.converted.erase(it);
            }
            return true;
        }
        if (s.raw.empty() && !PullFromHost()) return false;
        host::Event e = s.raw.front();
        // The event leaves the queue before it is converted, since conversion runs window
        // procedures that may ask for input themselves and would otherwise meet the same event
        // again.
        s.raw.pop_front();
        size_t before = s.converted.size();
        Convert(e);
        // An event that added no message may still have changed windows or posted messages. The
        // call returns so that the caller can look at its other sources before more input is
        // converted; `carriedOut` tells this apart from an empty queue.
        if (s.converted.size() == before && e.kind != host::EventKind::None) {
            *carriedOut = true;
            return false;
        }
    }
}

bool WaitForInput() {
    host::Event e;
    if (!host::NextEvent(&e, true)) return false;
    In().raw.push_back(e);
    return true;
}

POINT PointerPosition() {
    return In().pointer;
}
unsigned HeldModifiers() {
    return In().keyModifiers;
}

namespace {

unsigned ModifierOfKey(int virtKey) {
    switch (virtKey) {
    case VK_SHIFT: return host::MOD_SHIFT;
    case VK_CONTROL: return host::MOD_CTRL;
    case VK_MENU: return host::MOD_ALT;
    default: return 0;
    }
}

}  // namespace
bool ButtonHeld() {
    return In().buttonDown;
}

// Drops what refers to a window by handle, so a later window given the same handle inherits
// neither messages nor half a double click. Raw events name surfaces and are resolved only at
// conversion, so they stay.
void ForgetWindowInput(HWND hwnd) {
    InputState& s = In();
    if (s.first.hwnd == hwnd) s.first = FirstPress{};
    for (auto it = s.converted.begin(); it != s.converted.end();)
        it = it->msg.hwnd == hwnd ? s.converted.erase(it) : it + 1;
}

TrackEvent NextTrackEvent(const uint32_t* deadline, void (*onIdle)(void*), void* idleContext) {
    InputState& s = In();
    bool idled = false;
    for (;;) {
        MSG m;
        if (QuitPending()) return TrackEvent{};
        if (TakePostedMessage(&m)) {
            DispatchMessage(&m);
            continue;
        }
        if (!s.converted.empty()) {
            InputMessage im = s.converted.front();
            s.converted.pop_front();
            if (!IsMouseMessage(im.msg.message)) s.keyModifiers = im.modifiers;
            return FromMessage(im);
        }
        if (!s.raw.empty()) {
            host::Event e = s.raw.front();
            TrackEvent t;
            if (e.kind == host::EventKind::None) {
                s.raw.pop_front();
                continue;
            }
            if (!FromRaw(e, &t)) {
                if (e.kind == host::EventKind::ButtonUp || e.kind == host::EventKind::ButtonDown ||
                    e.kind == host::EventKind::MouseMove) {
                    s.raw.pop_front();  // a move over no window of the program
                    continue;
                }
                return TrackEvent{};  // kept for the normal queue
            }
            s.raw.pop_front();
            if (t.kind == TrackEvent::Kind::KeyDown || t.kind == TrackEvent::Kind::KeyUp)
                s.keyModifiers = t.modifiers;
            return t;
        }
        if (TakePaint(&m, 0)) {
            DispatchMessage(&m);
            continue;
        }
        PresentAll();
        if (onIdle && !idled) {
            idled = true;
            onIdle(idleContext);
            continue;
        }
        host::Event e;
        if (deadline) {
            if (!host::NextEventUntil(&e, *deadline)) {
                TrackEvent t;
                t.kind = TrackEvent::Kind::Timeout;
                return t;
            }
        } else if (!host::NextEvent(&e, true)) {
            return TrackEvent{};
        }
        s.raw.push_back(e);
        idled = false;
    }
}

}  // namespace user

using namespace user;

namespace {

// The shifted digits of the US keyboard layout, from '0' to '9'.
constexpr char SHIFTED_DIGITS[] = ")!@#$%^&*(";

// The character a key gives with these modifiers, 0 for none.
char CharacterOf(int vk, unsigned modifiers) {
    bool shift = modifiers & host::MOD_SHIFT, ctrl = modifiers & host::MOD_CTRL;
    if (vk >= 'A' && vk <= 'Z') {
        // Ctrl with a letter gives the control codes 1 to 26, whatever Shift says: Ctrl+C is 67 -
        // 65 + 1 = 3. With any other key Ctrl gives no character.
        if (ctrl) return static_cast<char>(vk - 'A' + 1);
        return static_cast<char>(shift ? vk : vk - 'A' + 'a');
    }
    if (ctrl) return 0;
    // The digit is the index into the shifted row: Shift+2 picks entry 2, which is '@'.
    if (vk >= '0' && vk <= '9') return shift ? SHIFTED_DIGITS[vk - '0'] : static_cast<char>(vk);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<char>('0' + vk - VK_NUMPAD0);
    switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return 0x0D;
    case VK_ESCAPE: return 0x1B;
    case VK_BACK: return 0x08;
    case VK_TAB: return 0x09;
    default: return 0;
    }
}

}  // namespace

BOOL TranslateMessage(const MSG* msg) {
    if (!msg) return FALSE;
    bool keyDown = msg->message == WM_KEYDOWN, sysKeyDown = msg->message == WM_SYSKEYDOWN;
    if (!keyDown && !sysKeyDown) {
        return msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP ? TRUE : FALSE;
    }
    char ch = CharacterOf(msg->wParam, In().keyModifiers);
    if (ch)
        PostMessage(msg->hwnd, keyDown ? WM_CHAR : WM_SYSCHAR, static_cast<uint8_t>(ch),
                    msg->lParam);
    return TRUE;
}

int16_t GetKeyState(int virtKey) {
    unsigned modifier = ModifierOfKey(virtKey);
    return modifier != 0 && (In().keyModifiers & modifier) != 0 ? static_cast<int16_t>(0x8000u) : 0;
}
