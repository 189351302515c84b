// surfaces.cpp: the surfaces as windows of one small desktop on the page's canvas: each keeps a
// copy of what was presented, the host draws the frame and caption of framed ones, and a changed
// rectangle is composed bottom to top and copied to the canvas alone.
#include <emscripten.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/host/web/web_host.h"

namespace host::web {

namespace {

// The frame the host draws: a sizing frame round a window of its own, a dialog frame round an
// owned one, and a caption band above, as wide as the stand-in leaves outside the framebuffer.
constexpr int SIZING_FRAME = 4;
constexpr int DIALOG_FRAME = 5;
constexpr int CAPTION_ROWS = 19;

// Pixels as the canvas takes them: bytes R, G, B, A, read as one little-endian word.
constexpr uint32_t Rgba(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16 | 0xFF000000u; }
constexpr uint32_t BLACK = Rgba(0, 0, 0);
constexpr uint32_t WHITE = Rgba(0xFF, 0xFF, 0xFF);
constexpr uint32_t FRAME_GREY = Rgba(0xC0, 0xC0, 0xC0);
constexpr uint32_t ACTIVE_CAPTION = Rgba(0x00, 0x00, 0x80);
constexpr uint32_t DESKTOP = Rgba(0x00, 0x80, 0x80);

uint32_t FromFrame(uint32_t rgb) { return Rgba(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }

struct Window {
    int x = 0, y = 0;  // the framebuffer's top-left corner on the desktop
    SurfaceId owner = 0;
    std::string title;
    bool visible = false;
    gdi::Surface shown;
    std::vector<uint8_t> titleMask;  // coverage 0..255 of the caption's text, caption-sized
    int titleMaskWidth = 0;
};

std::map<SurfaceId, Window> windows;
SurfaceId nextId = 1;
// The surfaces bottom to top: a new one goes on top (a dialog above its owner), and a click raises
// a window of its own with the windows it owns.
std::vector<SurfaceId> stack;

ScreenSize screen{0, 0};
std::vector<uint32_t> desktop;  // screen.width x screen.height, what the canvas shows

// A window has a frame when it is the program's own or an owned one with a caption text; an owned
// window without one (a pop-up menu) draws its own border inside its framebuffer.
bool Framed(const Window& w) { return w.owner == 0 || !w.title.empty(); }
int Inset(const Window& w) { return w.owner == 0 ? SIZING_FRAME : DIALOG_FRAME; }

RECT Outer(const Window& w) {
    if (!Framed(w)) return RECT{w.x, w.y, w.x + w.shown.width, w.y + w.shown.height};
    int inset = Inset(w);
    return RECT{w.x - inset, w.y - inset - CAPTION_ROWS, w.x + w.shown.width + inset,
                w.y + w.shown.height + inset};
}

RECT Intersection(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}
bool IsEmpty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

// The caption's text as a coverage mask, drawn by the page in its own sans-serif font.
EM_JS(void, DrawTitleMask, (const char* title, int width, int height, uint8_t* mask), {
    MorvaineWeb.drawTitleMask(title, width, height, mask);
});

void MakeTitleMask(Window& w) {
    int width = std::max(w.shown.width, 1);
    w.titleMask.assign(static_cast<size_t>(width) * CAPTION_ROWS, 0);
    w.titleMaskWidth = width;
    if (!w.title.empty()) DrawTitleMask(w.title.c_str(), width, CAPTION_ROWS, w.titleMask.data());
}

// The topmost visible framed window has the active caption.
const Window* ActiveWindow() {
    const Window* active = nullptr;
    for (SurfaceId id : stack)
        if (const Window& w = windows.at(id); w.visible && Framed(w)) active = &w;
    return active;
}

void Fill(const RECT& r, const RECT& clip, uint32_t colour) {
    RECT c = Intersection(r, clip);
    for (int y = c.top; y < c.bottom; ++y)
        std::fill_n(&desktop[static_cast<size_t>(y) * screen.width + c.left], c.right - c.left, colour);
}

// A ring one pixel wide along the inside of `r`.
void Ring(const RECT& r, const RECT& clip, uint32_t colour) {
    Fill(RECT{r.left, r.top, r.right, r.top + 1}, clip, colour);
    Fill(RECT{r.left, r.bottom - 1, r.right, r.bottom}, clip, colour);
    Fill(RECT{r.left, r.top, r.left + 1, r.bottom}, clip, colour);
    Fill(RECT{r.right - 1, r.top, r.right, r.bottom}, clip, colour);
}

// The close box at the right end of a framed window's caption: the page has no window manager to
// offer one.
constexpr int CLOSE_BOX_WIDTH = 18;
constexpr int CLOSE_CROSS = 8;  // the cross's width and height
RECT CloseBox(const Window& w) {
    return RECT{w.x + w.shown.width - CLOSE_BOX_WIDTH, w.y - CAPTION_ROWS, w.x + w.shown.width, w.y - 1};
}

void DrawCloseBox(const Window& w, const RECT& clip) {
    RECT box = CloseBox(w);
    Fill(box, clip, FRAME_GREY);
    Fill(RECT{box.left, box.top, box.left + 1, box.bottom}, clip, BLACK);
    // A cross in the middle, two pixels thick.
    int left = box.left + (CLOSE_BOX_WIDTH - CLOSE_CROSS) / 2 + 1;
    int top = box.top + (box.bottom - box.top - CLOSE_CROSS) / 2;
    for (int i = 0; i < CLOSE_CROSS; ++i) {
        Fill(RECT{left + i, top + i, left + i + 2, top + i + 1}, clip, BLACK);
        Fill(RECT{left + CLOSE_CROSS - 1 - i, top + i, left + CLOSE_CROSS + 1 - i, top + i + 1}, clip, BLACK);
    }
}

void DrawCaption(const Window& w, const RECT& clip, bool active) {
    RECT band{w.x, w.y - CAPTION_ROWS, w.x + w.shown.width, w.y - 1};
    uint32_t back = active ? ACTIVE_CAPTION : WHITE;
    uint32_t text = active ? WHITE : BLACK;
    Fill(RECT{band.left, band.bottom, band.right, band.bottom + 1}, clip, BLACK);
    RECT c = Intersection(band, clip);
    for (int y = c.top; y < c.bottom; ++y) {
        uint32_t* row = &desktop[static_cast<size_t>(y) * screen.width];
        const uint8_t* mask = &w.titleMask[static_cast<size_t>(y - band.top) * w.titleMaskWidth];
        for (int x = c.left; x < c.right; ++x) {
            int i = x - band.left;
            row[x] = i < w.titleMaskWidth && mask[i] >= 128 ? text : back;
        }
    }
    DrawCloseBox(w, clip);
}

void DrawFrame(const Window& w, const RECT& clip, bool active) {
    RECT outer = Outer(w);
    RECT inner{w.x, w.y - CAPTION_ROWS, w.x + w.shown.width, w.y + w.shown.height};
    // The frame's ring: black outline, grey between, black again round the caption and the
    // framebuffer; only the parts outside `inner` show.
    Fill(RECT{outer.left, outer.top, outer.right, inner.top}, clip, FRAME_GREY);
    Fill(RECT{outer.left, inner.bottom, outer.right, outer.bottom}, clip, FRAME_GREY);
    Fill(RECT{outer.left, inner.top, inner.left, inner.bottom}, clip, FRAME_GREY);
    Fill(RECT{inner.right, inner.top, outer.right, inner.bottom}, clip, FRAME_GREY);
    Ring(outer, clip, BLACK);
    Ring(RECT{inner.left - 1, inner.top - 1, inner.right + 1, inner.bottom + 1}, clip, BLACK);
    DrawCaption(w, clip, active);
}

void DrawFramebuffer(const Window& w, const RECT& clip) {
    RECT c = Intersection(RECT{w.x, w.y, w.x + w.shown.width, w.y + w.shown.height}, clip);
    for (int y = c.top; y < c.bottom; ++y) {
        uint32_t* row = &desktop[static_cast<size_t>(y) * screen.width];
        const uint32_t* source = &w.shown.at(c.left - w.x, y - w.y);
        for (int x = c.left; x < c.right; ++x) row[x] = FromFrame(*source++);
    }
}

EM_JS(void, ShowDesktopRect, (const uint32_t* pixels, int width, int height, int left, int top, int right, int bottom), {
    MorvaineWeb.show(pixels, width, height, left, top, right - left, bottom - top);
});

// Composes `area` of the desktop from the windows, bottom to top, and copies it to the canvas.
void Compose(const RECT& area) {
    RECT clip = Intersection(area, RECT{0, 0, screen.width, screen.height});
    if (IsEmpty(clip)) return;
    Fill(clip, clip, DESKTOP);
    const Window* active = ActiveWindow();
    for (SurfaceId id : stack) {
        const Window& w = windows.at(id);
        if (!w.visible || IsEmpty(Intersection(Outer(w), clip))) continue;
        if (Framed(w)) DrawFrame(w, clip, &w == active);
        DrawFramebuffer(w, clip);
    }
    ShowDesktopRect(desktop.data(), screen.width, screen.height, clip.left, clip.top, clip.right, clip.bottom);
}

void ComposeWhole() { Compose(RECT{0, 0, screen.width, screen.height}); }

}  // namespace

Window* Find(SurfaceId id) {
    auto it = windows.find(id);
    return it == windows.end() ? nullptr : &it->second;
}

namespace {

// A window's whole area, frame included, redrawn with what is now under and above it.
void Recompose(const Window& w) { Compose(Outer(w)); }

// The page's list of the windows, for its tests and for anyone looking at the page.
EM_JS(void, TellPage, (int id, int x, int y, int width, int height, int visible, int owner, const char* title), {
    MorvaineWeb.windowChanged(id, x, y, width, height, visible, owner, title);
});
EM_JS(void, TellPageGone, (int id), { MorvaineWeb.windowGone(id); });

void Tell(SurfaceId id, const Window& w) {
    TellPage(id, w.x, w.y, w.shown.width, w.shown.height, w.visible, w.owner, w.title.c_str());
}

EM_JS(int, PageScreenWidth, (), { return MorvaineWeb.screenWidth(); });
EM_JS(int, PageScreenHeight, (), { return MorvaineWeb.screenHeight(); });

}  // namespace

ScreenSize Screen() {
    if (screen.width == 0) FollowScreenSize();
    return screen;
}

void FollowScreenSize() {
    ScreenSize now{PageScreenWidth(), PageScreenHeight()};
    if (now.width == screen.width && now.height == screen.height) return;
    screen = now;
    desktop.assign(static_cast<size_t>(screen.width) * screen.height, DESKTOP);
    ComposeWhole();
}

Spot SpotAt(int x, int y) {
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        const Window& w = windows.at(*it);
        if (!w.visible) continue;
        if (x >= w.x && y >= w.y && x < w.x + w.shown.width && y < w.y + w.shown.height)
            return Spot{*it, x - w.x, y - w.y};
        // A click on the frame or caption reaches no window, but neither falls through it.
        RECT outer = Outer(w);
        if (x >= outer.left && y >= outer.top && x < outer.right && y < outer.bottom) {
            RECT box = CloseBox(w);
            bool onClose = Framed(w) && x >= box.left && y >= box.top && x < box.right && y < box.bottom;
            return Spot{0, 0, 0, *it, onClose};
        }
    }
    return Spot{};
}

void Raise(SurfaceId id) {
    // The window of its own that `id` belongs to, and every window owned by it, keep their order.
    const Window* w = Find(id);
    while (w != nullptr && w->owner != 0 && Find(w->owner) != nullptr) {
        id = w->owner;
        w = Find(id);
    }
    if (w == nullptr) return;
    auto ownedBy = [](SurfaceId root, SurfaceId s) {
        for (const Window* v = Find(s); v != nullptr; v = Find(v->owner))
            if (s == root || v->owner == root) return true;
        return false;
    };
    std::vector<SurfaceId> raised;
    std::vector<SurfaceId> rest;
    for (SurfaceId s : stack) (ownedBy(id, s) ? raised : rest).push_back(s);
    rest.insert(rest.end(), raised.begin(), raised.end());
    if (rest == stack) return;
    stack = std::move(rest);
    ComposeWhole();
}

}  // namespace host::web

namespace host {

using web::Find;

SurfaceId CreateSurface(int x, int y, int width, int height, const char* title, SurfaceId owner) {
    web::Screen();
    SurfaceId id = web::nextId++;
    web::Window& w = web::windows[id];
    web::stack.push_back(id);
    w.x = x;
    w.y = y;
    w.owner = owner;
    w.title = title ? title : "";
    w.shown = gdi::Surface(std::max(width, 1), std::max(height, 1));
    web::MakeTitleMask(w);
    web::Tell(id, w);
    return id;
}

void MoveSurface(SurfaceId id, int x, int y, int width, int height) {
    web::Window* w = Find(id);
    if (w == nullptr) return;
    RECT before = web::Outer(*w);
    width = std::max(width, 1);
    height = std::max(height, 1);
    w->x = x;
    w->y = y;
    if (width != w->shown.width || height != w->shown.height) {
        // What was shown stays where the new size still covers it.
        gdi::Surface resized(width, height);
        for (int row = 0; row < std::min(height, w->shown.height); ++row)
            std::copy_n(&w->shown.at(0, row), std::min(width, w->shown.width), &resized.at(0, row));
        w->shown = std::move(resized);
        web::MakeTitleMask(*w);
    }
    web::Tell(id, *w);
    if (!w->visible) return;
    web::Compose(before);
    web::Recompose(*w);
}

void ShowSurface(SurfaceId id, bool visible) {
    web::Window* w = Find(id);
    if (w == nullptr || w->visible == visible) return;
    w->visible = visible;
    web::Tell(id, *w);
    // The active caption moves with the topmost window: every framed window is redrawn.
    web::ComposeWhole();
}

void SetSurfaceTitle(SurfaceId id, const char* title) {
    web::Window* w = Find(id);
    if (w == nullptr) return;
    bool framedBefore = web::Framed(*w);
    w->title = title ? title : "";
    web::MakeTitleMask(*w);
    web::Tell(id, *w);
    if (!w->visible) return;
    if (framedBefore != web::Framed(*w)) web::ComposeWhole();
    else web::Recompose(*w);
}

void DestroySurface(SurfaceId id) {
    web::Window* w = Find(id);
    if (w == nullptr) return;
    bool wasVisible = w->visible;
    web::windows.erase(id);
    web::stack.erase(std::find(web::stack.begin(), web::stack.end(), id));
    web::TellPageGone(id);
    // The active caption may move to the window below.
    if (wasVisible) web::ComposeWhole();
}

void Present(SurfaceId id, const gdi::Surface& frame, const RECT& dirty) {
    web::Window* w = Find(id);
    if (w == nullptr) return;
    web::StoreChangedFiles();
    RECT whole{0, 0, frame.width, frame.height};
    RECT area = web::Intersection(dirty, whole);
    if (w->shown.width != frame.width || w->shown.height != frame.height) {
        w->shown = frame;
        area = whole;
    } else {
        for (int y = area.top; y < area.bottom; ++y)
            std::copy_n(&frame.at(area.left, y), area.right - area.left, &w->shown.at(area.left, y));
    }
    if (web::IsEmpty(area) || !w->visible) return;
    web::Compose(RECT{w->x + area.left, w->y + area.top, w->x + area.right, w->y + area.bottom});
}

ScreenSize UsableScreen() { return web::Screen(); }

}  // namespace host
