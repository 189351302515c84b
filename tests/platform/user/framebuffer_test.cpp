// framebuffer_test.cpp: a framebuffer given a new size keeps what lies in both sizes, in place.
#include <gtest/gtest.h>

#include "platform/user/framebuffer.h"

namespace usertest {
namespace {

// No original pixel of the cases below has this value: the largest is Original(39, 29) = 29040, so
// a filled pixel cannot pass for a kept one.
constexpr uint32_t FILL = 0xFFFFFF;

uint32_t Original(int x, int y) {
    return static_cast<uint32_t>(y * 1000 + x + 1);
}

struct Sizes {
    int fromWidth, fromHeight, toWidth, toHeight;
};

class ResizedFramebuffer : public ::testing::TestWithParam<Sizes> {};

TEST_P(ResizedFramebuffer, KeepsTheCommonPixelsFillsTheRestAndStaysInItsMemory) {
    Sizes s = GetParam();
    gdi::Surface frame(s.fromWidth, s.fromHeight);
    for (int y = 0; y < s.fromHeight; ++y)
        for (int x = 0; x < s.fromWidth; ++x)
            frame.at(x, y) = Original(x, y);
    // Room for the larger of the two, as a window's framebuffer has room for the whole screen.
    size_t room =
        static_cast<size_t>(std::max(s.fromWidth, s.toWidth)) * std::max(s.fromHeight, s.toHeight);
    frame.pixels.reserve(room);
    const uint32_t* memory = frame.pixels.data();

    user::ResizeFramebuffer(frame, s.toWidth, s.toHeight, FILL, room);
    ASSERT_EQ(frame.width, s.toWidth);
    ASSERT_EQ(frame.height, s.toHeight);
    ASSERT_EQ(frame.pixels.size(), static_cast<size_t>(s.toWidth) * s.toHeight);
    EXPECT_EQ(frame.pixels.data(), memory);
    int wrong = 0;
    for (int y = 0; y < s.toHeight; ++y)
        for (int x = 0; x < s.toWidth; ++x) {
            uint32_t expected = x < s.fromWidth && y < s.fromHeight ? Original(x, y) : FILL;
            if (frame.at(x, y) != expected && wrong++ == 0)
                ADD_FAILURE() << "first wrong pixel at " << x << "," << y;
        }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResizedFramebuffer,
                         ::testing::Values(Sizes{40, 30, 60, 30}, Sizes{40, 30, 25, 30},
                                           Sizes{40, 30, 40, 45}, Sizes{40, 30, 40, 10},
                                           Sizes{40, 30, 70, 50}, Sizes{40, 30, 10, 5},
                                           Sizes{40, 30, 65, 12}, Sizes{40, 30, 12, 65},
                                           Sizes{0, 0, 30, 20}, Sizes{30, 20, 0, 0}));

// The second size needs 70 * 70 = 4900 pixels, which fits the 5000 taken by the first call, so the
// memory must not move.
TEST(ResizedFramebuffer, WithoutRoomItTakesTheRoomItIsGiven) {
    gdi::Surface frame;
    user::ResizeFramebuffer(frame, 20, 10, FILL, 5000);
    EXPECT_GE(frame.pixels.capacity(), 5000u);
    const uint32_t* memory = frame.pixels.data();
    user::ResizeFramebuffer(frame, 70, 70, FILL, 5000);
    EXPECT_EQ(frame.pixels.data(), memory);
    EXPECT_EQ(frame.at(69, 69), FILL);
}

}  // namespace
}  // namespace usertest
