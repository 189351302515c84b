// display.h: the part of the desktop the SDL host's windows may use.
#pragma once

#include <SDL.h>

namespace host::sdl {

// The usable area of the first display in screen pixels: without the desktop's panels where the
// window system says where they are, else the whole display. The program's screen point (0, 0) is
// the area's top-left corner.
SDL_Rect UsableArea();

}  // namespace host::sdl
