// display.h: the part of the desktop the SDL host's windows may use.
#pragma once

#include <SDL.h>

namespace host::sdl {

// The usable area of the first display in screen pixels: without the desktop's panels where the
// window system says where they are, else the whole display. The program's screen point (0, 0) is
// the area's top-left corner.
// Read from the window system once between two calls of ForgetUsableArea.
SDL_Rect UsableArea();
// Makes the next UsableArea read the window system again. The host calls it each time it takes
// events, so that the reads of one answer to input (a menu placing its pop-up) cost one request.
void ForgetUsableArea();

}  // namespace host::sdl
