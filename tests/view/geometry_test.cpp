// geometry_test.cpp: size classes, card places and both hit tests, as tables of cases.
#include <gtest/gtest.h>

#include "platform/host/headless/headless.h"
#include "tests/view/table_setup.h"
#include "view/geometry.h"

namespace {

class Geometry : public testing::Test {
  protected:
    // The expected pixel values below assume large cards, no scroll and empty piles, so all three
    // are set anew before every test.
    void SetUp() override {
        EmptyTable();
        scrollPosition = 0;
        ApplySizeClass(SIZE_LARGE);
    }
    void TearDown() override { scrollPosition = 0; }
};

struct MetricsRow {
    SizeClass sizeClass;
    CardMetrics metrics;
    int16_t tableauTop;
};

// The expected tableau tops equal three top margins plus two card heights: 3 x 6 + 2 x 96 = 210
// for large, 3 x 4 + 2 x 70 = 152 for medium, 3 x 2 + 2 x 27 = 60 for small.
TEST_F(Geometry, EachClassAppliesItsRowAndTableauTop) {
    static const MetricsRow rows[] = {
        {SIZE_LARGE, {71, 96, 4, 16, 6, 20}, 210},
        {SIZE_MEDIUM, {51, 70, 6, 12, 4, 16}, 152},
        {SIZE_SMALL, {39, 27, 6, 8, 2, 10}, 60},
    };
    for (const MetricsRow& row : rows) {
        ApplySizeClass(row.sizeClass);
        EXPECT_EQ(cardMetrics.cardWidth, row.metrics.cardWidth) << int(row.sizeClass);
        EXPECT_EQ(cardMetrics.cardHeight, row.metrics.cardHeight) << int(row.sizeClass);
        EXPECT_EQ(cardMetrics.gap, row.metrics.gap) << int(row.sizeClass);
        EXPECT_EQ(cardMetrics.wasteStep, row.metrics.wasteStep) << int(row.sizeClass);
        EXPECT_EQ(cardMetrics.topMargin, row.metrics.topMargin) << int(row.sizeClass);
        EXPECT_EQ(cardMetrics.columnStep, row.metrics.columnStep) << int(row.sizeClass);
        EXPECT_EQ(TableauTop(), row.tableauTop) << int(row.sizeClass);
    }
}

struct PlaceCase {
    PileId pile;
    int16_t slot;
    int16_t scroll;
    int x, y;
};

TEST_F(Geometry, LargeClassPlaces) {
    static const PlaceCase cases[] = {
        {PILE_STOCK, 0, 0, 4, 108}, {PILE_STOCK, 9, 0, 4, 108}, {10, 0, 0, 79, 6},
        {17, 0, 0, 604, 6},         {17, 5, 0, 604, 6},         {PILE_WASTE, 0, 0, 79, 108},
        {0, 0, 0, 4, 210},          {9, 2, 1, 679, 230},        {3, 0, 3, 229, 150},
    };
    for (const PlaceCase& c : cases) {
        scrollPosition = c.scroll;
        POINT p = PilePosition(c.pile, c.slot);
        EXPECT_EQ(p.x, c.x) << "pile " << int(c.pile) << " slot " << c.slot;
        EXPECT_EQ(p.y, c.y) << "pile " << int(c.pile) << " slot " << c.slot;
        int16_t x = 0, y = 0;
        PilePosition(c.pile, c.slot, &x, &y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

TEST_F(Geometry, WasteWindowPlacesByCount) {
    struct WasteCase {
        int count;
        int16_t slot;
        int place;
    };
    static const WasteCase cases[] = {
        {40, 0, 0}, {40, 5, 0},   {40, 6, 1},   {40, 39, 34}, {40, 40, 34},
        {10, 9, 9}, {10, 10, 10}, {34, 34, 34}, {35, 35, 34}, {0, 0, 0},
    };
    for (const WasteCase& c : cases) {
        FillWaste(c.count);
        EXPECT_EQ(PilePosition(PILE_WASTE, c.slot).x, 79 + c.place * 16)
            << c.count << "/" << c.slot;
        EXPECT_EQ(PilePosition(PILE_WASTE, c.slot).y, 108);
    }
}

struct HitCase {
    const char* what;
    int16_t x, y;
    PileId pile;
};

TEST_F(Geometry, PressHitTest) {
    FillColumn(0, 4);  // top card at (4, 270)
    FillColumn(1, 1);  // top card at (79, 210)
    FillWaste(10);     // top card at place 9, (223, 108)
    static const HitCase cases[] = {
        {"stock corner", 4, 108, PILE_STOCK},
        {"stock far corner, edges included", 75, 204, PILE_STOCK},
        {"beyond the stock", 76, 150, NO_PILE},
        {"foundation far corner, edges included", 150, 102, 10},
        {"last foundation", 604, 6, 17},
        {"slot 0 of the foundation row", 10, 10, NO_PILE},
        {"column top card", 4, 270, 0},
        {"column top card far corner, edges excluded", 75, 366, NO_PILE},
        {"column top card last pixel", 74, 365, 0},
        {"covered card's visible part", 10, 215, NO_PILE},
        {"empty column", 154, 215, NO_PILE},
        {"single card column", 79, 210, 1},
        {"waste top card", 223, 108, PILE_WASTE},
        {"waste covered card", 215, 150, NO_PILE},
        {"waste top card edge excluded", 294, 150, NO_PILE},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(HitTestPress(c.x, c.y), c.pile) << c.what;
}

// The upper area is tested before the columns, but a column card scrolled up there can still be
// pressed where no upper pile covers it.
TEST_F(Geometry, PressFindsTopCardScrolledUnderTheUpperArea) {
    FillColumn(9, 4);
    scrollPosition = 5;  // top card at (679, 170), under the second row
    EXPECT_EQ(HitTestPress(690, 180), 9);
    FillColumn(0, 4);
    scrollPosition = 3;  // column 0's top card at (4, 210): below the stock's row
    EXPECT_EQ(HitTestPress(10, 215), 0);
    scrollPosition = 4;  // now at (4, 190), where the stock takes the press first
    EXPECT_EQ(HitTestPress(10, 195), PILE_STOCK);
}

// The point lies inside the waste's first place, yet with no card there is nothing to press; a
// drop at the same point does hit the waste.
TEST_F(Geometry, PressOnEmptyWasteMisses) {
    EXPECT_EQ(HitTestPress(80, 110), NO_PILE);
}

TEST_F(Geometry, DropHitTest) {
    FillWaste(10);  // next place is place 10, (239, 108); the top card lies on place 9
    FillColumn(2, 6);
    scrollPosition = 7;
    static const HitCase cases[] = {
        {"foundation row top edge", 79, 6, 10},
        {"foundation row bottom edge included", 80, 102, 10},
        {"foundation right edge excluded", 150, 50, NO_PILE},
        {"foundation row slot 0", 10, 50, NO_PILE},
        {"above the foundation row", 80, 5, NO_PILE},
        {"TableauTop itself is not yet a column", 10, 210, NO_PILE},
        {"just below TableauTop", 10, 211, 0},
        {"column right edge included", 75, 400, 0},
        {"gap between columns", 76, 400, NO_PILE},
        {"next column left edge", 79, 400, 1},
        {"far below a scrolled column", 160, 2000, 2},
        {"the stock", 10, 150, NO_PILE},
        {"the waste's next place", 239, 108, PILE_WASTE},
        {"the leftmost wasteStep pixels of the top card", 225, 150, NO_PILE},
        {"the waste's next place, last pixel", 309, 203, PILE_WASTE},
        {"below the waste's next place, above the tableau", 240, 205, NO_PILE},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(HitTestDrop(c.x, c.y), c.pile) << c.what;
}

TEST_F(Geometry, DropOnEmptyAndFullWaste) {
    EXPECT_EQ(HitTestDrop(80, 110), PILE_WASTE);
    // Place 34 starts at 79 + 34 x 16 = 623, so one pixel further left must miss.
    FillWaste(50);  // the next place is place 34, over the top card
    EXPECT_EQ(HitTestDrop(79 + 34 * 16, 110), PILE_WASTE);
    EXPECT_EQ(HitTestDrop(79 + 34 * 16 - 1, 110), NO_PILE);
}

TEST(SizeClassChoice, ForClient) {
    struct ClientCase {
        int16_t width, height;
        SizeClass expected;
    };
    static const ClientCase cases[] = {
        {753, 1000, SIZE_MEDIUM}, {754, 384, SIZE_LARGE},   {754, 383, SIZE_MEDIUM},
        {575, 1000, SIZE_SMALL},  {576, 280, SIZE_MEDIUM},  {576, 279, SIZE_SMALL},
        {0, 0, SIZE_SMALL},       {2000, 2000, SIZE_LARGE},
    };
    for (const ClientCase& c : cases)
        EXPECT_EQ(ChooseSizeClassForClient(c.width, c.height), c.expected)
            << c.width << "x" << c.height;
}

TEST(SizeClassChoice, ForScreen) {
    struct ScreenCase {
        int fullWidth, fullHeight;
        SizeClass expected;
    };
    static const ScreenCase cases[] = {
        {780, 301, SIZE_MEDIUM}, {780, 300, SIZE_SMALL},  {781, 200, SIZE_LARGE},
        {1024, 748, SIZE_LARGE}, {640, 460, SIZE_MEDIUM},
    };
    for (const ScreenCase& c : cases) {
        // The full-screen client area is the usable screen less the caption.
        host::headless::SetUsableScreen(c.fullWidth, c.fullHeight + GetSystemMetrics(SM_CYCAPTION));
        ASSERT_EQ(GetSystemMetrics(SM_CXFULLSCREEN), c.fullWidth);
        ASSERT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), c.fullHeight);
        EXPECT_EQ(ChooseSizeClassForScreen(), c.expected) << c.fullWidth << "x" << c.fullHeight;
    }
    host::headless::Reset();
}

}  // namespace
