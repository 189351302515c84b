// blit_test.cpp: BitBlt and StretchBlt: copies, format conversions, sampling, mirroring, clipping.
#include <gtest/gtest.h>

#include <vector>

#include "gdi_test_support.h"
#include "platform/gdi/stretch.h"

using gditest::SurfaceDC;

namespace {

// Checks block copies by painting known pixels into a memory DC, copying them to a surface filled
// with BG and comparing the result pixel by pixel. Many source pictures encode their own
// coordinates in the colour, so a wrong value tells which source pixel was taken. A pixel that
// still holds BG was left alone, which is how clipping and bounds are seen. Two tests ask
// StretchSpans directly for the source groups, and the same group ends return as expected columns
// and rows in the StretchBlt test for ColorOnColor.
constexpr uint32_t BG = 0x123456;

// A colour memory DC with a bitmap of w x h whose pixel (x, y) is value(x, y); cleans up after.
class ColorBitmapDC {
  public:
    // Paints each pixel through GDI as a 1 x 1 rectangle, so `value` may be any callable that
    // gives a 0x00RRGGBB pixel for (x, y). `screen` must be a colour DC, as the bitmap takes its
    // format.
    template <class F>
    ColorBitmapDC(HDC screen, int w, int h, F value) {
        dc = CreateCompatibleDC(screen);
        // Compatible with the screen and not with `dc`: a new memory DC holds a monochrome bitmap,
        // and one made to match it would be monochrome too.
        bitmap = CreateCompatibleBitmap(screen, w, h);
        original = SelectObject(dc, bitmap);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // A COLORREF keeps red in its low byte and a pixel keeps it in the high one, hence
                // the conversion.
                HBRUSH b = CreateSolidBrush(gdi::ColorrefFromPixel(value(x, y)));
                // FillRect leaves out the right and bottom edges, so this covers pixel (x, y)
                // alone.
                RECT r{x, y, x + 1, y + 1};
                FillRect(dc, &r, b);
                DeleteObject(b);
            }
    }
    // The first bitmap goes back before anything is deleted, because GDI does not delete a bitmap
    // that is selected into a DC.
    ~ColorBitmapDC() {
        SelectObject(dc, original);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ original;
};

TEST(Blit, BitBltCopiesAndClipsToTheDestination) {
    SurfaceDC screen(20, 20, BG);
    ColorBitmapDC card(screen.dc, 6, 4,
                       [](int x, int y) { return static_cast<uint32_t>(0x010000 * x + y); });
    ExcludeClipRect(screen.dc, 0, 0, 20, 11);  // only rows 11.. may change
    EXPECT_TRUE(BitBlt(screen.dc, 3, 9, 6, 4, card.dc, 0, 0, SRCCOPY));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            bool copied = x >= 3 && x < 9 && y >= 11 && y < 13;
            uint32_t want = copied ? 0x010000u * (x - 3) + (y - 9) : BG;
            ASSERT_EQ(screen.at(x, y), want) << x << "," << y;
        }
    EXPECT_FALSE(BitBlt(screen.dc, 0, 0, 6, 4, card.dc, 0, 0, 0x00EE0086 /* SRCPAINT */));
}

TEST(Blit, SourceOutsideItsBitmapIsNotRead) {
    SurfaceDC screen(10, 10, BG);
    ColorBitmapDC card(screen.dc, 4, 4, [](int, int) { return 0x00FF00u; });
    // Destination x = 0 asks for source column -2, so columns 2 to 5 receive source columns 0 to
    // 3, and rows 0 to 2 receive source rows 1 to 3. The call still succeeds, and the rest stays
    // BG.
    EXPECT_TRUE(BitBlt(screen.dc, 0, 0, 10, 10, card.dc, -2, 1, SRCCOPY));
    EXPECT_EQ(gditest::InkBounds(screen.surface, BG).left, 2);
    EXPECT_EQ(gditest::InkBounds(screen.surface, BG).right, 6);
    EXPECT_EQ(gditest::InkBounds(screen.surface, BG).bottom, 3);
}

TEST(Blit, OverlappingCopyWithinOneSurface) {
    SurfaceDC screen(8, 1, BG);
    for (int x = 0; x < 8; ++x)
        screen.surface.at(x, 0) = static_cast<uint32_t>(x);
    BitBlt(screen.dc, 2, 0, 5, 1, screen.dc, 0, 0, SRCCOPY);
    const uint32_t want[8] = {0, 1, 0, 1, 2, 3, 4, 7};
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(screen.at(x, 0), want[x]) << x;
}

TEST(Blit, MonochromeAndColourConversions) {
    SurfaceDC screen(8, 2, BG);
    HDC mem = CreateCompatibleDC(screen.dc);
    HBITMAP mono = CreateCompatibleBitmap(mem, 4, 1);
    HGDIOBJ original = SelectObject(mem, mono);
    RECT left{0, 0, 2, 1}, right{2, 0, 4, 1};
    FillRect(mem, &left, GetStockObject(BLACK_BRUSH));
    FillRect(mem, &right, GetStockObject(WHITE_BRUSH));
    // Monochrome to colour: 0 bits take the text colour, 1 bits the background colour.
    SetTextColor(screen.dc, RGB(255, 0, 0));
    SetBkColor(screen.dc, RGB(0, 0, 255));
    BitBlt(screen.dc, 0, 0, 4, 1, mem, 0, 0, SRCCOPY);
    EXPECT_EQ(screen.at(0, 0), 0xFF0000u);
    EXPECT_EQ(screen.at(3, 0), 0x0000FFu);
    // Colour to monochrome: the source's background colour becomes white, all else black.
    screen.surface.at(0, 1) = 0x00FF00;
    screen.surface.at(1, 1) = 0xFFFFFF;
    screen.surface.at(2, 1) = 0x00FF00;
    screen.surface.at(3, 1) = 0x000001;
    SetBkColor(screen.dc, RGB(0, 255, 0));
    BitBlt(mem, 0, 0, 4, 1, screen.dc, 0, 1, SRCCOPY);
    SetTextColor(screen.dc, RGB(0, 0, 0));
    SetBkColor(screen.dc, RGB(255, 255, 255));
    BitBlt(screen.dc, 4, 0, 4, 1, mem, 0, 0, SRCCOPY);
    const uint32_t want[4] = {0xFFFFFF, 0x000000, 0xFFFFFF, 0x000000};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(screen.at(4 + x, 0), want[x]) << x;
    // Brushes drawn into a monochrome bitmap become the nearer of black and white.
    FillRect(mem, &left, GetStockObject(LTGRAY_BRUSH));
    FillRect(mem, &right, GetStockObject(DKGRAY_BRUSH));
    BitBlt(screen.dc, 0, 1, 4, 1, mem, 0, 0, SRCCOPY);
    EXPECT_EQ(screen.at(0, 1), 0xFFFFFFu);
    EXPECT_EQ(screen.at(3, 1), 0x000000u);
    SelectObject(mem, original);
    DeleteDC(mem);
    DeleteObject(mono);
}

TEST(Stretch, SixteenToSevenCompletesAtTheDriversColumnsAndRows) {
    auto last = [](const std::vector<gdi::SourceSpan>& spans) {
        std::vector<int> v;
        for (const gdi::SourceSpan& s : spans)
            v.push_back(s.last);
        return v;
    };
    EXPECT_EQ(last(gdi::StretchSpans(16, 7, gdi::StretchAxis::Columns)),
              (std::vector<int>{1, 4, 6, 8, 11, 13, 15}));
    EXPECT_EQ(last(gdi::StretchSpans(16, 7, gdi::StretchAxis::Rows)),
              (std::vector<int>{1, 4, 6, 8, 10, 13, 15}));
}

TEST(Stretch, SpansCoverTheSourceInOrder) {
    for (int src = 1; src <= 40; ++src)
        for (int dst = 1; dst <= 40; ++dst)
            for (auto axis : {gdi::StretchAxis::Columns, gdi::StretchAxis::Rows}) {
                auto spans = gdi::StretchSpans(src, dst, axis);
                ASSERT_EQ(static_cast<int>(spans.size()), dst);
                EXPECT_EQ(spans.front().first, 0);
                EXPECT_EQ(spans.back().last, src - 1) << src << "->" << dst;
                for (size_t i = 1; i < spans.size(); ++i) {
                    // Shrinking: each source pixel in exactly one span; enlarging: steps of 0 or 1.
                    int step = spans[i].first - spans[i - 1].last;
                    ASSERT_TRUE(src > dst ? step == 1 : (step == 0 || step == 1))
                        << src << "->" << dst;
                }
            }
}

TEST(Stretch, ColorOnColorKeepsTheLastPixelOfEachGroup) {
    SurfaceDC screen(16, 16, BG);
    ColorBitmapDC pic(screen.dc, 16, 16,
                      [](int x, int y) { return static_cast<uint32_t>(x << 8 | y); });
    gdi::SetStretchMode(screen.dc, gdi::StretchMode::ColorOnColor);
    EXPECT_TRUE(StretchBlt(screen.dc, 0, 0, 7, 7, pic.dc, 0, 0, 16, 16, SRCCOPY));
    const int cols[7] = {1, 4, 6, 8, 11, 13, 15}, rows[7] = {1, 4, 6, 8, 10, 13, 15};
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            ASSERT_EQ(screen.at(x, y), static_cast<uint32_t>(cols[x] << 8 | rows[y]))
                << x << "," << y;
    EXPECT_EQ(screen.at(7, 0), BG);
    EXPECT_EQ(screen.at(0, 7), BG);
}

TEST(Stretch, BlackOnWhiteAndsTheDriverColourIndices) {
    SurfaceDC screen(4, 4, BG);
    // Two columns that shrink into one: light grey with white stays light grey (8 & 15), light
    // grey with dark grey gives black (8 & 7), red with yellow gives red (9 & 11).
    const uint32_t pairs[3][2] = {{0xC0C0C0, 0xFFFFFF}, {0xC0C0C0, 0x808080}, {0xFF0000, 0xFFFF00}};
    const uint32_t want[3] = {0xC0C0C0, 0x000000, 0xFF0000};
    ColorBitmapDC pic(screen.dc, 2, 3, [&](int x, int y) { return pairs[y][x]; });
    EXPECT_TRUE(StretchBlt(screen.dc, 0, 0, 1, 3, pic.dc, 0, 0, 2, 3, SRCCOPY));
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(screen.at(0, y), want[y]) << y;
}

TEST(Stretch, EnlargingRepeatsSourcePixels) {
    SurfaceDC screen(8, 2, BG);
    ColorBitmapDC pic(screen.dc, 3, 1, [](int x, int) { return static_cast<uint32_t>(x + 1); });
    EXPECT_TRUE(StretchBlt(screen.dc, 0, 0, 7, 2, pic.dc, 0, 0, 3, 1, SRCCOPY));
    const uint32_t want[7] = {1, 1, 1, 2, 2, 3, 3};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(screen.at(x, y), want[x]) << x << "," << y;
    EXPECT_EQ(screen.at(7, 0), BG);
}

TEST(Stretch, OppositeSignsMirrorAnAxis) {
    SurfaceDC screen(4, 4, BG);
    ColorBitmapDC pic(screen.dc, 4, 2,
                      [](int x, int y) { return static_cast<uint32_t>(x + 10 * y); });
    // A negative destination width runs leftwards from x = 4: columns 3, 2, 1, 0.
    EXPECT_TRUE(StretchBlt(screen.dc, 4, 0, -4, 2, pic.dc, 0, 0, 4, 2, SRCCOPY));
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(screen.at(x, 0), static_cast<uint32_t>(3 - x));
        EXPECT_EQ(screen.at(x, 1), static_cast<uint32_t>(13 - x));
    }
    // Both extents negative on one axis: no mirror.
    EXPECT_TRUE(StretchBlt(screen.dc, 4, 2, -4, 2, pic.dc, 4, 0, -4, 2, SRCCOPY));
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(screen.at(x, 2), static_cast<uint32_t>(x));
    // A flipped vertical axis.
    EXPECT_TRUE(StretchBlt(screen.dc, 0, 2, 4, 2, pic.dc, 0, 2, 4, -2, SRCCOPY));
    EXPECT_EQ(screen.at(1, 2), 11u);
    EXPECT_EQ(screen.at(1, 3), 1u);
}

TEST(Stretch, ShrinkingIsClippedToTheDestination) {
    SurfaceDC screen(8, 8, BG);
    ColorBitmapDC pic(screen.dc, 16, 16, [](int, int) { return 0x00FF00u; });
    IntersectClipRect(screen.dc, 0, 0, 3, 8);
    StretchBlt(screen.dc, 0, 0, 7, 7, pic.dc, 0, 0, 16, 16, SRCCOPY);
    // The bounds exclude right and bottom: the clip cuts the seven columns to three, while all
    // seven rows remain.
    RECT ink = gditest::InkBounds(screen.surface, BG);
    EXPECT_EQ(ink.right, 3);
    EXPECT_EQ(ink.bottom, 7);
}

}  // namespace
