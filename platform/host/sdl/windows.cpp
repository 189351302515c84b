// windows.cpp: each surface as an SDL window, and presenting a framebuffer into its window surface.
#include "platform/host/sdl/windows.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/common/codepage.h"
#include "platform/host/sdl/display.h"
#include "platform/host/sdl/events.h"
#include "platform/host/sdl/scale.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/host/sdl/window_manager.h"

namespace host::sdl {

namespace {

// The framebuffer's pixel layout: 0x00RRGGBB in 32 bits.
constexpr Uint32 FRAME_FORMAT = SDL_PIXELFORMAT_RGB888;

// Surfaces by id; ids only grow, so a later surface (a dialog above its owner) sorts after it.
std::map<SurfaceId, std::unique_ptr<HostWindow>> surfaces;
SurfaceId nextId = 1;

// The last position the program asked for each surface: a window the user has moved stays where
// the user put it until the program itself moves it elsewhere.
std::map<SurfaceId, SDL_Point> requestedPositions;

RECT Intersection(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (r.left >= r.right || r.top >= r.bottom) r = RECT{0, 0, 0, 0};
    return r;
}

bool IsEmpty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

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
    return w.visible() && !w.minimized() && x >= 0 && y >= 0 && x < w.width() * scale &&
           y < w.height() * scale;
}

}  // namespace

HostWindow::HostWindow(SurfaceId id, SurfaceId owner, SurfaceKind kind, SDL_Window* window,
                       int width, int height)
    : id_(id), owner_(owner), kind_(kind), window_(window), width_(width), height_(height) {}

HostWindow::~HostWindow() {
    direct_.reset();
    SDL_DestroyWindow(window_);
}

X11Presenter* HostWindow::direct() {
    if (!directChecked_) {
        direct_ = X11Presenter::For(window_);
        directChecked_ = true;
    }
    return direct_.get();
}

void HostWindow::putDirect(X11Presenter& out, const RECT& area) {
    if (frame_ == nullptr) return;
    int scale = Scale();
    // What a pop-up covers wholly is put once, as the pop-up's.
    bool ownerShows;
    size_t first = firstPopupShownIn(area, &ownerShows);
    if (ownerShows)
        out.put(*frame_, Intersection(area, RECT{0, 0, frame_->width, frame_->height}), scale,
                SDL_Point{0, 0});
    for (size_t i = first; i < drawnHere_.size(); ++i) {
        const HostWindow* popup = drawnHere_[i];
        if (popup->frame_ == nullptr) continue;
        const gdi::Surface& frame = *popup->frame_;
        RECT local{area.left - popup->at_.x, area.top - popup->at_.y, area.right - popup->at_.x,
                   area.bottom - popup->at_.y};
        out.put(frame, Intersection(local, RECT{0, 0, frame.width, frame.height}), scale,
                popup->at_);
    }
    directUnsent_ = true;
}

void HostWindow::setSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void HostWindow::present(const gdi::Surface& frame, const RECT& dirty) {
    frame_ = &frame;
    RECT area = Intersection(dirty, RECT{0, 0, frame.width, frame.height});
    if (IsEmpty(area)) return;
    if (drawnInto_ != nullptr) {
        if (unshown_) {
            sendUnshownIntoOwner();
            return;
        }
        drawnInto_->show(
            RECT{area.left + at_.x, area.top + at_.y, area.right + at_.x, area.bottom + at_.y});
        return;
    }
    // A pop-up that is hidden is drawn when it is shown: its window may never be needed.
    if (kind_ == SurfaceKind::PopupMenu && !visible_) return;
    show(area);
}

void HostWindow::show(const RECT& area) {
    if (X11Presenter* out = direct()) {
        putDirect(*out, area);
        return;
    }
    SDL_Rect changed;
    if (!compose(area, &changed)) return;
    // Overlapping parts are sent once, as one rectangle round both.
    for (auto it = drawn_.begin(); it != drawn_.end();) {
        if (!SDL_HasIntersection(&*it, &changed)) {
            ++it;
            continue;
        }
        SDL_UnionRect(&*it, &changed, &changed);
        drawn_.erase(it);
        it = drawn_.begin();
    }
    drawn_.push_back(changed);
}

void HostWindow::sendDrawn() {
    if (directUnsent_) {
        direct_->flush();
        directUnsent_ = false;
    }
    if (drawn_.empty()) return;
    SDL_UpdateWindowSurfaceRects(window_, drawn_.data(), static_cast<int>(drawn_.size()));
    drawn_.clear();
}

void HostWindow::represent() {
    if (X11Presenter* out = direct()) {
        if (frame_ == nullptr) return;
        int scale = Scale(), width, height;
        SDL_GetWindowSize(window_, &width, &height);
        out->clearBeyond(width, height, frame_->width * scale, frame_->height * scale);
        putDirect(*out, RECT{0, 0, frame_->width, frame_->height});
        out->flush();
        directUnsent_ = false;
        return;
    }
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (target == nullptr || frame_ == nullptr) return;
    int scale = Scale();
    if (target->w > frame_->width * scale || target->h > frame_->height * scale)
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    SDL_Rect changed;
    compose(RECT{0, 0, frame_->width, frame_->height}, &changed);
    SDL_UpdateWindowSurface(window_);
    drawn_.clear();
}

bool HostWindow::compose(const RECT& area, SDL_Rect* changed) {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (target == nullptr || frame_ == nullptr) return false;
    if (!blit(target, SDL_Point{0, 0}, area, changed)) return false;
    for (const HostWindow* popup : drawnHere_) {
        if (popup->frame_ == nullptr) continue;
        RECT local{area.left - popup->at_.x, area.top - popup->at_.y, area.right - popup->at_.x,
                   area.bottom - popup->at_.y};
        SDL_Rect unused;
        popup->blit(target, popup->at_, local, &unused);
    }
    return true;
}

bool HostWindow::blit(SDL_Surface* target, SDL_Point at, const RECT& wanted,
                      SDL_Rect* changed) const {
    const gdi::Surface& frame = *frame_;
    RECT area = Intersection(wanted, RECT{0, 0, frame.width, frame.height});
    if (IsEmpty(area)) return false;
    int scale = Scale();
    int left = (at.x + area.left) * scale, top = (at.y + area.top) * scale;
    int right = std::min((at.x + area.right) * scale, target->w);
    int bottom = std::min((at.y + area.bottom) * scale, target->h);
    if (left < 0 || top < 0 || left >= right || top >= bottom) return false;
    int width = right - left;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
    auto* base = static_cast<Uint8*>(target->pixels);
    bool sameFormat = target->format->format == FRAME_FORMAT;
    // One enlarged row of the framebuffer, reused for the `scale` screen rows it covers.
    static std::vector<uint32_t> row;
    row.resize(static_cast<size_t>(width));
    int rowOf = -1;
    for (int y = top; y < bottom; ++y) {
        int sourceY = y / scale - at.y;
        const uint32_t* source = &frame.at(area.left, sourceY);
        if (scale > 1) {
            if (sourceY != rowOf) {
                EnlargeRow(source, 0, width, scale, row.data());
                rowOf = sourceY;
            }
            source = row.data();
        }
        Uint8* out = base + y * target->pitch + left * target->format->BytesPerPixel;
        if (sameFormat)
            std::copy_n(source, width, reinterpret_cast<uint32_t*>(out));
        else
            SDL_ConvertPixels(width, 1, FRAME_FORMAT, source, width * 4, target->format->format,
                              out, target->pitch);
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    *changed = SDL_Rect{left, top, width, bottom - top};
    return true;
}

SDL_Window* AnyWindow() {
    return surfaces.empty() ? nullptr : surfaces.begin()->second->window();
}

HostWindow* FindSurface(SurfaceId id) {
    auto it = surfaces.find(id);
    return it == surfaces.end() ? nullptr : it->second.get();
}

HostWindow* FindSurfaceOfWindow(Uint32 windowId) {
    for (auto& [id, w] : surfaces)
        if (SDL_GetWindowID(w->window()) == windowId) return w.get();
    return nullptr;
}

PointerSpot SpotOf(Uint32 windowId, int windowX, int windowY) {
    HostWindow* w = FindSurfaceOfWindow(windowId);
    if (w == nullptr) return PointerSpot{};
    int scale = Scale();
    auto spotIn = [scale](const HostWindow& over, int x, int y) {
        PointerSpot spot;
        spot.surface = over.surfaceAt(x / scale, y / scale, &spot.x, &spot.y);
        return spot;
    };
    if (Covers(*w, windowX, windowY)) return spotIn(*w, windowX, windowY);
    int wx, wy;
    SDL_GetWindowPosition(w->window(), &wx, &wy);
    int desktopX = wx + windowX, desktopY = wy + windowY;
    // Of two overlapping surfaces the later is taken as the upper, as a dialog is above its owner.
    for (auto it = surfaces.rbegin(); it != surfaces.rend(); ++it) {
        HostWindow& other = *it->second;
        int ox, oy;
        SDL_GetWindowPosition(other.window(), &ox, &oy);
        // A pop-up drawn into its owner is found through the owner.
        if (&other != w && other.drawnInto() == nullptr &&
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
    if (w.kind() != SurfaceKind::PopupMenu) return false;
    HostWindow* owner = FindSurface(w.owner());
    if (owner == nullptr || !owner->visible() || owner->minimized() ||
        owner->drawnInto() != nullptr)
        return false;
    SDL_Point theirs = requestedPositions[owner->id()];
    *at = SDL_Point{place.x - theirs.x, place.y - theirs.y};
    return at->x >= 0 && at->y >= 0 && at->x + width <= owner->width() &&
           at->y + height <= owner->height();
}

// Gives the SDL window the place and size the program last asked for the surface.
void PlaceWindow(HostWindow& w) {
    SDL_Point at = DesktopPoint(requestedPositions[w.id()].x, requestedPositions[w.id()].y);
    int scale = Scale();
    SDL_SetWindowPosition(w.window(), at.x, at.y);
    SDL_SetWindowSize(w.window(), w.width() * scale, w.height() * scale);
    w.setWindowStale(false);
}

}  // namespace

void SendDrawnPixels() {
    for (auto& [id, w] : surfaces)
        w->sendUnshownIntoOwner();
    for (auto& [id, w] : surfaces)
        w->sendDrawn();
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
    SDL_RaiseWindow(w->window());
    SDL_SetWindowInputFocus(w->window());
}

// When the window that had the keyboard goes away (a pop-up menu, a dialog), the keyboard goes back
// to its owner, or else to the newest window still shown: without a window manager nothing else
// would give it back, and the keys would reach no window of the program.
void GiveKeyboardBack(SurfaceId owner, SurfaceId gone) {
    HostWindow* next = FindSurface(owner);
    if (next == nullptr || !next->visible()) {
        next = nullptr;
        for (auto& [id, w] : surfaces)
            if (id != gone && w->visible() && w->drawnInto() == nullptr) next = w.get();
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
        if (SDL_SetWindowModalFor(window, above->window()) != 0)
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
    bool ownWindow = w->visible() && w->drawnInto() == nullptr;
    if (w->kind() == SurfaceKind::PopupMenu &&
        (!ownWindow || sdl::PlaceInOwner(*w, SDL_Point{x, y}, width, height, &inOwner))) {
        // A pop-up's own window is placed only when the pop-up is shown there; a pop-up that is
        // shown is shown again where it now lies, drawn into its owner or not.
        bool shown = w->visible();
        if (shown) ShowSurface(id, false);
        requested = SDL_Point{x, y};
        w->setSize(width, height);
        w->setWindowStale(true);
        if (shown) ShowSurface(id, true);
        return;
    }
    if (requested.x != x || requested.y != y) {
        SDL_Point at = sdl::DesktopPoint(x, y);
        SDL_SetWindowPosition(w->window(), at.x, at.y);
        requested = SDL_Point{x, y};
    }
    int scale = sdl::Scale();
    SDL_SetWindowSize(w->window(), width * scale, height * scale);
    w->setSize(width, height);
}

void ShowSurface(SurfaceId id, bool visible) {
    HostWindow* w = FindSurface(id);
    if (w == nullptr) return;
    if (visible && w->drawnInto() != nullptr) return;
    SDL_Point at;
    if (visible &&
        sdl::PlaceInOwner(*w, sdl::requestedPositions[id], w->width(), w->height(), &at)) {
        // Drawn into the owner's window, whose keyboard it takes without the window system.
        w->setVisible(true);
        w->drawInto(*FindSurface(w->owner()), at);
        return;
    }
    if (!visible && w->drawnInto() != nullptr) {
        w->setVisible(false);
        w->stopDrawingIntoOwner();
        return;
    }
    if (visible) {
        if (w->windowStale()) sdl::PlaceWindow(*w);
        SDL_ShowWindow(w->window());
        // What was presented before shows at once: on Wayland a window appears only with its first
        // picture, and no expose asks for it.
        w->represent();
        sdl::GiveKeyboardTo(w);
    } else {
        bool hadKeyboard = SDL_GetKeyboardFocus() == w->window();
        SDL_HideWindow(w->window());
        w->setVisible(false);
        if (hadKeyboard) sdl::GiveKeyboardBack(w->owner(), id);
    }
    w->setVisible(visible);
}

void SetSurfaceTitle(SurfaceId id, const char* title) {
    HostWindow* w = FindSurface(id);
    if (w == nullptr) return;
    std::string utf8 = platform::Utf8FromWindows1252(title ? title : "");
    // A kept pop-up is given its title again each time it opens: the same title costs no request.
    if (utf8 != SDL_GetWindowTitle(w->window())) SDL_SetWindowTitle(w->window(), utf8.c_str());
}

void SetSurfaceIcon(SurfaceId id, const gdi::Surface& picture) {
    if (HostWindow* w = FindSurface(id)) sdl::SetWindowPicture(w->window(), picture);
}

void DestroySurface(SurfaceId id) {
    HostWindow* w = FindSurface(id);
    bool hadKeyboard = w != nullptr && SDL_GetKeyboardFocus() == w->window();
    SurfaceId owner = w != nullptr ? w->owner() : 0;
    if (w != nullptr) {
        w->stopDrawingIntoOwner();
        for (auto& [other, popup] : sdl::surfaces)
            if (popup->drawnInto() == w) {
                popup->stopDrawingIntoOwner();
                popup->setVisible(false);
            }
    }
    sdl::ForgetEventsOf(id);
    sdl::requestedPositions.erase(id);
    sdl::surfaces.erase(id);
    if (hadKeyboard) sdl::GiveKeyboardBack(owner, id);
}

void Present(SurfaceId id, const gdi::Surface& frame, const RECT& dirty) {
    if (HostWindow* w = FindSurface(id)) w->present(frame, dirty);
}

}  // namespace host
