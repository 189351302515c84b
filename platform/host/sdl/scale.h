// scale.h: the whole-number factor by which the SDL host enlarges every window on dense screens.
#pragma once

namespace host::sdl {

// The largest factor; MORVAINE_SCALE accepts 1 up to this.
constexpr int MAX_SCALE = 4;
// A factor is lowered until the game still sees at least this much screen.
constexpr int MIN_GAME_SCREEN_WIDTH = 640;
constexpr int MIN_GAME_SCREEN_HEIGHT = 480;

// What MORVAINE_SCALE asks for: a factor 1..MAX_SCALE, 0 for "choose from the display" (unset or
// empty), or -1 for a value that is none of these.
int ScaleFromSetting(const char* setting);

// The factor for a display whose usable area is width x height pixels at `dpi` dots per inch (0
// when unknown): one step per 1024 x 768 that fits, or per 96 dpi, whichever is more, within
// 1..MAX_SCALE and keeping at least MIN_GAME_SCREEN for the game.
int AutomaticScale(int width, int height, float dpi);

}  // namespace host::sdl
