// surfaces.cpp: the surfaces as windows of one small desktop on the page's canvas: each keeps a
// copy of what was presented, framed ones get the host's frame and caption (frame.h), and a
// changed rectangle is composed bottom to top and copied to the canvas alone.
#include <emscripten.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/host/rects.h"
#include "platform/host/web/frame.h"
#include "platform/host/web/web_host.h"

namespace host::web {

namespace {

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

// The usable screen: the canvas, with HIDDEN_ROWS above it where the maximised main window's
// caption lies, out of sight (the page's header names the game).
Desktop desktop;
// The program's main window, the first window of its own: it fills the canvas, maximised.
SurfaceId mainSurface = 0;

// A window has a frame when it is the program's own or an owned one with a caption text; an owned
// window without one (a pop-up menu) draws its own border inside its framebuffer.
bool Framed(const Window& w) {
    return w.owner == 0 || !w.title.empty();
}
int Inset(const Window& w) {
    return w.owner == 0 ? SIZING_FRAME : DIALOG_FRAME;
}

RECT FramebufferRect(const Window& w) {
    return RECT{w.x, w.y, w.x + w.shown.width, w.y + w.shown.height};
}

RECT Outer(const Window& w) {
    return Framed(w) ? OuterRect(FramebufferRect(w), Inset(w)) : FramebufferRect(w);
}

// The caption's text as a coverage mask, drawn by the page in its own sans-serif font.
EM_JS(void, DrawTitleMask, (const char* title, int width, int height, uint8_t* mask),
      { MorvaineWeb.drawTitleMask(title, width, height, mask); });

void MakeTitleMask(Window& w) {
    int width = std::max(w.shown.width, 1);
    w.titleMask.assign(static_cast<size_t>(width) * CAPTION_ROWS, 0);
    w.titleMaskWidth = width;
    if (!w.title.empty()) DrawTitleMask(w.title.c_str(), width, CAPTION_ROWS, w.titleMask.data());
}

FrameLook LookOf(const Window& w, bool active) {
    return FrameLook{FramebufferRect(w), Inset(w), w.titleMask.data(), w.titleMaskWidth, active};
}

// The topmost visible framed window has the active caption.
const Window* ActiveWindow() {
    const Window* active = nullptr;
    for (SurfaceId id : stack)
        if (const Window& w = windows.at(id); w.visible && Framed(w)) active = &w;
    return active;
}

void DrawFramebuffer(const Window& w, const RECT& clip) {
    RECT c = Intersection(FramebufferRect(w), clip);
    for (int y = c.top; y < c.bottom; ++y) {
        uint32_t* row = &desktop.pixels[static_cast<size_t>(y) * desktop.width];
        const uint32_t* source = &w.shown.at(c.left - w.x, y - w.y);
        for (int x = c.left; x < c.right; ++x)
            row[x] = FromFrame(*source++);
    }
}

EM_JS(void, ShowDesktopRect,
      (const uint32_t* pixels, int width, int height, int hidden, int left, int top, int right,
       int bottom),
      { MorvaineWeb.show(pixels, width, height, hidden, left, top, right - left, bottom - top); });

// Composes `area` of the desktop from the windows, bottom to top, and copies it to the canvas.
void Compose(const RECT& area) {
    RECT clip = Intersection(area, RECT{0, HIDDEN_ROWS, desktop.width, desktop.height});
    if (IsEmpty(clip)) return;
    Fill(desktop, clip, clip, DESKTOP_COLOUR);
    const Window* active = ActiveWindow();
    for (SurfaceId id : stack) {
        const Window& w = windows.at(id);
        if (!w.visible || IsEmpty(Intersection(Outer(w), clip))) continue;
        if (Framed(w)) DrawFrame(desktop, LookOf(w, &w == active), clip);
        DrawFramebuffer(w, clip);
    }
    ShowDesktopRect(desktop.pixels.data(), desktop.width, desktop.height, HIDDEN_ROWS, clip.left,
                    clip.top, clip.right, clip.bottom);
}

void ComposeWhole() {
    Compose(RECT{0, 0, desktop.width, desktop.height});
}

}  // namespace

Window* Find(SurfaceId id) {
    auto it = windows.find(id);
    return it == windows.end() ? nullptr : &it->second;
}

namespace {

// A window's whole area, frame included, redrawn with what is now under and above it.
void Recompose(const Window& w) {
    Compose(Outer(w));
}

// The page's list of the windows, for its tests and for anyone looking at the page.
EM_JS(void, TellPage,
      (int id, int x, int y, int width, int height, int visible, int owner, const char* title),
      { MorvaineWeb.windowChanged(id, x, y, width, height, visible, owner, title); });
EM_JS(void, TellPageGone, (int id), { MorvaineWeb.windowGone(id); });

// In the canvas's pixels.
void Tell(SurfaceId id, const Window& w) {
    TellPage(id, w.x, w.y - HIDDEN_ROWS, w.shown.width, w.shown.height, w.visible, w.owner,
             w.title.c_str());
}

EM_JS(int, PageScreenWidth, (), { return MorvaineWeb.screenWidth(); });
EM_JS(int, PageScreenHeight, (), { return MorvaineWeb.screenHeight(); });

}  // namespace

ScreenSize Screen() {
    if (desktop.width == 0) FollowScreenSize(nullptr);
    return ScreenSize{desktop.width, desktop.height};
}

bool FollowScreenSize(Event* resize) {
    int width = PageScreenWidth(), height = PageScreenHeight() + HIDDEN_ROWS;
    if (width == desktop.width && height == desktop.height) return false;
    desktop.width = width;
    desktop.height = height;
    desktop.pixels.assign(static_cast<size_t>(width) * height, DESKTOP_COLOUR);
    ComposeWhole();
    // The maximised main window follows the screen, as it would a changed display.
    if (resize == nullptr || mainSurface == 0) return false;
    *resize = Event{};
    resize->kind = EventKind::Resized;
    resize->surface = mainSurface;
    resize->width = width;
    resize->height = height - HIDDEN_ROWS;
    resize->maximized = true;
    return true;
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
            RECT box = CloseBoxRect(FramebufferRect(w));
            bool onClose =
                Framed(w) && x >= box.left && y >= box.top && x < box.right && y < box.bottom;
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
    for (SurfaceId s : stack)
        (ownedBy(id, s) ? raised : rest).push_back(s);
    rest.insert(rest.end(), raised.begin(), raised.end());
    if (rest == stack) return;
    stack = std::move(rest);
    ComposeWhole();
}

}  // namespace host::web

namespace host {

using web::Find;

// The page draws every window's frame itself from its style: the kind adds nothing here.
SurfaceId CreateSurface(int x, int y, int width, int height, const char* title, SurfaceId owner,
                        SurfaceKind kind) {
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
    if (web::mainSurface == 0 && owner == 0 && kind == SurfaceKind::Window) web::mainSurface = id;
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

// The page's windows carry no icon of their own: the tab shows the page's.
void SetSurfaceIcon(SurfaceId, const gdi::Surface&) {}

void SetSurfaceTitle(SurfaceId id, const char* title) {
    web::Window* w = Find(id);
    if (w == nullptr) return;
    bool framedBefore = web::Framed(*w);
    w->title = title ? title : "";
    web::MakeTitleMask(*w);
    web::Tell(id, *w);
    if (!w->visible) return;
    if (framedBefore != web::Framed(*w))
        web::ComposeWhole();
    else
        web::Recompose(*w);
}

void DestroySurface(SurfaceId id) {
    web::Window* w = Find(id);
    if (w == nullptr) return;
    bool wasVisible = w->visible;
    web::windows.erase(id);
    if (id == web::mainSurface) web::mainSurface = 0;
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
    RECT area = Intersection(dirty, whole);
    if (w->shown.width != frame.width || w->shown.height != frame.height) {
        w->shown = frame;
        area = whole;
    } else {
        for (int y = area.top; y < area.bottom; ++y)
            std::copy_n(&frame.at(area.left, y), area.right - area.left,
                        &w->shown.at(area.left, y));
    }
    if (IsEmpty(area) || !w->visible) return;
    web::Compose(RECT{w->x + area.left, w->y + area.top, w->x + area.right, w->y + area.bottom});
}

ScreenSize UsableScreen() {
    return web::Screen();
}

}  // namespace host
