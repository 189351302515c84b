// scale_test.cpp: the window scale from MORVAINE_SCALE and from the display's size.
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
        {nullptr, 0}, {"", 0},    {"1", 1},   {"2", 2},   {"4", 4},    {"0", -1},
        {"5", -1},    {"2x", -1}, {" 2", -1}, {"-1", -1}, {"two", -1}, {"22", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleFromSetting(c.setting), c.scale) << (c.setting ? c.setting : "(unset)");
}

// The largest whole factor at which the large table (782 x 429 of the program's pixels) fits the
// usable screen with 16 x 48 screen pixels left for the window manager's frame.
TEST(AutomaticScale, TheLargestFactorAtWhichTheLargeTableFits) {
    struct Case {
        int width, height;
        int scale;
    };
    const Case cases[] = {
        {800, 600, 1},  // smaller than the table: never below one
        {1024, 768, 1},  {1366, 768, 1},  {1280, 1024, 1},
        {1600, 900, 1},                    // wide enough for two, not high enough
        {1920, 1080, 2}, {1920, 1040, 2},  // 1080 less a panel
        {1920, 905, 1},                    // one pixel short of two tables and the frame's room
        {1920, 906, 2},  {1579, 1200, 1},  // one pixel short of two tables' and the frame's width
        {1580, 1200, 2}, {2560, 1440, 3}, {3440, 1440, 3},
        {3840, 2160, 4}, {3840, 2112, 4},  // 4K less a panel
        {5120, 2880, 4},                   // no more than four
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutomaticScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

}  // namespace
}  // namespace host::sdl
