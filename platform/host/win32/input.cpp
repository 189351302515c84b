// input.cpp: the pointer, the keys and the typed characters from the windows' messages, queued for
// the program, and the wait for them that sleeps until a message or the deadline comes.
#include <windowsx.h>

#include <algorithm>
#include <deque>

#include "platform/common/codepage.h"
#include "platform/host/win32/native.h"

namespace host::win32 {

namespace {

std::deque<InputEvent> queue;
// The key whose WM_KEYDOWN came last, for telling which characters it typed itself.
int lastKey = 0;
unsigned lastModifiers = 0;
// A high surrogate waiting for its other half.
wchar_t pendingHigh = 0;

unsigned HeldModifiers() {
    unsigned held = 0;
    if (GetKeyState(VK_SHIFT) < 0) held |= SHIFT_HELD;
    if (GetKeyState(VK_CONTROL) < 0) held |= CTRL_HELD;
    if (GetKeyState(VK_MENU) < 0) held |= ALT_HELD;
    return held;
}

// A pointer message of `w`: told to the program's window under the pointer, in its framebuffer;
// outside every window only a release is told, with no window, so that a drag can end.
void Pointer(NativeWindow& w, Input kind, WPARAM wParam, LPARAM lParam) {
    POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(w.handle, &screen);
    InputEvent event;
    event.kind = kind;
    event.buttons = (wParam & MK_LBUTTON) ? LEFT_BUTTON_HELD : 0;
    event.modifiers = HeldModifiers();
    event.timeMs = Milliseconds();
    NativeWindow* under = WindowAt(screen, &event.x, &event.y);
    if (under == nullptr && kind != Input::ButtonUp) return;
    event.window = under != nullptr ? under->id : 0;
    Enqueue(event);
}

void Key(Input kind, WPARAM wParam, LPARAM lParam) {
    InputEvent event;
    event.kind = kind;
    event.vk = static_cast<int>(wParam);
    event.modifiers = HeldModifiers();
    event.repeat = kind == Input::KeyDown && (lParam & (1 << 30)) != 0;
    event.timeMs = Milliseconds();
    if (kind == Input::KeyDown) {
        lastKey = event.vk;
        lastModifiers = event.modifiers;
    }
    Enqueue(event);
}

void Typed(WPARAM wParam) {
    wchar_t unit = static_cast<wchar_t>(wParam);
    char32_t typed = unit;
    if (unit >= 0xD800 && unit < 0xDC00) {
        pendingHigh = unit;
        return;
    }
    if (unit >= 0xDC00 && unit < 0xE000) {
        if (pendingHigh == 0) return;
        typed = 0x10000 + ((static_cast<char32_t>(pendingHigh) - 0xD800) << 10) + (unit - 0xDC00);
    }
    pendingHigh = 0;
    if (KeyTypesItself(lastKey, lastModifiers, typed)) return;
    uint8_t byte = platform::Windows1252FromCodePoint(typed);
    if (byte == 0) return;  // a character the program's code page lacks
    InputEvent event;
    event.kind = Input::Text;
    event.ch = static_cast<char>(byte);
    event.modifiers = HeldModifiers();
    event.timeMs = Milliseconds();
    Enqueue(event);
}

// Runs every message waiting for the program's thread; the window procedures queue the input.
void RunWaitingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool Take(InputEvent* event) {
    if (queue.empty()) return false;
    *event = queue.front();
    queue.pop_front();
    return true;
}

}  // namespace

bool KeyTypesItself(int vk, unsigned modifiers, char32_t typed) {
    if (typed < 0x20 || typed == 0x7F) return true;
    if (modifiers & CTRL_HELD) return (modifiers & ALT_HELD) == 0;  // AltGr types what it types
    if (vk >= 'A' && vk <= 'Z')
        return typed == static_cast<char32_t>(vk) || typed == static_cast<char32_t>(vk - 'A' + 'a');
    if (vk >= '0' && vk <= '9')
        return !(modifiers & SHIFT_HELD) && typed == static_cast<char32_t>(vk);
    if (vk == VK_SPACE) return typed == U' ';
    return false;
}

bool TakeInputMessage(NativeWindow& w, UINT message, WPARAM wParam, LPARAM lParam,
                      LRESULT* result) {
    *result = 0;
    switch (message) {
    case WM_MOUSEMOVE: Pointer(w, Input::MouseMove, wParam, lParam); return true;
    case WM_LBUTTONDOWN:
        // The releases and moves of a drag come to this window wherever the pointer goes.
        SetCapture(w.handle);
        Pointer(w, Input::ButtonDown, wParam, lParam);
        return true;
    case WM_LBUTTONUP:
        if (GetCapture() == w.handle) ReleaseCapture();
        Pointer(w, Input::ButtonUp, wParam, lParam);
        return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: Key(Input::KeyDown, wParam, lParam); return true;
    case WM_KEYUP:
    case WM_SYSKEYUP: Key(Input::KeyUp, wParam, lParam); return true;
    case WM_CHAR: Typed(wParam); return true;
    // The program has its own menus and keyboard interface: Alt and F10 open no system menu.
    case WM_SYSCHAR: return true;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_KEYMENU) return true;
        return false;
    case WM_SETCURSOR:
        if (LOWORD(lParam) != HTCLIENT) return false;
        PutPointerShape();
        *result = TRUE;
        return true;
    default: return false;
    }
}

void Enqueue(const InputEvent& event) {
    queue.push_back(event);
}

void ForgetInputOf(int id) {
    queue.erase(std::remove_if(queue.begin(), queue.end(),
                               [id](const InputEvent& e) { return e.window == id; }),
                queue.end());
}

void ForgetAllInput() {
    queue.clear();
}

bool TakeInput(InputEvent* event, bool wait) {
    for (;;) {
        RunWaitingMessages();
        if (Take(event)) return true;
        if (!wait) return false;
        MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

bool TakeInputUntil(InputEvent* event, uint32_t deadline) {
    for (;;) {
        RunWaitingMessages();
        if (Take(event)) return true;
        int32_t remaining = static_cast<int32_t>(deadline - Milliseconds());
        if (remaining <= 0) return false;
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(remaining), QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
    }
}

}  // namespace host::win32
