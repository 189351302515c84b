// cursor.h: the pointer shapes the SDL host has made.
#pragma once

namespace host::sdl {

// Frees the pointer shapes made so far and goes back to SDL's default (the host is stopping).
void ReleaseCursors();

}  // namespace host::sdl
