// display.cpp: the usable screen as the program sees it, and the display's density.
#include "platform/host/sdl/display.h"

#include <optional>

#include "platform/host/host.h"
#include "platform/host/sdl/sdl_host.h"

namespace host::sdl {

namespace {

// Keeps the display's usable rectangle between resets and gives the program its size divided by
// the scale.
constexpr int FIRST_DISPLAY = 0;

std::optional<SDL_Rect> known;

SDL_Rect ReadUsableArea() {
    SDL_Rect area{0, 0, 0, 0};
    // An answer without width or height counts as a failure, so the next source is tried, ending
    // with ScreenSize's default 1024 x 768.
    if (SDL_GetDisplayUsableBounds(FIRST_DISPLAY, &area) == 0 && area.w > 0 && area.h > 0)
        return area;
    if (SDL_GetDisplayBounds(FIRST_DISPLAY, &area) == 0 && area.w > 0 && area.h > 0) return area;
    ScreenSize fallback;
    return SDL_Rect{0, 0, fallback.width, fallback.height};
}

}  // namespace

SDL_Rect UsableArea() {
    if (!known) known = ReadUsableArea();
    return *known;
}

void ForgetUsableArea() {
    known.reset();
}
}  // namespace host::sdl

namespace host {

ScreenSize UsableScreen() {
    SDL_Rect area = sdl::UsableArea();
    int scale = sdl::Scale();
    // Rounds down: 1365 pixels at scale 2 give 682, which still fits.
    return ScreenSize{area.w / scale, area.h / scale};
}

}  // namespace host
