// invert_test.cpp: InvertRect and the dotted DrawFocusRect, probed pixel by pixel: what they
// invert, that a second call gives the pixels back, and that the clip region holds.
#include <gtest/gtest.h>

#include "gdi_test_support.h"

using gditest::SurfaceDC;

namespace {

constexpr uint32_t BG = 0x123456;
constexpr uint32_t INVERTED = BG ^ 0xFFFFFF;
constexpr int SIZE = 12;

bool Inside(int x, int y, const RECT& r) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// A pixel of the focus rectangle: on its one-pixel border, an even step across plus down from the
// top-left corner.
bool FocusDot(int x, int y, const RECT& r) {
    bool border =
        Inside(x, y, r) && (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1);
    return border && (x - r.left + y - r.top) % 2 == 0;
}

TEST(Invert, InvertRectInvertsItsPixelsOnlyAndASecondCallRestoresThem) {
    SurfaceDC s(SIZE, SIZE, BG);
    const RECT r{2, 3, 9, 7};
    InvertRect(s.dc, &r);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
            ASSERT_EQ(s.at(x, y), Inside(x, y, r) ? INVERTED : BG) << x << "," << y;
    InvertRect(s.dc, &r);
    EXPECT_EQ(gditest::InkBounds(s.surface, BG).right, 0);
}

TEST(Invert, FocusRectangleDotsEveryOtherBorderPixelFromItsCorner) {
    struct Case {
        const char* name;
        RECT r;
    };
    const Case cases[] = {
        {"wide", {1, 2, 10, 8}},          {"even sides", {2, 2, 8, 8}},
        {"one pixel high", {1, 4, 9, 5}}, {"one pixel wide", {5, 1, 6, 10}},
        {"one pixel", {3, 3, 4, 4}},      {"two by two", {6, 6, 8, 8}},
    };
    for (const Case& c : cases) {
        SurfaceDC s(SIZE, SIZE, BG);
        EXPECT_TRUE(DrawFocusRect(s.dc, &c.r));
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x)
                ASSERT_EQ(s.at(x, y), FocusDot(x, y, c.r) ? INVERTED : BG)
                    << c.name << " at " << x << "," << y;
        DrawFocusRect(s.dc, &c.r);
        EXPECT_EQ(gditest::InkBounds(s.surface, BG).right, 0)
            << c.name << ": drawn twice it is gone";
    }
}

TEST(Invert, BothStayInsideTheClipRegion) {
    gdi::Region clip(RECT{0, 0, SIZE, SIZE});
    clip.Subtract(RECT{0, 0, SIZE, 5});
    const RECT r{1, 1, 11, 11};
    SurfaceDC inverted(SIZE, SIZE, clip, BG);
    InvertRect(inverted.dc, &r);
    SurfaceDC focused(SIZE, SIZE, clip, BG);
    DrawFocusRect(focused.dc, &r);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            bool drawable = y >= 5;
            ASSERT_EQ(inverted.at(x, y), drawable && Inside(x, y, r) ? INVERTED : BG)
                << x << "," << y;
            ASSERT_EQ(focused.at(x, y), drawable && FocusDot(x, y, r) ? INVERTED : BG)
                << x << "," << y;
        }
}

}  // namespace
