// text_test.cpp: font metrics, base units, TextOut cells and DrawText's placement rules.
#include <gtest/gtest.h>

#include <string>

#include "gdi_test_support.h"

using gditest::SurfaceDC;

namespace {

// Checks text output in two ways: by measuring, with GetTextExtent or DrawText under DT_CALCRECT,
// and by drawing on a surface filled with BG and finding the changed pixels. BG differs from the
// text and cell colours used, so untouched pixels stand out. In the default opaque mode the whole
// cell is painted and InkBounds returns the cell; tests that look at the glyphs alone switch to
// TRANSPARENT first. The expected numbers rest on the system font, 16 pixels high, except where
// the dialog font is named.
constexpr uint32_t BG = 0x123456;
constexpr uint32_t BLACK = 0x000000;

// GetTextExtent packs two numbers into one result: width in the low word, height in the high word.
int Width(HDC dc, const char* text) {
    return LOWORD(GetTextExtent(dc, text, static_cast<int>(std::string(text).size())));
}

TEST(Fonts, MetricsComeFromTheFontFiles) {
    SurfaceDC s(4, 4);
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(s.dc, &tm));
    // The height is ascent plus descent, 13 + 3; baseline and underline checks further down rely
    // on that 13.
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmAscent, 13);
    EXPECT_EQ(tm.tmDescent, 3);
    EXPECT_EQ(tm.tmAveCharWidth, 7);
    EXPECT_EQ(tm.tmMaxCharWidth, 15);
    EXPECT_EQ(tm.tmWeight, 700);
    EXPECT_EQ(tm.tmFirstChar, 0x20);
    EXPECT_EQ(tm.tmLastChar, 0xFF);
    EXPECT_EQ(tm.tmPitchAndFamily & 1, 1) << "variable pitch";
    SelectObject(s.dc, gdi::DialogFont());
    // Fills the same structure again, so the checks below are about the dialog font.
    ASSERT_TRUE(GetTextMetrics(s.dc, &tm));
    EXPECT_EQ(tm.tmHeight, 13);
    EXPECT_EQ(tm.tmAscent, 11);
    EXPECT_EQ(tm.tmAveCharWidth, 5);
    EXPECT_EQ(tm.tmMaxCharWidth, 11);
}

// These widths are one more than tmAveCharWidth, 8 against 7 and 6 against 5, so that metric
// cannot stand in for the base unit. For the system font the 52 letters measure 429 in the next
// test, and 429 / 52 = 8.25 agrees with 8.
TEST(Fonts, DialogBaseUnitsByUsersAverage) {
    EXPECT_EQ(gdi::DialogBaseUnits(gdi::SystemFont()).x, 8);
    EXPECT_EQ(gdi::DialogBaseUnits(gdi::SystemFont()).y, 16);
    EXPECT_EQ(gdi::DialogBaseUnits(gdi::DialogFont()).x, 6);
    EXPECT_EQ(gdi::DialogBaseUnits(gdi::DialogFont()).y, 13);
    // A handle that is not a font gives 0.
    EXPECT_EQ(gdi::DialogBaseUnits(GetStockObject(WHITE_BRUSH)).x, 0);
}

TEST(Fonts, SystemFontAdvances) {
    SurfaceDC s(4, 4);
    const struct {
        const char* text;
        int width;
    } cases[] = {{" ", 4},
                 {"A", 8},
                 {"W", 14},
                 {"i", 4},
                 {"m", 12},
                 {"0123456789", 80},
                 {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 429},
                 {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Width(s.dc, c.text), c.width) << c.text;
    EXPECT_EQ(HIWORD(GetTextExtent(s.dc, "A", 1)), 16);
}

TEST(TextOut, OpaqueFillsTheCellTransparentLeavesIt) {
    SurfaceDC s(30, 24, BG);
    SetBkColor(s.dc, RGB(255, 0, 0));
    EXPECT_TRUE(TextOut(s.dc, 2, 3, "Wi", 2));
    const RECT cell{2, 3, 2 + 18, 3 + 16};
    int ink = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 30; ++x) {
            bool inCell = x >= cell.left && x < cell.right && y >= cell.top && y < cell.bottom;
            if (!inCell)
                ASSERT_EQ(s.at(x, y), BG) << x << "," << y;
            else
                ASSERT_TRUE(s.at(x, y) == 0xFF0000u || s.at(x, y) == BLACK) << x << "," << y;
            ink += s.at(x, y) == BLACK;
        }
    EXPECT_GT(ink, 20);

    SurfaceDC t(30, 24, BG);
    SetBkMode(t.dc, TRANSPARENT);
    SetTextColor(t.dc, RGB(0, 0, 255));
    TextOut(t.dc, 2, 3, "Wi", 2);
    RECT bounds = gditest::InkBounds(t.surface, BG);
    EXPECT_GE(bounds.left, cell.left);
    EXPECT_LE(bounds.right, cell.right);
    EXPECT_GE(bounds.top, cell.top);
    EXPECT_LE(bounds.bottom, cell.top + 13) << "W and i stand on the baseline";
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_TRUE(t.at(x, y) == BG || t.at(x, y) == 0x0000FFu);
}

// The returned value runs from the top of the rectangle to the bottom of the text, so it includes
// the offset that vertical placement adds.
struct Placement {
    const char* name;
    UINT format;
    int left, top, returned;  // the cell's place and DrawText's answer
};

TEST(DrawText, PlacesOneLineByItsFlags) {
    // Rectangle 10..60 x 5..55 (50 x 50); "AB" is 18 wide.
    const Placement cases[] = {
        {"left top", DT_LEFT, 10, 5, 16},
        {"centre", DT_CENTER, 10 + 16, 5, 16},
        {"right", DT_RIGHT, 60 - 18, 5, 16},
        {"vcentre", DT_VCENTER | DT_SINGLELINE, 10, 5 + 17, 33},
        {"bottom", DT_BOTTOM | DT_SINGLELINE, 10, 55 - 16, 50},
        {"vcentre ignored without single line", DT_VCENTER, 10, 5, 16},
        {"centre and bottom", DT_CENTER | DT_BOTTOM | DT_SINGLELINE, 26, 39, 50},
    };
    // The spare room is 50 - 18 = 32 across and 50 - 16 = 34 down, so centring moves the cell by
    // 16 and 17. Centred vertically the answer is 17 + 16 = 33, and at the bottom 34 + 16 = 50.
    for (const Placement& c : cases) {
        SurfaceDC s(70, 70, BG);
        RECT r{10, 5, 60, 55};
        EXPECT_EQ(DrawText(s.dc, "AB", -1, &r, c.format), c.returned) << c.name;
        RECT cell = gditest::InkBounds(s.surface, BG);
        EXPECT_EQ(cell.left, c.left) << c.name;
        EXPECT_EQ(cell.top, c.top) << c.name;
        EXPECT_EQ(cell.right - cell.left, 18) << c.name;
        EXPECT_EQ(cell.bottom - cell.top, 16) << c.name;
    }
}

TEST(DrawText, CentreRoundsTowardsTheLeft) {
    SurfaceDC s(40, 20, BG);
    RECT r{0, 0, 13, 16};  // "AB" 18 wide in 13: (13 - 18) / 2 floors to -3
    DrawText(s.dc, "AB", 2, &r, DT_CENTER | DT_NOCLIP);
    // -3 + 18 = 15; rounding towards zero would start at -2 and end at 16. DT_NOCLIP is needed, or
    // the rectangle would cut the text at 13.
    EXPECT_EQ(gditest::InkBounds(s.surface, BG).right, 15);
}

// Measures without drawing. The rectangle starts at the origin with no height, so DT_CALCRECT must
// set bottom to the returned height, and right becomes the width of the widest line.
int CalcHeight(HDC dc, const char* text, int width, UINT format, int* textWidth = nullptr) {
    RECT r{0, 0, width, 0};
    int h = DrawText(dc, text, -1, &r, format | DT_CALCRECT);
    EXPECT_EQ(r.bottom, h);
    if (textWidth) *textWidth = r.right;
    return h;
}

TEST(DrawText, WordBreakLinesAndLineEnds) {
    SurfaceDC s(4, 4);
    const int oneTwo = Width(s.dc, "one two");
    int w = 0;
    // Fits "one two" but not "one two three": the break's space is dropped from both lines.
    EXPECT_EQ(CalcHeight(s.dc, "one two three", oneTwo + 3, DT_WORDBREAK, &w), 32);
    EXPECT_EQ(w, oneTwo);
    // A word wider than the rectangle is not split; it overflows its own line.
    EXPECT_EQ(CalcHeight(s.dc, "a verylongword b", 20, DT_WORDBREAK, &w), 48);
    // Three lines, 3 * 16 = 48, the middle one wider than the 20 allowed.
    EXPECT_EQ(w, Width(s.dc, "verylongword"));
    // With word breaking, one space opening a line after a line end is dropped.
    CalcHeight(s.dc, "a\n  cc", 100, DT_WORDBREAK, &w);
    // Two spaces open the second line and only the first is dropped, so one still counts towards
    // the width.
    EXPECT_EQ(w, Width(s.dc, " cc"));
    CalcHeight(s.dc, "a\n  cc", 100, 0, &w);
    EXPECT_EQ(w, Width(s.dc, "  cc"));
    // CR, LF, CR LF and LF CR each end one line.
    EXPECT_EQ(CalcHeight(s.dc, "a\r\nb\n\rc\rd\ne", 100, 0), 80);
    // Only a pair of unlike characters counts as a single line end; here the lines are "a", an
    // empty one and "b", 3 * 16 = 48.
    EXPECT_EQ(CalcHeight(s.dc, "a\n\nb", 100, 0), 48) << "two LFs make an empty line";
    // With DT_SINGLELINE even CR LF does not start a new line.
    EXPECT_EQ(CalcHeight(s.dc, "a\r\nb", 100, DT_SINGLELINE), 16);
    // Empty text still has the height of one line, but no width.
    EXPECT_EQ(CalcHeight(s.dc, "", 100, 0, &w), 16);
    EXPECT_EQ(w, 0);
    // Without DT_WORDBREAK a long line stays one line.
    EXPECT_EQ(CalcHeight(s.dc, "one two three", 10, 0), 16);
}

TEST(DrawText, SecondLineStartsAtTheLeftEdge) {
    SurfaceDC s(100, 40, BG);
    SetBkMode(s.dc, TRANSPARENT);
    // Exactly as wide as one "iii", so the second word has to wrap.
    RECT r{5, 0, 5 + Width(s.dc, "iii"), 40};
    EXPECT_EQ(DrawText(s.dc, "iii iii", -1, &r, DT_WORDBREAK), 32);
    // Both lines are "iii"; the dropped space would have pushed the second one right by 4.
    gdi::Surface top(100, 16), bottom(100, 16);
    // Cuts the picture into two bands of one line each, so that the lines can be compared
    // directly.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 100; ++x) {
            top.at(x, y) = s.at(x, y);
            bottom.at(x, y) = s.at(x, y + 16);
        }
    EXPECT_EQ(gditest::InkBounds(top, BG).left, gditest::InkBounds(bottom, BG).left);
    // Equal pixels mean the same glyphs at the same columns, which is more than the equal left
    // edges prove.
    EXPECT_EQ(top.pixels, bottom.pixels);
}

TEST(DrawText, PrefixUnderlinesTheLastMarkedCharacter) {
    const struct {
        const char* text;
        UINT format;
        const char* shown;               // the text as it must measure
        int underlineFrom, underlineTo;  // columns of the underline, -1 for none
    } cases[] = {
        {"&File", 0, "File", 0, 8}, {"A&&B", 0, "A&B", -1, -1},
        {"&a&b", 0, "ab", 8, 16},   {"&File", DT_NOPREFIX, "&File", -1, -1},
        {"Fil&", 0, "Fil", -1, -1},
    };
    for (const auto& c : cases) {
        SurfaceDC s(80, 20, BG);
        SetBkMode(s.dc, TRANSPARENT);
        RECT r{0, 0, 80, 20};
        DrawText(s.dc, c.text, -1, &r, c.format);
        RECT calc{0, 0, 80, 20};
        DrawText(s.dc, c.text, -1, &calc, c.format | DT_CALCRECT);
        EXPECT_EQ(calc.right, Width(s.dc, c.shown)) << c.text;
        // Row 13 lies just below the ascent, where none of these glyphs reach.
        for (int x = 0; x < 80; ++x) {
            bool under = x >= c.underlineFrom && x < c.underlineTo;
            ASSERT_EQ(s.at(x, 13), under ? BLACK : BG) << c.text << " at " << x;
        }
    }
}

TEST(DrawText, ClipsToTheRectangleUnlessNoClip) {
    SurfaceDC s(60, 30, BG);
    RECT r{0, 0, 10, 8};
    DrawText(s.dc, "WWWW", -1, &r, DT_LEFT);
    RECT ink = gditest::InkBounds(s.surface, BG);
    EXPECT_EQ(ink.right, 10);
    EXPECT_EQ(ink.bottom, 8);
    SurfaceDC t(60, 30, BG);
    DrawText(t.dc, "WWWW", -1, &r, DT_LEFT | DT_NOCLIP);
    ink = gditest::InkBounds(t.surface, BG);
    // Four letters of 14 make 56, all of it drawn although the rectangle is 10 wide.
    EXPECT_EQ(ink.right, 56);
    EXPECT_EQ(ink.bottom, 16);
    // DT_CALCRECT draws nothing.
    SurfaceDC u(60, 30, BG);
    RECT c{0, 0, 60, 30};
    DrawText(u.dc, "WWWW", -1, &c, DT_CALCRECT);
    EXPECT_EQ(gditest::InkBounds(u.surface, BG).right, 0);
}

TEST(DrawText, ExpandedTabsGoToTheNextStop) {
    SurfaceDC s(4, 4);
    int w = 0;
    // Stops every 8 average widths of 8 pixels; a stop closer than half an average is skipped.
    CalcHeight(s.dc, "a\tb", 200, DT_EXPANDTABS, &w);
    // The tab moves to the first stop, 8 * 8 = 64, and "b" adds its own 8.
    EXPECT_EQ(w, 64 + 8);
    CalcHeight(s.dc, "AAAAAAA\tb", 200, DT_EXPANDTABS, &w);  // 56 wide: 8 to go, more than 4
    EXPECT_EQ(w, 64 + 8);
    CalcHeight(s.dc, "AAAAAAAi\tb", 200, DT_EXPANDTABS, &w);  // 60 wide: 4 to go, not more
    // The stop at 64 is skipped, so "b" starts at the next one, 128.
    EXPECT_EQ(w, 128 + 8);
}

TEST(DrawText, OpaqueCellsTakeTheBackgroundColour) {
    SurfaceDC s(60, 20, BG);
    SetBkColor(s.dc, RGB(0, 0, 255));
    RECT r{0, 0, 60, 20};
    DrawText(s.dc, "42", -1, &r, DT_CENTER);
    RECT ink = gditest::InkBounds(s.surface, BG);
    // Two digits of 8 each; the mode is opaque, so the ink is the whole cell.
    EXPECT_EQ(ink.right - ink.left, 16);
    for (int y = ink.top; y < ink.bottom; ++y)
        for (int x = ink.left; x < ink.right; ++x)
            ASSERT_TRUE(s.at(x, y) == 0x0000FFu || s.at(x, y) == BLACK);
    // The corner of the cell lies outside the digits and must show the background colour.
    EXPECT_EQ(s.at(ink.left, ink.top), 0x0000FFu);
}

}  // namespace
