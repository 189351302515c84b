// inspect.cpp: the window tree, pointing aids, client pixels, resource counts and the fault and
// settings hooks, for code outside the stand-in.
#include "platform/inspect.h"

#include "platform/common/resources.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/kernel/kernel_internal.h"
#include "platform/user/cursor.h"
#include "platform/user/menu.h"
#include "platform/user/menu_layout.h"
#include "platform/user/scrollbar.h"
#include "platform/user/window_internal.h"
#include "platform/user/window_tree.h"

namespace inspect {
namespace {

using namespace user;

// The low four bits of a button's style hold one type number, not separate flags, so they are
// compared as a whole.
constexpr DWORD BUTTON_TYPE_MASK = 0x000F;

// Copies a menu with its submenus, recursively. The entries keep the menu's order, so an index
// here is also an index into the menu and its layout; a handle that names no menu gives an empty
// list.
std::vector<MenuItemInfo> MenuItems(HMENU menu) {
    std::vector<MenuItemInfo> out;
    Menu* m = MenuFromHandle(menu);
    if (!m) return out;
    for (const MenuItem& item : m->items) {
        MenuItemInfo info;
        info.text = item.text;
        info.id = static_cast<int>(item.id);
        info.greyed = (item.flags & MF_GRAYED) != 0;
        info.checked = (item.flags & MF_CHECKED) != 0;
        info.separator = item.separator();
        info.popup = item.popup != 0;
        if (item.popup) info.items = MenuItems(item.popup);
        out.push_back(info);
    }
    return out;
}

ChildInfo Child(const Window& c) {
    ChildInfo info;
    info.hwnd = c.handle;
    info.className = c.windowClass ? c.windowClass->kind : "";
    info.id = c.id;
    info.text = c.text;
    // A child counts as visible by IsWindowVisible, which also looks at its ancestors, while
    // `enabled` reflects the child's own style bit alone.
    info.visible = IsWindowVisible(c.handle) != FALSE;
    info.enabled = !(c.style & WS_DISABLED);
    info.rect = c.rect;
    info.focus = FocusWindow() == c.handle;
    DWORD type = c.style & BUTTON_TYPE_MASK;
    if (info.className == "BUTTON" && (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX)) {
        info.isCheckBox = true;
        // The check state and the selection are asked for by message, so they come from the
        // control's current window procedure, including one put in by ReplaceWindowProcedure.
        info.checked = SendMessage(c.handle, BM_GETCHECK, 0, 0) != 0;
    }
    if (info.className == "EDIT") {
        info.isEdit = true;
        LRESULT sel = SendMessage(c.handle, EM_GETSEL, 0, 0);
        // EM_GETSEL packs both ends into one value, the start in the low word and the end in the
        // high word, so each is read as 16 bits.
        info.selectionStart = LOWORD(sel);
        info.selectionEnd = HIWORD(sel);
    }
    return info;
}

// An open pop-up window's items, each with its rectangle on the screen.
std::vector<MenuItemInfo> PopupItems(const Window& popup) {
    HMENU menu = user::PopupMenuOf(popup.handle);
    std::vector<MenuItemInfo> items = MenuItems(menu);
    user::PopupLayout layout = user::LayoutPopup(menu);
    POINT o = user::WindowOriginOnScreen(popup);
    // Items and layout rectangles are paired by index, and the shorter list sets the limit. The
    // rectangles count from the pop-up window's own corner, so its screen origin is added to each.
    for (size_t i = 0; i < items.size() && i < layout.items.size(); ++i) {
        const RECT& r = layout.items[i];
        items[i].screen = RECT{o.x + r.left, o.y + r.top, o.x + r.right, o.y + r.bottom};
    }
    return items;
}

RECT BarRect(const Window& w) {
    return user::ComputeLayout(w, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top).vscroll;
}

POINT Centre(const Window& w, const RECT& r) {
    POINT o = WindowOriginOnScreen(w);
    // Rounds down to a whole pixel: edges 10 and 21 give an offset of 15 from the window's origin.
    return POINT{o.x + (r.left + r.right) / 2, o.y + (r.top + r.bottom) / 2};
}

}  // namespace

std::vector<WindowInfo> Windows() {
    std::vector<WindowInfo> out;
    for (HWND h : TopLevelWindows()) {
        Window* w = WindowFromHandle(h);
        if (!w) continue;
        WindowInfo info;
        info.hwnd = h;
        info.className = w->windowClass ? w->windowClass->kind : "";
        info.title = w->text;
        // Visible and enabled are read from the window's own style bits. A minimized window can
        // therefore still be reported as visible, with `minimized` telling the difference.
        info.visible = (w->style & WS_VISIBLE) != 0;
        info.enabled = !(w->style & WS_DISABLED);
        info.minimized = w->minimized;
        GetWindowRect(h, &info.rect);
        RECT client;
        GetClientRect(h, &client);
        // A client rectangle starts at 0,0, so its right and bottom edges are the width and
        // height.
        info.clientWidth = client.right;
        info.clientHeight = client.bottom;
        info.cursor = CursorName();
        info.hasVScroll = HasVScroll(*w);
        info.vscroll = ScrollInfo{w->vscroll.min, w->vscroll.max, w->vscroll.pos};
        info.hasMenu = w->menu != 0;
        info.menu = MenuItems(w->menu);
        for (HWND c : w->children)
            if (Window* cw = WindowFromHandle(c)) info.children.push_back(Child(*cw));
        info.surface = w->surface;
        info.focus = user::FocusWindow() == h;
        // Only an open pop-up menu window has a pop-up menu, so the items and highlight keep their
        // defaults for other windows.
        if (user::PopupMenuOf(h) != 0) {
            info.popupItems = PopupItems(*w);
            info.popupHighlight = user::PopupHighlight(h);
        }
        out.push_back(info);
    }
    return out;
}

ResourceCounts Resources() {
    ResourceCounts r;
    r.bitmaps = gdi::LiveBitmaps();
    r.dcs = gdi::LiveDCs();
    r.brushes = gdi::LiveBrushes();
    r.globalBlocks = kernel::LiveGlobalBlocks();
    r.openFiles = kernel::OpenFileHandles();
    r.menus = user::LiveMenus();
    r.windows = static_cast<int>(user::AllWindows().size());
    return r;
}

bool ClientToScreenPoint(HWND hwnd, POINT client, POINT* screen) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || !screen) return false;
    POINT o = ClientOriginOnScreen(*w);
    *screen = POINT{o.x + client.x, o.y + client.y};
    return true;
}

// Gives the screen position of the frame image's pixel 0,0, which is what turns a screen point
// into surface coordinates. Child windows are refused because they are drawn into their top-level
// window's image.
bool FrameOriginOnScreen(HWND top, POINT* screen) {
    Window* w = WindowFromHandle(top);
    if (!w || !IsTopLevel(*w) || !screen) return false;
    *screen = POINT{w->rect.left + w->frameRect.left, w->rect.top + w->frameRect.top};
    return true;
}

bool SurfaceAt(POINT screen, host::SurfaceId* surface, POINT* inFrame) {
    std::vector<HWND> z = TopLevelWindows();
    for (auto it = z.rbegin(); it != z.rend(); ++it) {
        Window* w = WindowFromHandle(*it);
        if (!w || !w->frame || !w->surface || !(w->style & WS_VISIBLE)) continue;
        int x = screen.x - (w->rect.left + w->frameRect.left),
            y = screen.y - (w->rect.top + w->frameRect.top);
        if (!w->frame->contains(x, y)) continue;
        *surface = w->surface;
        *inFrame = POINT{x, y};
        return true;
    }
    return false;
}

bool MenuItemPoint(HWND owner, int barIndex, int itemIndex, POINT* screen) {
    Window* w = WindowFromHandle(owner);
    Menu* m = w ? MenuFromHandle(w->menu) : nullptr;
    if (!m || barIndex < 0 || barIndex >= static_cast<int>(m->items.size()) || !screen)
        return false;
    std::vector<RECT> bar = MenuBarItemRects(*w);
    if (itemIndex < 0) {
        *screen = Centre(*w, bar[barIndex]);
        return true;
    }
    HMENU popup = m->items[barIndex].popup;
    Menu* p = MenuFromHandle(popup);
    if (!p || itemIndex >= static_cast<int>(p->items.size())) return false;
    PopupLayout l = LayoutPopup(popup);
    POINT origin = PopupOrigin(*w, barIndex, l);
    const RECT& r = l.items[itemIndex];
    *screen = POINT{origin.x + (r.left + r.right) / 2, origin.y + (r.top + r.bottom) / 2};
    return true;
}

bool FindMenuPath(HWND owner, const std::string& barText, const std::string& itemText,
                  int* barIndex, int* itemIndex) {
    Window* w = WindowFromHandle(owner);
    Menu* m = w ? MenuFromHandle(w->menu) : nullptr;
    if (!m) return false;
    for (size_t i = 0; i < m->items.size(); ++i) {
        if (!platform::NamesEqual(PlainMenuText(m->items[i].text).c_str(), barText.c_str()))
            continue;
        *barIndex = static_cast<int>(i);
        *itemIndex = -1;
        if (itemText.empty()) return true;
        Menu* p = MenuFromHandle(m->items[i].popup);
        if (!p) return false;
        for (size_t k = 0; k < p->items.size(); ++k) {
            std::string label = PlainMenuText(p->items[k].text);
            label = label.substr(0, label.find('\t'));
            if (!p->items[k].separator() && platform::NamesEqual(label.c_str(), itemText.c_str())) {
                *itemIndex = static_cast<int>(k);
                return true;
            }
        }
        return false;
    }
    return false;
}

bool ScrollPartPoint(HWND hwnd, ScrollPart part, POINT* screen) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || !HasVScroll(*w) || !screen) return false;
    RECT bar = BarRect(*w);
    if (gdi::RectEmpty(bar)) return false;
    BarGeometry g = ComputeBarGeometry(bar, w->vscroll, w->vscroll.pos);
    RECT r{};
    switch (part) {
    case ScrollPart::UpArrow: r = g.upArrow; break;
    case ScrollPart::DownArrow: r = g.downArrow; break;
    case ScrollPart::Thumb: r = g.thumb; break;
    case ScrollPart::PageUp: r = RECT{bar.left, g.upArrow.bottom, bar.right, g.thumb.top}; break;
    case ScrollPart::PageDown:
        r = RECT{bar.left, g.thumb.bottom, bar.right, g.downArrow.top};
        break;
    }
    if (gdi::RectEmpty(g.thumb) && part != ScrollPart::UpArrow && part != ScrollPart::DownArrow)
        return false;
    if (gdi::RectEmpty(r)) return false;
    *screen = Centre(*w, r);
    return true;
}

// Computes where the thumb would stand at `pos` without scrolling, which gives the target of a
// drag. False when the bar has no room for a thumb.
bool ThumbPointForPosition(HWND hwnd, int pos, POINT* screen) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || !HasVScroll(*w) || !screen) return false;
    BarGeometry g = ComputeBarGeometry(BarRect(*w), w->vscroll, pos);
    if (gdi::RectEmpty(g.thumb)) return false;
    *screen = Centre(*w, g.thumb);
    return true;
}

// Returns the former procedure so that the caller can pass messages on to it and put it back
// later. Null means that the handle names no window.
WNDPROC ReplaceWindowProcedure(HWND hwnd, WNDPROC proc) {
    Window* w = WindowFromHandle(hwnd);
    if (!w) return nullptr;
    WNDPROC old = w->proc;
    w->proc = proc;
    return old;
}

WNDPROC WindowProcedure(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    return w ? w->proc : nullptr;
}

// A handle that no longer names a window counts as ending too, so the answer stays true once
// destruction is complete.
bool WindowEnding(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    return !w || w->destroying;
}

host::SurfaceId SurfaceOf(HWND top) {
    Window* w = WindowFromHandle(top);
    return w && IsTopLevel(*w) ? w->surface : 0;
}

bool ClassRegistered(const char* name) {
    return user::FindClass(name) != nullptr;
}

bool MenuLoopActive() {
    return user::MenuLoopActive();
}

bool ClientOriginInFrame(HWND hwnd, POINT* origin) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || !origin) return false;
    *origin = user::ClientOriginInFrame(*w);
    return true;
}

// Reads the top-level window's image, so the result is what was last drawn there, by whichever
// window drew it. Colours are masked to 24 bits, so 0xFFFFFFFF can only mean that there is no such
// pixel.
uint32_t ClientPixel(HWND hwnd, int x, int y) {
    Window* w = WindowFromHandle(hwnd);
    Window* top = w ? user::TopLevelOf(w) : nullptr;
    if (!top || !top->frame) return 0xFFFFFFFF;
    POINT o = user::ClientOriginInFrame(*w);
    if (!top->frame->contains(o.x + x, o.y + y)) return 0xFFFFFFFF;
    return top->frame->at(o.x + x, o.y + y) & 0xFFFFFF;
}

bool ClientPixels(HWND hwnd, gdi::Surface* pixels) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || !pixels) return false;
    Window* top = TopLevelOf(w);
    RECT client;
    GetClientRect(hwnd, &client);
    *pixels = gdi::Surface(client.right, client.bottom, 0xFFFFFFFF);
    if (!top->frame) return true;
    POINT o = user::ClientOriginInFrame(*w);
    for (int y = 0; y < pixels->height; ++y)
        for (int x = 0; x < pixels->width; ++x)
            if (top->frame->contains(o.x + x, o.y + y))
                pixels->at(x, y) = top->frame->at(o.x + x, o.y + y) & 0xFFFFFF;
    return true;
}

std::vector<RECT> UpdateRects(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    if (!w) return {};
    return std::vector<RECT>(w->update.Rects().begin(), w->update.Rects().end());
}

void FailBitmapLoad(const char* name) {
    gdi::FailBitmapLoad(name);
}
void FailGlobalAllocAfter(int successes) {
    kernel::FailGlobalAllocAfter(successes);
}
void SetFreeSpaceAnswer(DWORD bytes) {
    kernel::SetFreeSpaceAnswer(bytes);
}
void SetProfileDirectory(const char* path) {
    kernel::SetProfileDirectory(path);
}
void SetDataDirectory(const char* path) {
    kernel::SetDataDirectory(path);
}

}  // namespace inspect
