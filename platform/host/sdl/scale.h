// scale.h: the whole-number factor by which the SDL host enlarges every window on dense screens.
#pragma once

#include <cstdint>

namespace host::sdl {

// The largest factor; MORVAINE_SCALE accepts 1 up to this.
constexpr int MAX_SCALE = 4;
// The program's largest window as it opens, at its largest card size: the main window's
// framebuffer (menu bar, client area and scroll bar), in the program's pixels.
constexpr int LARGE_TABLE_WIDTH = 782;
constexpr int LARGE_TABLE_HEIGHT = 429;
// What the window manager's frame (borders and title bar) is allowed around it, in screen pixels.
constexpr int FRAME_ROOM_WIDTH = 16;
constexpr int FRAME_ROOM_HEIGHT = 48;

// What MORVAINE_SCALE asks for: a factor 1..MAX_SCALE, 0 for "choose from the display" (unset or
// empty), or -1 for a value that is none of these.
int ScaleFromSetting(const char* setting);

// The factor for a display whose usable area is width x height screen pixels: the largest, up to
// MAX_SCALE, at which the large table still fits with room for the frame; at least 1.
int AutomaticScale(int width, int height);

// Writes `width` screen pixels, from screen column `left` on, of a framebuffer row (`row` from
// its column 0) enlarged `scale` times: each of its pixels covers `scale` screen pixels.
void EnlargeRow(const uint32_t* row, int left, int width, int scale, uint32_t* out);

}  // namespace host::sdl
