// sdl_host.h: starting and stopping the SDL host, for the program's main() and for tests.
#pragma once

namespace host::sdl {

// Sets SDL's hints, opens the display and chooses the scale (MORVAINE_SCALE or the display's size
// and density). False, with SDL_GetError() saying why, when there is no display.
bool Start();

// Destroys every surface and cursor and closes the display; Start may be called again after it.
void Stop();

// How many screen pixels each way one pixel of the program takes: 1..MAX_SCALE.
int Scale();

}  // namespace host::sdl
