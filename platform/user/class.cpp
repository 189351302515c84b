// class.cpp: window classes: RegisterClass, the built-in classes, and look-up by name.
#include <memory>
#include <vector>

#include "platform/common/resources.h"
#include "platform/user/window_internal.h"

namespace user {
namespace {

// The list is built on first use, so it does not depend on the order in which static objects
// start. Holding the classes by unique_ptr keeps their addresses fixed while the vector grows, so
// a pointer from FindClass survives later registrations.
std::vector<std::unique_ptr<WindowClass>>& Classes() {
    static std::vector<std::unique_ptr<WindowClass>> classes;
    return classes;
}

WindowClass* Lookup(LPCSTR name) {
    // An integer resource name is not a readable string, so it must be turned away before
    // NamesEqual.
    if (name == nullptr || IS_INTRESOURCE(name)) return nullptr;
    for (auto& c : Classes())
        if (platform::NamesEqual(c->name.c_str(), name)) return c.get();
    return nullptr;
}

void EnsureBuiltins() {
    static bool registering = false;
    static bool done = false;
    // The registering flag lets a look-up made during registration return at once instead of
    // starting it again.
    if (done || registering) return;
    registering = true;
    RegisterBuiltinClasses();
    registering = false;
    done = true;
}

bool Add(const WNDCLASS& wc, bool builtin, const char* kind, bool keepsSurfaces) {
    if (wc.lpszClassName == nullptr || IS_INTRESOURCE(wc.lpszClassName) ||
        wc.lpfnWndProc == nullptr)
        return false;
    if (Lookup(wc.lpszClassName)) return false;
    auto c = std::make_unique<WindowClass>();
    c->name = wc.lpszClassName;
    c->style = wc.style;
    c->proc = wc.lpfnWndProc;
    c->instance = wc.hInstance;
    c->icon = wc.hIcon;
    c->cursor = wc.hCursor;
    c->background = wc.hbrBackground;
    c->menuName = wc.lpszMenuName;
    if (wc.lpszMenuName != nullptr && !IS_INTRESOURCE(wc.lpszMenuName)) {
        c->menuNameText = wc.lpszMenuName;
        c->menuName = nullptr;  // the copy in menuNameText is used: the caller's string may go
    }
    c->windowExtra = wc.cbWndExtra;
    c->builtin = builtin;
    c->kind = kind ? kind : c->name;
    c->keepsSurfaces = keepsSurfaces;
    Classes().push_back(std::move(c));
    return true;
}

}  // namespace

const WindowClass* FindClass(LPCSTR name) {
    EnsureBuiltins();
    return Lookup(name);
}

bool RegisterBuiltinClass(const WNDCLASS& wndClass, const char* kind, bool keepsSurfaces) {
    return Add(wndClass, true, kind, keepsSurfaces);
}

}  // namespace user

BOOL RegisterClass(const WNDCLASS* wndClass) {
    if (wndClass == nullptr) return FALSE;
    user::FindClass("");  // the built-in classes come first, so the program cannot take their names
    return user::Add(*wndClass, false, nullptr, false) ? TRUE : FALSE;
}
