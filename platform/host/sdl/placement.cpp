// placement.cpp: keeping a window and its frame on the usable area.
#include "platform/host/sdl/placement.h"

#include <algorithm>

namespace host::sdl {

namespace {

// The window's first pixel along one axis: `at` moved as little as keeps the window's `size` with
// `before` and `after` of frame between `start` and `start + length`, its leading edge first.
int FitAlong(int at, int size, int before, int after, int start, int length) {
    at = std::min(at, start + length - after - size);
    return std::max(at, start + before);
}

}  // namespace

SDL_Point FitInArea(SDL_Point at, int width, int height, const FrameExtents& frame,
                    const SDL_Rect& area) {
    return SDL_Point{FitAlong(at.x, width, frame.left, frame.right, area.x, area.w),
                     FitAlong(at.y, height, frame.top, frame.bottom, area.y, area.h)};
}

}  // namespace host::sdl
