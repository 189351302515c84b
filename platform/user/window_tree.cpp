// window_tree.cpp: the live windows by handle, the top-level z-order, and window coordinates.
#include "platform/user/window_tree.h"

#include <algorithm>
#include <map>

namespace user {
namespace {

// Window handles start well clear of 0 and are handed out round the whole range before one is
// used again, so a stale handle is unlikely to name a new window.
constexpr int FIRST_WINDOW_HANDLE = 0x0100;
constexpr int LAST_WINDOW_HANDLE = 0xFFFE;  // 0xFFFF means every top-level window to PostMessage

// The map owns the window records, while the z-order holds bare handles, so the two are kept in
// step by separate calls.
struct Tree {
    std::map<HWND, std::unique_ptr<Window>> windows;
    std::vector<HWND> zOrder;  // top-level windows, bottom first
    // One below the first handle, because AddWindow steps before it tests; the first window gets
    // 0x0100.
    int next = FIRST_WINDOW_HANDLE - 1;
};

Tree& TheTree() {
    static Tree tree;
    return tree;
}

}  // namespace

// Takes ownership of the record and writes the new handle into it. The capacity test (65279
// handles) must come before the search, which would never end with every handle taken.
HWND AddWindow(std::unique_ptr<Window> window) {
    Tree& t = TheTree();
    constexpr size_t capacity = LAST_WINDOW_HANDLE - FIRST_WINDOW_HANDLE + 1;
    if (t.windows.size() >= capacity) return 0;
    do {
        t.next = t.next >= LAST_WINDOW_HANDLE ? FIRST_WINDOW_HANDLE : t.next + 1;
    } while (t.windows.count(static_cast<HWND>(t.next)) != 0);
    HWND h = static_cast<HWND>(t.next);
    window->handle = h;
    t.windows.emplace(h, std::move(window));
    return h;
}

void RemoveWindow(HWND hwnd) {
    TheTree().windows.erase(hwnd);
}

void AddTopLevel(HWND hwnd) {
    TheTree().zOrder.push_back(hwnd);
}

void RemoveTopLevel(HWND hwnd) {
    auto& z = TheTree().zOrder;
    z.erase(std::remove(z.begin(), z.end(), hwnd), z.end());
}

std::vector<HWND> AllWindows() {
    std::vector<HWND> out;
    for (const auto& [h, w] : TheTree().windows)
        out.push_back(h);
    return out;
}

Window* WindowFromHandle(HWND hwnd) {
    if (hwnd == 0) return nullptr;
    auto& windows = TheTree().windows;
    auto it = windows.find(hwnd);
    return it == windows.end() ? nullptr : it->second.get();
}

bool IsTopLevel(const Window& w) {
    return w.parent == 0;
}

Window* TopLevelOf(Window* w) {
    while (w && w->parent)
        w = WindowFromHandle(w->parent);
    return w;
}

bool IsSelfOrAncestor(HWND ancestor, const Window& w) {
    for (const Window* p = &w; p; p = WindowFromHandle(p->parent))
        if (p->handle == ancestor) return true;
    return false;
}

std::vector<HWND> TopLevelWindows() {
    return TheTree().zOrder;
}

void BringToTop(HWND hwnd) {
    auto& z = TheTree().zOrder;
    if (std::find(z.begin(), z.end(), hwnd) == z.end()) return;
    RemoveTopLevel(hwnd);
    z.push_back(hwnd);
    // The windows it owns stay above it, in their order.
    std::vector<HWND> owned;
    for (HWND h : z)
        if (Window* w = WindowFromHandle(h); w && h != hwnd && w->owner == hwnd) owned.push_back(h);
    for (HWND h : owned)
        BringToTop(h);
}

POINT ClientOriginInFrame(const Window& w) {
    if (IsTopLevel(w))
        return POINT{w.client.left - w.frameRect.left, w.client.top - w.frameRect.top};
    const Window* parent = WindowFromHandle(w.parent);
    POINT p = parent ? ClientOriginInFrame(*parent) : POINT{0, 0};
    return POINT{p.x + w.rect.left + w.client.left, p.y + w.rect.top + w.client.top};
}

POINT ClientOriginOnScreen(const Window& w) {
    if (IsTopLevel(w)) return POINT{w.rect.left + w.client.left, w.rect.top + w.client.top};
    const Window* parent = WindowFromHandle(w.parent);
    POINT p = parent ? ClientOriginOnScreen(*parent) : POINT{0, 0};
    return POINT{p.x + w.rect.left + w.client.left, p.y + w.rect.top + w.client.top};
}

// Adds the parent's client origin but not this window's own client offset, unlike
// ClientOriginOnScreen.
POINT WindowOriginOnScreen(const Window& w) {
    if (IsTopLevel(w)) return POINT{w.rect.left, w.rect.top};
    const Window* parent = WindowFromHandle(w.parent);
    POINT p = parent ? ClientOriginOnScreen(*parent) : POINT{0, 0};
    return POINT{p.x + w.rect.left, p.y + w.rect.top};
}

RECT WindowRectInFrame(const Window& w) {
    int width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
    if (IsTopLevel(w))
        return RECT{-w.frameRect.left, -w.frameRect.top, width - w.frameRect.left,
                    height - w.frameRect.top};
    const Window* parent = WindowFromHandle(w.parent);
    POINT p = parent ? ClientOriginInFrame(*parent) : POINT{0, 0};
    return RECT{p.x + w.rect.left, p.y + w.rect.top, p.x + w.rect.right, p.y + w.rect.bottom};
}

namespace {

// A rectangle in the window's own coordinates, moved to frame coordinates.
RECT OwnToFrame(const Window& w, const RECT& r) {
    RECT wr = WindowRectInFrame(w);
    return RECT{r.left + wr.left, r.top + wr.top, r.right + wr.left, r.bottom + wr.top};
}

// What the ancestors of `w` leave visible: the framebuffer cut to each ancestor's client area.
gdi::Region AncestorClip(const Window& w) {
    const Window* top = &w;
    while (top->parent)
        top = WindowFromHandle(top->parent);
    if (!top->frame || !IsWindowVisible(w.handle)) return gdi::Region();
    gdi::Region clip(RECT{0, 0, top->frame->width, top->frame->height});
    for (const Window* p = WindowFromHandle(w.parent); p; p = WindowFromHandle(p->parent)) {
        if (p->minimized) return gdi::Region();
        clip.Intersect(OwnToFrame(*p, p->client));
    }
    return clip;
}

void ExcludeChildren(const Window& w, gdi::Region& region) {
    if (!(w.style & WS_CLIPCHILDREN)) return;
    for (HWND h : w.children)
        if (const Window* c = WindowFromHandle(h); c && (c->style & WS_VISIBLE))
            region.Subtract(WindowRectInFrame(*c));
}

}  // namespace

gdi::Region VisibleClientRegion(const Window& w) {
    gdi::Region region = AncestorClip(w);
    if (w.minimized) return gdi::Region();
    region.Intersect(OwnToFrame(w, w.client));
    ExcludeChildren(w, region);
    return region;
}

gdi::Region VisibleWindowRegion(const Window& w) {
    gdi::Region region = AncestorClip(w);
    int width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
    region.Intersect(OwnToFrame(w, RECT{0, 0, width, height}));
    ExcludeChildren(w, region);
    return region;
}

void MarkDirty(Window& top, const RECT& frameRect) {
    if (!top.frame) return;
    RECT r = gdi::IntersectRects(frameRect, RECT{0, 0, top.frame->width, top.frame->height});
    if (gdi::RectEmpty(r)) return;
    // An empty rectangle is replaced, not merged, or its stale corners would stretch the result.
    if (gdi::RectEmpty(top.dirty)) {
        top.dirty = r;
        return;
    }
    // Keeps one bounding box, which may cover clean pixels: (0,0,10,10) with (20,20,30,30) becomes
    // (0,0,30,30).
    top.dirty = RECT{std::min(top.dirty.left, r.left), std::min(top.dirty.top, r.top),
                     std::max(top.dirty.right, r.right), std::max(top.dirty.bottom, r.bottom)};
}

}  // namespace user
