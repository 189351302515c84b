// scale.cpp: choosing the window scale from the MORVAINE_SCALE setting or from the display.
#include "platform/host/sdl/scale.h"

#include <algorithm>
#include <cstring>

namespace host::sdl {

namespace {

// The screen a factor of one is made for, and the density of such a screen.
constexpr int BASE_SCREEN_WIDTH = 1024;
constexpr int BASE_SCREEN_HEIGHT = 768;
constexpr float BASE_DPI = 96.0f;

}  // namespace

int ScaleFromSetting(const char* setting) {
    if (setting == nullptr || *setting == '\0') return 0;
    if (std::strlen(setting) == 1 && setting[0] >= '1' && setting[0] <= '0' + MAX_SCALE)
        return setting[0] - '0';
    return -1;
}

int AutomaticScale(int width, int height, float dpi) {
    int bySize = std::min(width / BASE_SCREEN_WIDTH, height / BASE_SCREEN_HEIGHT);
    int byDensity = dpi > 0 ? static_cast<int>(dpi / BASE_DPI) : 1;
    int scale = std::clamp(std::max(bySize, byDensity), 1, MAX_SCALE);
    // A density reported too high must not leave the game a screen smaller than it can use.
    while (scale > 1 &&
           (width / scale < MIN_GAME_SCREEN_WIDTH || height / scale < MIN_GAME_SCREEN_HEIGHT))
        --scale;
    return scale;
}

}  // namespace host::sdl
