// raster_test.cpp: Rectangle, FillRect and clipping, probed pixel by pixel.
#include <gtest/gtest.h>

#include "gdi_test_support.h"

using gditest::SurfaceDC;

namespace {

constexpr uint32_t BG = 0x123456;
constexpr uint32_t BLACK = 0x000000;
constexpr uint32_t GREEN = 0x007F00;

// What Rectangle(l, t, r, b) must leave at (x, y), for a pen that may be null and a brush that may
// be null; `fill` is the brush's pixel.
uint32_t ExpectedRectangle(int x, int y, RECT r, bool pen, bool brush, uint32_t fill) {
    bool inBox = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
    if (!inBox) return BG;
    bool edge = x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1;
    if (pen) return edge ? BLACK : (brush ? fill : BG);
    bool brushed = x < r.right - 1 && y < r.bottom - 1;
    return brush && brushed ? fill : BG;
}

struct RectangleCase {
    const char* name;
    int pen, brush;  // stock indices; -1 for the green solid brush
};

TEST(Raster, RectangleCoversLeftTopInclusiveRightBottomExclusive) {
    const RectangleCase cases[] = {
        {"pen and brush", BLACK_PEN, -1},
        {"pen, null brush", BLACK_PEN, NULL_BRUSH},
        {"null pen, brush", NULL_PEN, -1},
        {"null pen, null brush", NULL_PEN, NULL_BRUSH},
    };
    const RECT r{2, 3, 9, 8};
    for (const RectangleCase& c : cases) {
        SurfaceDC s(12, 12, BG);
        HBRUSH green = CreateSolidBrush(RGB(0, 127, 0));
        SelectObject(s.dc, GetStockObject(c.pen));
        SelectObject(s.dc, c.brush < 0 ? green : GetStockObject(c.brush));
        EXPECT_TRUE(Rectangle(s.dc, r.left, r.top, r.right, r.bottom));
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                ASSERT_EQ(s.at(x, y),
                          ExpectedRectangle(x, y, r, c.pen == BLACK_PEN, c.brush < 0, GREEN))
                    << c.name << " at " << x << "," << y;
        SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(green);
    }
}

TEST(Raster, RectangleEdgeCases) {
    SurfaceDC s(10, 10, BG);
    EXPECT_TRUE(Rectangle(s.dc, 3, 3, 3, 8));  // no width
    EXPECT_TRUE(Rectangle(s.dc, 3, 3, 8, 3));  // no height
    EXPECT_EQ(gditest::InkBounds(s.surface, BG).right, 0);
    // Swapped corners draw the same box; one pixel square is all outline.
    Rectangle(s.dc, 5, 5, 1, 1);
    EXPECT_EQ(s.at(1, 1), BLACK);
    EXPECT_EQ(s.at(2, 2), 0xFFFFFFu);
    EXPECT_EQ(s.at(5, 5), BG);
    Rectangle(s.dc, 8, 8, 9, 9);
    EXPECT_EQ(s.at(8, 8), BLACK);
    // Beyond the surface is simply cut off, as the table's cloth rectangle is.
    Rectangle(s.dc, -5, -5, 11, 11);
    EXPECT_EQ(s.at(9, 9), 0xFFFFFFu);
    EXPECT_EQ(s.at(0, 0), 0xFFFFFFu);
}

TEST(Raster, FillRectUsesTheGivenBrushAndNoPen) {
    SurfaceDC s(10, 10, BG);
    HBRUSH green = CreateSolidBrush(RGB(0, 127, 0));
    RECT r{1, 2, 4, 6};
    EXPECT_TRUE(FillRect(s.dc, &r, green));
    EXPECT_EQ(gditest::InkBounds(s.surface, BG).left, 1);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(s.at(x, y), (x >= 1 && x < 4 && y >= 2 && y < 6) ? GREEN : BG)
                << x << "," << y;
    RECT inverted{6, 6, 3, 3};
    FillRect(s.dc, &inverted, green);
    EXPECT_EQ(s.at(4, 4), BG);
    EXPECT_FALSE(FillRect(s.dc, &r, 0));
    DeleteObject(green);
}

TEST(Raster, ExcludeClipRectKeepsEveryPixelOutsideTheClipUntouched) {
    SurfaceDC s(30, 20, BG);
    EXPECT_EQ(ExcludeClipRect(s.dc, 5, 5, 15, 10), COMPLEXREGION);
    EXPECT_EQ(ExcludeClipRect(s.dc, 0, 0, 30, 3), COMPLEXREGION);
    HBRUSH green = CreateSolidBrush(RGB(0, 127, 0));
    SelectObject(s.dc, green);
    Rectangle(s.dc, -1, -1, 31, 21);
    RECT r{0, 0, 30, 20};
    FillRect(s.dc, &r, green);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            bool excluded = (x >= 5 && x < 15 && y >= 5 && y < 10) || y < 3;
            ASSERT_EQ(s.at(x, y), excluded ? BG : GREEN) << x << "," << y;
        }
    SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(green);
}

TEST(Raster, ClipCallsAnswerTheRegionTypeInLogicalCoordinates) {
    // A DC whose logical origin is at (10, 5) of its surface, clipped to a band of it.
    gdi::Surface window(40, 30, BG);
    HDC dc = gdi::CreateSurfaceDC(&window, 10, 5, gdi::Region(RECT{10, 5, 40, 30}));
    EXPECT_EQ(IntersectClipRect(dc, 0, 0, 10, 10), SIMPLEREGION);
    EXPECT_EQ(ExcludeClipRect(dc, 0, 0, 10, 2), SIMPLEREGION);
    EXPECT_EQ(ExcludeClipRect(dc, 4, 4, 6, 6), COMPLEXREGION);
    RECT everything{-10, -10, 50, 50};
    FillRect(dc, &everything, GetStockObject(BLACK_BRUSH));
    EXPECT_EQ(gditest::InkBounds(window, BG).left, 10);
    EXPECT_EQ(gditest::InkBounds(window, BG).top, 7);
    EXPECT_EQ(gditest::InkBounds(window, BG).right, 20);
    EXPECT_EQ(gditest::InkBounds(window, BG).bottom, 15);
    EXPECT_EQ(window.at(15, 10), BG) << "the hole at logical (5, 5)";
    EXPECT_EQ(IntersectClipRect(dc, 100, 100, 110, 110), NULLREGION);
    EXPECT_EQ(ExcludeClipRect(0, 0, 0, 1, 1), ERROR);
    gdi::DeleteSurfaceDC(dc);
}

TEST(Raster, RectVisibleAnswersWhetherAnyPixelOfTheRectangleIsInsideTheClip) {
    // Logical (0, 0) at (10, 5) of the surface; the clip is logical (0, 0)-(20, 20) less a hole at
    // (5, 5)-(15, 15).
    gdi::Surface window(60, 40, BG);
    HDC dc = gdi::CreateSurfaceDC(&window, 10, 5, gdi::Region(RECT{10, 5, 30, 25}));
    ExcludeClipRect(dc, 5, 5, 15, 15);
    struct Case {
        RECT rect;
        BOOL visible;
    };
    const Case cases[] = {
        {{0, 0, 3, 3}, TRUE},       // inside
        {{6, 6, 14, 14}, FALSE},    // in the hole
        {{14, 14, 16, 16}, TRUE},   // the hole's corner and beyond
        {{20, 0, 30, 10}, FALSE},   // right of the clip: right edges are excluded
        {{-5, -5, 0, 0}, FALSE},    // touching the top-left corner from outside
        {{-5, -5, 1, 1}, TRUE},     // one pixel over it
        {{3, 3, 3, 9}, FALSE},      // empty
        {{-100, 0, 100, 1}, TRUE},  // across everything
    };
    for (const Case& c : cases)
        EXPECT_EQ(RectVisible(dc, &c.rect), c.visible)
            << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;
    EXPECT_EQ(RectVisible(0, &cases[0].rect), FALSE);
    gdi::DeleteSurfaceDC(dc);
}

TEST(Raster, SurfaceDcDrawsOnlyInsideItsRegion) {
    // An update region of two strips, as BeginPaint would give after two invalidations.
    gdi::Region update(RECT{0, 0, 20, 3});
    update.Add(RECT{5, 10, 8, 20});
    SurfaceDC s(20, 20, update, BG);
    RECT all{0, 0, 20, 20};
    FillRect(s.dc, &all, GetStockObject(BLACK_BRUSH));
    TextOut(s.dc, 0, 0, "WWWWWWWWWW", 10);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            if (!update.Contains(x, y)) {
                ASSERT_EQ(s.at(x, y), BG) << x << "," << y;
            }
        }
    EXPECT_EQ(s.at(6, 17), BLACK);
}

}  // namespace
