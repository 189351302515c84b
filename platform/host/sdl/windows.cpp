// windows.cpp: each surface as an SDL window, and presenting a framebuffer into its window surface.
#include "platform/host/sdl/windows.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/common/codepage.h"
#include "platform/host/rects.h"
#include "platform/host/sdl/display.h"
#include "platform/host/sdl/events.h"
#include "platform/host/sdl/placement.h"
#include "platform/host/sdl/scale.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/host/sdl/window_manager.h"

namespace host::sdl {

namespace {

// Surfaces by id; ids only grow, so a later surface (a dialog above its owner) sorts after it.
std::map<SurfaceId, std::unique_ptr<HostWindow>> surfaces;
SurfaceId nextId = 1;

// The last position the program asked for each surface: a window the user has moved stays where
// the user put it until the program itself moves it elsewhere.
std::map<SurfaceId, SDL_Point> requestedPositions;

SDL_Point DesktopPoint(int x, int y) {
    SDL_Rect area = UsableArea();
    int scale = Scale();
    return SDL_Point{area.x + x * scale, area.y + y * scale};
}

void ReportFailure(const char* what) {
    std::fprintf(stderr, "morvaine: %s: %s\n", what, SDL_GetError());
}

bool Covers(const HostWindow& w, int x, int y) {
    int scale = Scale();
    return w.Visible() && !w.Minimized() && x >= 0 && y >= 0 && x < w.Width() * scale &&
           y < w.Height() * scale;
}

}  // namespace

HostWindow::HostWindow(SurfaceId id, SurfaceId owner, SurfaceKind kind, SDL_Window* window,
                       int width, int height)
    : id_(id), owner_(owner), kind_(kind), window_(window), width_(width), height_(height) {}

HostWindow::~HostWindow() {
    out_.reset();
    SDL_DestroyWindow(window_);
}

Presenter& HostWindow::Out() {
    if (!out_) out_ = Presenter::For(window_);
    return *out_;
}

void HostWindow::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void HostWindow::Present(const gdi::Surface& frame, const RECT& dirty) {
    frame_ = &frame;
    RECT area = Intersection(dirty, RECT{0, 0, frame.width, frame.height});
    if (IsEmpty(area)) return;
    if (drawnInto_ != nullptr) {
        if (unshown_) {
            SendUnshownIntoOwner();
            return;
        }
        drawnInto_->Show(Shifted(area, at_.x, at_.y));
        return;
    }
    // A pop-up that is hidden is drawn when it is shown: its window may never be needed.
    if (kind_ == SurfaceKind::PopupMenu && !visible_) return;
    Show(area);
}

void HostWindow::Show(const RECT& area) {
    if (frame_ == nullptr) return;
    Out().Put(LayersShownIn(area), area);
}

void HostWindow::SendDrawn() {
    if (out_) out_->Send();
}

void HostWindow::RedrawWholeWindow() {
    if (frame_ == nullptr) return;
    Out().ShowWhole(*frame_, LayersShownIn(RECT{0, 0, frame_->width, frame_->height}));
}

SDL_Window* AnyWindow() {
    return surfaces.empty() ? nullptr : surfaces.begin()->second->SdlWindow();
}

HostWindow* FindSurface(SurfaceId id) {
    auto it = surfaces.find(id);
    return it == surfaces.end() ? nullptr : it->second.get();
}

HostWindow* FindSurfaceOfWindow(Uint32 windowId) {
    for (auto& [id, w] : surfaces)
        if (SDL_GetWindowID(w->SdlWindow()) == windowId) return w.get();
    return nullptr;
}

PointerSpot SpotOf(Uint32 windowId, int windowX, int windowY) {
    HostWindow* w = FindSurfaceOfWindow(windowId);
    if (w == nullptr) return PointerSpot{};
    int scale = Scale();
    auto spotIn = [scale](const HostWindow& over, int x, int y) {
        PointerSpot spot;
        spot.surface = over.SurfaceAt(x / scale, y / scale, &spot.x, &spot.y);
        return spot;
    };
    if (Covers(*w, windowX, windowY)) return spotIn(*w, windowX, windowY);
    int wx, wy;
    SDL_GetWindowPosition(w->SdlWindow(), &wx, &wy);
    int desktopX = wx + windowX, desktopY = wy + windowY;
    // Of two overlapping surfaces the later is taken as the upper, as a dialog is above its owner.
    for (auto it = surfaces.rbegin(); it != surfaces.rend(); ++it) {
        HostWindow& other = *it->second;
        int ox, oy;
        SDL_GetWindowPosition(other.SdlWindow(), &ox, &oy);
        // A pop-up drawn into its owner is found through the owner.
        if (&other != w && other.DrawnInto() == nullptr &&
            Covers(other, desktopX - ox, desktopY - oy))
            return spotIn(other, desktopX - ox, desktopY - oy);
    }
    return PointerSpot{};
}

SDL_Point ProgramPoint(int desktopX, int desktopY) {
    SDL_Rect area = UsableArea();
    int scale = Scale();
    auto down = [scale](int v) { return v >= 0 ? v / scale : -((-v + scale - 1) / scale); };
    return SDL_Point{down(desktopX - area.x), down(desktopY - area.y)};
}

bool MovedElsewhere(SurfaceId id, SDL_Point at) {
    auto it = requestedPositions.find(id);
    if (it == requestedPositions.end()) return false;
    if (it->second.x == at.x && it->second.y == at.y) return false;
    it->second = at;
    return true;
}

namespace {

// Where pop-up `w`, placed at `place` (program screen point) `width` x `height`, would lie in the
// framebuffer of the owner it could be drawn into; false when it has no owner showing or would
// stick out of it.
bool PlaceInOwner(const HostWindow& w, SDL_Point place, int width, int height, SDL_Point* at) {
    if (w.Kind() != SurfaceKind::PopupMenu) return false;
    HostWindow* owner = FindSurface(w.Owner());
    if (owner == nullptr || !owner->Visible() || owner->Minimized() ||
        owner->DrawnInto() != nullptr)
        return false;
    SDL_Point theirs = requestedPositions[owner->Id()];
    *at = SDL_Point{place.x - theirs.x, place.y - theirs.y};
    return at->x >= 0 && at->y >= 0 && at->x + width <= owner->Width() &&
           at->y + height <= owner->Height();
}

// Puts a window the window manager frames where the program last asked for it, or moved in as far
// as keeps the window and the frame around it on the usable area. A maximised window stays.
void PlaceFramedWindow(HostWindow& w) {
    if (SDL_GetWindowFlags(w.SdlWindow()) & SDL_WINDOW_MAXIMIZED) return;
    FrameExtents frame = LearnFrameExtents(w.SdlWindow());
    SDL_Point asked = requestedPositions[w.Id()];
    int scale = Scale();
    SDL_Point at = FitInArea(DesktopPoint(asked.x, asked.y), w.Width() * scale, w.Height() * scale,
                             frame, UsableArea());
    SDL_SetWindowPosition(w.SdlWindow(), at.x, at.y);
}

// Gives the SDL window the place and size the program last asked for the surface.
void PlaceWindow(HostWindow& w) {
    SDL_Point at = DesktopPoint(requestedPositions[w.Id()].x, requestedPositions[w.Id()].y);
    int scale = Scale();
    SDL_SetWindowPosition(w.SdlWindow(), at.x, at.y);
    SDL_SetWindowSize(w.SdlWindow(), w.Width() * scale, w.Height() * scale);
    w.SetWindowStale(false);
}

}  // namespace

void SendDrawnPixels() {
    for (auto& [id, w] : surfaces)
        w->SendUnshownIntoOwner();
    for (auto& [id, w] : surfaces)
        w->SendDrawn();
}

void DestroyAllSurfaces() {
    surfaces.clear();
    requestedPositions.clear();
}

}  // namespace host::sdl

namespace host::sdl {
namespace {

// A window that is shown gets the keyboard, as a window manager gives it to a new window.
void GiveKeyboardTo(HostWindow* w) {
    SDL_RaiseWindow(w->SdlWindow());
    SDL_SetWindowInputFocus(w->SdlWindow());
}

// When the window that had the keyboard goes away (a pop-up menu, a dialog), the keyboard goes back
// to its owner, or else to the newest window still shown: without a window manager nothing else
// would give it back, and the keys would reach no window of the program.
void GiveKeyboardBack(SurfaceId owner, SurfaceId gone) {
    HostWindow* next = FindSurface(owner);
    if (next == nullptr || !next->Visible()) {
        next = nullptr;
        for (auto& [id, w] : surfaces)
            if (id != gone && w->Visible() && w->DrawnInto() == nullptr) next = w.get();
    }
    if (next != nullptr) GiveKeyboardTo(next);
}

}  // namespace
}  // namespace host::sdl

namespace host {

using sdl::FindSurface;
using sdl::HostWindow;

SurfaceId CreateSurface(int x, int y, int width, int height, const char* title, SurfaceId owner,
                        SurfaceKind kind) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return 0;
    width = std::max(width, 1);
    height = std::max(height, 1);
    int scale = sdl::Scale();
    SDL_Point at = sdl::DesktopPoint(x, y);
    // Only a window of its own may be resized by the user: dialogs and message boxes keep their
    // size. A menu's pop-up is one to the window system too (a window the window manager leaves
    // alone): a managed one may be stacked below the window it drops from.
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (kind == SurfaceKind::Window) flags |= SDL_WINDOW_RESIZABLE;
    if (kind == SurfaceKind::PopupMenu) flags |= SDL_WINDOW_POPUP_MENU;
    std::string utf8Title = platform::Utf8FromWindows1252(title ? title : "");
    SDL_Window* window =
        SDL_CreateWindow(utf8Title.c_str(), at.x, at.y, width * scale, height * scale, flags);
    if (window == nullptr) {
        sdl::ReportFailure("cannot create a window");
        return 0;
    }
    if (kind == SurfaceKind::Dialog) sdl::MarkWindowKind(window, kind);
    if (HostWindow* above = FindSurface(owner)) {
        // Where the window system knows no owned windows, keeping it above all others is the
        // nearest it can do.
        if (SDL_SetWindowModalFor(window, above->SdlWindow()) != 0)
            SDL_SetWindowAlwaysOnTop(window, SDL_TRUE);
    }
    SurfaceId id = sdl::nextId++;
    sdl::surfaces.emplace(id, std::make_unique<HostWindow>(id, owner, kind, window, width, height));
    sdl::requestedPositions[id] = SDL_Point{x, y};
    return id;
}

void MoveSurface(SurfaceId id, int x, int y, int width, int height) {
    HostWindow* w = FindSurface(id);
    if (w == nullptr) return;
    width = std::max(width, 1);
    height = std::max(height, 1);
    SDL_Point& requested = sdl::requestedPositions[id];
    SDL_Point inOwner;
    bool ownWindow = w->Visible() && w->DrawnInto() == nullptr;
    if (w->Kind() == SurfaceKind::PopupMenu &&
        (!ownWindow || sdl::PlaceInOwner(*w, SDL_Point{x, y}, width, height, &inOwner))) {
        // A pop-up's own window is placed only when the pop-up is shown there; a pop-up that is
        // shown is shown again where it now lies, drawn into its owner or not.
        bool shown = w->Visible();
        if (shown) ShowSurface(id, false);
        requested = SDL_Point{x, y};
        w->SetSize(width, height);
        w->SetWindowStale(true);
        if (shown) ShowSurface(id, true);
        return;
    }
    // Only a change of size is asked for. The window system may have sized the window already (a
    // maximise) while the program still follows an earlier move at its old size: asking for that
    // size again would undo the maximise.
    if (width != w->Width() || height != w->Height()) {
        int scale = sdl::Scale();
        SDL_SetWindowSize(w->SdlWindow(), width * scale, height * scale);
        w->SetSize(width, height);
    }
    if (requested.x != x || requested.y != y) {
        requested = SDL_Point{x, y};
        // A hidden window is placed with its frame when it is shown.
        if (w->Visible() && w->Kind() != SurfaceKind::PopupMenu) {
            sdl::PlaceFramedWindow(*w);
        } else {
            SDL_Point at = sdl::DesktopPoint(x, y);
            SDL_SetWindowPosition(w->SdlWindow(), at.x, at.y);
        }
    }
}

void ShowSurface(SurfaceId id, bool visible) {
    HostWindow* w = FindSurface(id);
    if (w == nullptr) return;
    if (visible && w->DrawnInto() != nullptr) return;
    SDL_Point at;
    if (visible &&
        sdl::PlaceInOwner(*w, sdl::requestedPositions[id], w->Width(), w->Height(), &at)) {
        // Drawn into the owner's window, whose keyboard it takes without the window system.
        w->SetVisible(true);
        w->DrawInto(*FindSurface(w->Owner()), at);
        return;
    }
    if (!visible && w->DrawnInto() != nullptr) {
        w->SetVisible(false);
        w->StopDrawingIntoOwner();
        return;
    }
    if (visible) {
        if (w->WindowStale()) sdl::PlaceWindow(*w);
        // Placed with the frame the window manager will put around it, which is known before the
        // window is shown where the window manager tells it.
        if (!w->Visible() && w->Kind() != SurfaceKind::PopupMenu) sdl::PlaceFramedWindow(*w);
        SDL_ShowWindow(w->SdlWindow());
        // What was presented before shows at once: on Wayland a window appears only with its first
        // picture, and no expose asks for it.
        w->RedrawWholeWindow();
        sdl::GiveKeyboardTo(w);
    } else {
        bool hadKeyboard = SDL_GetKeyboardFocus() == w->SdlWindow();
        SDL_HideWindow(w->SdlWindow());
        w->SetVisible(false);
        if (hadKeyboard) sdl::GiveKeyboardBack(w->Owner(), id);
    }
    w->SetVisible(visible);
}

void SetSurfaceTitle(SurfaceId id, const char* title) {
    HostWindow* w = FindSurface(id);
    if (w == nullptr) return;
    std::string utf8 = platform::Utf8FromWindows1252(title ? title : "");
    // A kept pop-up is given its title again each time it opens: the same title costs no request.
    if (utf8 != SDL_GetWindowTitle(w->SdlWindow()))
        SDL_SetWindowTitle(w->SdlWindow(), utf8.c_str());
}

void SetSurfaceIcon(SurfaceId id, const gdi::Surface& picture) {
    if (HostWindow* w = FindSurface(id)) sdl::SetWindowPicture(w->SdlWindow(), picture);
}

void DestroySurface(SurfaceId id) {
    HostWindow* w = FindSurface(id);
    bool hadKeyboard = w != nullptr && SDL_GetKeyboardFocus() == w->SdlWindow();
    SurfaceId owner = w != nullptr ? w->Owner() : 0;
    if (w != nullptr) {
        w->StopDrawingIntoOwner();
        for (auto& [other, popup] : sdl::surfaces)
            if (popup->DrawnInto() == w) {
                popup->StopDrawingIntoOwner();
                popup->SetVisible(false);
            }
    }
    sdl::ForgetEventsOf(id);
    sdl::requestedPositions.erase(id);
    sdl::surfaces.erase(id);
    if (hadKeyboard) sdl::GiveKeyboardBack(owner, id);
}

void Present(SurfaceId id, const gdi::Surface& frame, const RECT& dirty) {
    if (HostWindow* w = FindSurface(id)) w->Present(frame, dirty);
}

}  // namespace host
