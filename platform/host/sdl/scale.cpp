// scale.cpp: choosing the window scale from the MORVAINE_SCALE setting or from the display.
#include "platform/host/sdl/scale.h"

#include <algorithm>
#include <cstring>

namespace host::sdl {

int ScaleFromSetting(const char* setting) {
    if (setting == nullptr || *setting == '\0') return 0;
    if (std::strlen(setting) == 1 && setting[0] >= '1' && setting[0] <= '0' + MAX_SCALE)
        return setting[0] - '0';
    return -1;
}

int AutomaticScale(int width, int height) {
    // The table is the thing to see: it is made as large as the screen holds in whole steps, so
    // that every pixel stays sharp. The game then chooses its card size from the screen it sees,
    // which at this factor still has room for the large cards.
    int byWidth = (width - FRAME_ROOM_WIDTH) / LARGE_TABLE_WIDTH;
    int byHeight = (height - FRAME_ROOM_HEIGHT) / LARGE_TABLE_HEIGHT;
    return std::clamp(std::min(byWidth, byHeight), 1, MAX_SCALE);
}

void EnlargeRow(const uint32_t* row, int left, int width, int scale, uint32_t* out) {
    const uint32_t* in = row + left / scale;
    for (int x = 0, phase = left % scale; x < width; ++x) {
        out[x] = *in;
        if (++phase == scale) {
            phase = 0;
            ++in;
        }
    }
}

}  // namespace host::sdl
