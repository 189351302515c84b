// placement.h: where a window is put on the desktop so that it and the window manager's frame
// around it lie on the usable area.
#pragma once

#include <SDL.h>

namespace host::sdl {

// How far the window manager's frame (borders and title bar) reaches out of a window on each
// side, in screen pixels; all 0 for a window it does not frame.
struct FrameExtents {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// Where a window of `width` x `height` screen pixels that is asked for at `at` (its own top-left
// corner, not its frame's) is put: moved as little as keeps it and its `frame` on `area`. A window
// with its frame larger than the area keeps its frame's top or left edge on the area, where its
// title bar and menu are.
SDL_Point FitInArea(SDL_Point at, int width, int height, const FrameExtents& frame,
                    const SDL_Rect& area);

}  // namespace host::sdl
