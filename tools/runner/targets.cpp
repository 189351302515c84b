// targets.cpp: finding the places the runner's commands act on, from the window manager's records.
#include "tools/runner/targets.h"

#include "platform/common/resources.h"
#include "platform/host/headless/headless.h"
#include "platform/user/menu.h"
#include "platform/user/menu_layout.h"
#include "platform/user/scrollbar.h"
#include "platform/user/window_internal.h"

namespace runner {

namespace {

user::Window* MainRecord() {
    for (HWND hwnd : user::TopLevelWindows()) {
        user::Window* w = user::WindowFromHandle(hwnd);
        if (w && w->windowClass && platform::NamesEqual(w->windowClass->name.c_str(), "MainClass")) return w;
    }
    return nullptr;
}

bool Shown(const user::Window& w) { return (w.style & WS_VISIBLE) != 0 && w.surface != 0; }

user::Window* TopRecord() {
    std::vector<HWND> windows = user::TopLevelWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        user::Window* w = user::WindowFromHandle(*it);
        if (w && Shown(*w)) return w;
    }
    return nullptr;
}

RECT FrameOnScreen(const user::Window& w) {
    return RECT{w.rect.left + w.frameRect.left, w.rect.top + w.frameRect.top, w.rect.left + w.frameRect.right,
                w.rect.top + w.frameRect.bottom};
}

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

POINT WindowToScreen(const user::Window& w, POINT p) {
    POINT origin = user::WindowOriginOnScreen(w);
    return POINT{origin.x + p.x, origin.y + p.y};
}

bool SameText(const std::string& a, const std::string& b) { return platform::NamesEqual(a.c_str(), b.c_str()); }

RECT ScrollBarRect(const user::Window& main) {
    user::FrameLayout layout =
        user::ComputeLayout(main, main.rect.right - main.rect.left, main.rect.bottom - main.rect.top);
    return layout.vscroll;
}

}  // namespace

Target WindowAtScreenPoint(POINT screen) {
    std::vector<HWND> windows = user::TopLevelWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        user::Window* w = user::WindowFromHandle(*it);
        if (!w || !Shown(*w)) continue;
        RECT frame = FrameOnScreen(*w);
        if (screen.x >= frame.left && screen.x < frame.right && screen.y >= frame.top && screen.y < frame.bottom)
            return Target{w->surface, screen.x - frame.left, screen.y - frame.top};
    }
    return Target{};
}

POINT ClientToScreen(int x, int y) {
    user::Window* main = MainRecord();
    if (!main) return POINT{x, y};
    POINT origin = user::ClientOriginOnScreen(*main);
    return POINT{origin.x + x, origin.y + y};
}

host::SurfaceId MainSurface() {
    user::Window* main = MainRecord();
    return main ? main->surface : 0;
}

host::SurfaceId TopSurface() {
    user::Window* top = TopRecord();
    return top ? top->surface : 0;
}

bool ModalOnTop() {
    user::Window* main = MainRecord();
    user::Window* top = TopRecord();
    return top && top != main && (!main || (main->style & WS_DISABLED) != 0);
}

bool ControlCentre(int id, POINT* screen, std::string* error) {
    user::Window* top = TopRecord();
    if (!top) {
        *error = "there is no window";
        return false;
    }
    for (HWND child : top->children) {
        user::Window* c = user::WindowFromHandle(child);
        if (!c || c->id != id || (c->style & WS_VISIBLE) == 0) continue;
        POINT origin = user::ClientOriginOnScreen(*top);
        POINT centre = Centre(c->rect);
        *screen = POINT{origin.x + centre.x, origin.y + centre.y};
        return true;
    }
    *error = "no control with id " + std::to_string(id) + " in the top-most window";
    return false;
}

bool ScrollPoint(ScrollPart part, POINT* screen, std::string* error) {
    user::Window* main = MainRecord();
    if (!main || !user::HasVScroll(*main)) {
        *error = "the main window has no scroll bar";
        return false;
    }
    RECT bar = ScrollBarRect(*main);
    user::BarGeometry g = user::ComputeBarGeometry(bar, main->vscroll, main->vscroll.pos);
    POINT p{};
    switch (part) {
    case ScrollPart::UpArrow:
        p = Centre(g.upArrow);
        break;
    case ScrollPart::DownArrow:
        p = Centre(g.downArrow);
        break;
    case ScrollPart::Thumb:
        if (g.thumb.bottom <= g.thumb.top) {
            *error = "the scroll bar has no thumb";
            return false;
        }
        p = Centre(g.thumb);
        break;
    case ScrollPart::ShaftAbove:
    case ScrollPart::ShaftBelow: {
        int top = part == ScrollPart::ShaftAbove ? g.upArrow.bottom : g.thumb.bottom;
        int bottom = part == ScrollPart::ShaftAbove ? g.thumb.top : g.downArrow.top;
        if (bottom <= top) {
            *error = part == ScrollPart::ShaftAbove ? "there is no shaft above the thumb"
                                                    : "there is no shaft below the thumb";
            return false;
        }
        p = POINT{(bar.left + bar.right) / 2, (top + bottom) / 2};
        break;
    }
    }
    *screen = WindowToScreen(*main, p);
    return true;
}

bool ThumbPointFor(int position, POINT* screen, std::string* error) {
    user::Window* main = MainRecord();
    if (!main || !user::HasVScroll(*main)) {
        *error = "the main window has no scroll bar";
        return false;
    }
    if (position < main->vscroll.min || position > main->vscroll.max) {
        *error = "thumb position " + std::to_string(position) + " is outside the range " +
                 std::to_string(main->vscroll.min) + ".." + std::to_string(main->vscroll.max);
        return false;
    }
    user::BarGeometry g = user::ComputeBarGeometry(ScrollBarRect(*main), main->vscroll, position);
    if (g.thumb.bottom <= g.thumb.top) {
        *error = "the scroll bar has no thumb";
        return false;
    }
    *screen = WindowToScreen(*main, Centre(g.thumb));
    return true;
}

bool MenuBarItemPoint(const std::string& title, POINT* screen, std::string* error) {
    user::Window* main = MainRecord();
    user::Menu* menu = main ? user::MenuFromHandle(main->menu) : nullptr;
    if (!menu) {
        *error = "the main window has no menu";
        return false;
    }
    std::vector<RECT> rects = user::MenuBarItemRects(*main);
    for (size_t i = 0; i < menu->items.size() && i < rects.size(); ++i)
        if (SameText(user::PlainMenuText(menu->items[i].text), title)) {
            *screen = WindowToScreen(*main, Centre(rects[i]));
            return true;
        }
    *error = "no menu '" + title + "' on the menu bar";
    return false;
}

bool MenuPopupItemPoint(const std::string& item, POINT* screen, std::string* error) {
    std::vector<HWND> windows = user::TopLevelWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        HMENU popupMenu = user::PopupMenuOf(*it);
        user::Menu* menu = user::MenuFromHandle(popupMenu);
        user::Window* w = user::WindowFromHandle(*it);
        if (!menu || !w) continue;
        user::PopupLayout layout = user::LayoutPopup(popupMenu);
        for (size_t i = 0; i < menu->items.size() && i < layout.items.size(); ++i)
            if (!menu->items[i].separator() && SameText(user::PlainMenuText(menu->items[i].text), item)) {
                *screen = WindowToScreen(*w, Centre(layout.items[i]));
                return true;
            }
        *error = "no item '" + item + "' in the open menu";
        return false;
    }
    *error = "no menu is open";
    return false;
}

bool MenuOpen() { return user::MenuLoopActive(); }

void FrameSizeForClient(int width, int height, int* frameWidth, int* frameHeight) {
    user::Window* main = MainRecord();
    if (!main) {
        *frameWidth = width;
        *frameHeight = height;
        return;
    }
    int clientWidth = main->client.right - main->client.left;
    int clientHeight = main->client.bottom - main->client.top;
    *frameWidth = width + (main->frameRect.right - main->frameRect.left) - clientWidth;
    *frameHeight = height + (main->frameRect.bottom - main->frameRect.top) - clientHeight;
}

bool ShootMainClient(const std::string& path, std::string* error) {
    user::Window* main = MainRecord();
    if (!main) {
        *error = "there is no main window";
        return false;
    }
    POINT origin = user::ClientOriginInFrame(*main);
    RECT client{origin.x, origin.y, origin.x + main->client.right - main->client.left,
                origin.y + main->client.bottom - main->client.top};
    return host::headless::WritePng(main->surface, &client, path, error);
}

}  // namespace runner
