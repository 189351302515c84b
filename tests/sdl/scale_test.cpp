// scale_test.cpp: the window scale from MORVAINE_SCALE and from the display's size and density.
#include <gtest/gtest.h>

#include "platform/host/sdl/scale.h"

namespace host::sdl {
namespace {

TEST(ScaleSetting, AcceptsOneToFourAndNothingElse) {
    struct Case {
        const char* setting;
        int scale;
    };
    const Case cases[] = {
        {nullptr, 0}, {"", 0},    {"1", 1},  {"2", 2},   {"4", 4},  {"0", -1},
        {"5", -1},    {"2x", -1}, {" 2", -1}, {"-1", -1}, {"two", -1}, {"22", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleFromSetting(c.setting), c.scale) << (c.setting ? c.setting : "(unset)");
}

TEST(AutomaticScale, GrowsWithTheScreenAndItsDensity) {
    struct Case {
        int width, height;
        float dpi;
        int scale;
    };
    const Case cases[] = {
        {1024, 768, 96, 1},
        {1920, 1080, 0, 1},     // density unknown
        {2560, 1440, 110, 1},   // wide but not twice 768 high
        {2048, 1536, 96, 2},    // twice 1024 x 768
        {3840, 2112, 160, 2},   // a 4K screen less its panel
        {1920, 1200, 192, 2},   // dense
        {5120, 2880, 0, 3},
        {8192, 6144, 500, 4},   // no more than four
        {1366, 768, 300, 1},    // a density too high for the screen would leave the game 455 x 256
        {1920, 1080, 300, 2},   // three would leave 640 x 360
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutomaticScale(c.width, c.height, c.dpi), c.scale)
            << c.width << "x" << c.height << " at " << c.dpi << " dpi";
}

}  // namespace
}  // namespace host::sdl
