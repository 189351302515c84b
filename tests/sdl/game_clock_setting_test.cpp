// game_clock_setting_test.cpp: what MORVAINE_CLOCK may say, the calendar second a run starts at.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/host/sdl/sdl_host.h"

namespace {

// Feeds texts to CalendarFromSetting and checks both its answer and what it leaves in the output.
// Here `seconds` counts only where `taken` is true.
struct Setting {
    const char* text;
    bool taken;
    uint32_t seconds;
};

TEST(GameClockSetting, OnlyWholeSecondsThatFitAreTaken) {
    const Setting cases[] = {
        {"0", true, 0},           {"1700000000", true, 1'700'000'000},
        {"007", true, 7},         {"4294967295", true, 4'294'967'295u},
        {"4294967296", false, 0}, {"99999999999999999999999", false, 0},
        {"", false, 0},           {nullptr, false, 0},
        {"-1", false, 0},         {"+5", false, 0},
        {" 5", false, 0},         {"5 ", false, 0},
        {"12x", false, 0},        {"1.5", false, 0},
    };
    for (const Setting& c : cases) {
        // A start value that no case expects shows that refused text leaves the output alone:
        // 4294967296, one past the 32-bit range, must leave 12345, not wrap to 0.
        uint32_t seconds = 12345;
        EXPECT_EQ(host::sdl::CalendarFromSetting(c.text, &seconds), c.taken)
            << (c.text ? c.text : "(unset)");
        EXPECT_EQ(seconds, c.taken ? c.seconds : 12345u) << (c.text ? c.text : "(unset)");
    }
}

}  // namespace
