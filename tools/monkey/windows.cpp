// windows.cpp: reading the window manager's records for the monkey.
#include "tools/monkey/windows.h"

#include "platform/common/resources.h"
#include "platform/user/menu.h"
#include "platform/user/menu_layout.h"

namespace monkey {

namespace {

bool Shown(const user::Window& w) { return (w.style & WS_VISIBLE) != 0 && w.surface != 0; }

bool ClassIs(const user::Window& w, const char* name) {
    return w.windowClass && platform::NamesEqual(w.windowClass->name.c_str(), name);
}

// The top-most top-level window that shows a pop-up menu, 0 when none.
HWND TopPopup() {
    std::vector<HWND> windows = user::TopLevelWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (user::PopupMenuOf(*it) != 0) return *it;
    return 0;
}

}  // namespace

user::Window* MainWindowRecord() {
    for (HWND hwnd : user::TopLevelWindows()) {
        user::Window* w = user::WindowFromHandle(hwnd);
        if (w && ClassIs(*w, "MainClass")) return w;
    }
    return nullptr;
}

user::Window* TopWindowRecord() {
    std::vector<HWND> windows = user::TopLevelWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        user::Window* w = user::WindowFromHandle(*it);
        if (w && Shown(*w)) return w;
    }
    return nullptr;
}

std::string KindOf(const user::Window& w) {
    if (!w.windowClass) return "";
    return w.windowClass->kind.empty() ? w.windowClass->name : w.windowClass->kind;
}

std::vector<const user::Window*> Controls(const user::Window& w, const char* className) {
    std::vector<const user::Window*> out;
    for (HWND child : w.children) {
        const user::Window* c = user::WindowFromHandle(child);
        if (c && (c->style & WS_VISIBLE) != 0 && ClassIs(*c, className)) out.push_back(c);
    }
    return out;
}

std::string MessageBoxText(const user::Window& w) {
    if (KindOf(w) != "messagebox") return "";
    std::vector<const user::Window*> labels = Controls(w, "STATIC");
    return labels.empty() ? "" : labels.front()->text;
}

std::vector<PopupItem> OpenPopupItems() {
    std::vector<PopupItem> items;
    HWND popup = TopPopup();
    user::Window* w = user::WindowFromHandle(popup);
    user::Menu* menu = user::MenuFromHandle(user::PopupMenuOf(popup));
    if (!w || !menu) return items;
    user::PopupLayout layout = user::LayoutPopup(user::PopupMenuOf(popup));
    POINT origin = user::WindowOriginOnScreen(*w);
    for (size_t i = 0; i < menu->items.size() && i < layout.items.size(); ++i) {
        const RECT& r = layout.items[i];
        PopupItem item;
        item.screen = RECT{origin.x + r.left, origin.y + r.top, origin.x + r.right, origin.y + r.bottom};
        item.command = menu->items[i].id;
        item.separator = menu->items[i].separator();
        items.push_back(item);
    }
    return items;
}

UINT HighlightedPopupCommand() {
    HWND popup = TopPopup();
    user::Menu* menu = user::MenuFromHandle(user::PopupMenuOf(popup));
    int index = popup ? user::PopupHighlight(popup) : -1;
    if (!menu || index < 0 || static_cast<size_t>(index) >= menu->items.size()) return 0;
    return menu->items[static_cast<size_t>(index)].id;
}

}  // namespace monkey
