// window_surface_present.cpp: drawing a window's layers, enlarged, into SDL's window surface and
// sending the changed rectangles.
#include "platform/host/sdl/window_surface_present.h"

#include <algorithm>

#include "platform/host/rects.h"
#include "platform/host/sdl/scale.h"
#include "platform/host/sdl/sdl_host.h"

namespace host::sdl {

namespace {

// The framebuffer's pixel layout: 0x00RRGGBB in 32 bits.
constexpr Uint32 FRAME_FORMAT = SDL_PIXELFORMAT_RGB888;

// Draws `wanted` (window framebuffer pixels) of `layer` into `target`, enlarged; false when nothing
// was drawn. `changed` is what changed, in target pixels.
bool Blit(SDL_Surface* target, const Layer& layer, const RECT& wanted, SDL_Rect* changed) {
    const gdi::Surface& frame = *layer.frame;
    SDL_Point at = layer.at;
    RECT area = Intersection(Shifted(wanted, -at.x, -at.y), RECT{0, 0, frame.width, frame.height});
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

}  // namespace

bool WindowSurfacePresenter::Compose(const std::vector<Layer>& layers, const RECT& area,
                                     SDL_Rect* changed) {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (target == nullptr) return false;
    bool drawn = false;
    for (const Layer& layer : layers) {
        SDL_Rect part;
        if (!Blit(target, layer, area, &part)) continue;
        if (drawn)
            SDL_UnionRect(changed, &part, changed);
        else
            *changed = part;
        drawn = true;
    }
    return drawn;
}

void WindowSurfacePresenter::Put(const std::vector<Layer>& layers, const RECT& area) {
    SDL_Rect changed;
    if (!Compose(layers, area, &changed)) return;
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

void WindowSurfacePresenter::Send() {
    if (drawn_.empty()) return;
    SDL_UpdateWindowSurfaceRects(window_, drawn_.data(), static_cast<int>(drawn_.size()));
    drawn_.clear();
}

void WindowSurfacePresenter::ShowWhole(const gdi::Surface& frame,
                                       const std::vector<Layer>& layers) {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (target == nullptr) return;
    int scale = Scale();
    if (target->w > frame.width * scale || target->h > frame.height * scale)
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    SDL_Rect changed;
    Compose(layers, RECT{0, 0, frame.width, frame.height}, &changed);
    SDL_UpdateWindowSurface(window_);
    drawn_.clear();
}

}  // namespace host::sdl
