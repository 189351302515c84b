// paint_test.cpp: what a paint shows, by pixel probes at every size class, and that a paint of any
// invalidated rectangles leaves exactly the pixels of a whole paint.
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/rules.h"
#include "platform/inspect.h"
#include "tests/view/placeholder_cards.h"
#include "tests/view/table_setup.h"
#include "tests/view/table_window.h"
#include "view/card_images.h"
#include "view/paint.h"
#include "view/pointer.h"

namespace {

class Painting : public TableWindowTest, public testing::WithParamInterface<SizeClass> {
  protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        // The class must be applied before w and h are read, because cardMetrics holds the figures
        // of the current class only.
        UseSizeClass(GetParam());
        w = cardMetrics.cardWidth;
        h = cardMetrics.cardHeight;
    }
    // An empty place: black outline on its four edges, white inside, nothing outside.
    void ExpectEmptyPlace(POINT p, const char* what) {
        // The outline belongs to the w by h place itself, so the far corner is at w - 1, h - 1.
        // The last two probes, at w and at h, must already be cloth, which catches an outline one
        // pixel too large.
        EXPECT_EQ(Pixel(p.x, p.y), BLACK_PIXEL) << what;
        EXPECT_EQ(Pixel(p.x + w - 1, p.y + h - 1), BLACK_PIXEL) << what;
        EXPECT_EQ(Pixel(p.x + w - 1, p.y), BLACK_PIXEL) << what;
        EXPECT_EQ(Pixel(p.x, p.y + h - 1), BLACK_PIXEL) << what;
        EXPECT_EQ(Pixel(p.x + 1, p.y + 1), WHITE_PIXEL) << what;
        EXPECT_EQ(Pixel(p.x + w - 2, p.y + h - 2), WHITE_PIXEL) << what;
        EXPECT_EQ(Pixel(p.x + w / 2, p.y + h / 2), WHITE_PIXEL) << what;
        EXPECT_EQ(Pixel(p.x + w, p.y + 1), GREEN_PIXEL) << what;
        EXPECT_EQ(Pixel(p.x + 1, p.y + h), GREEN_PIXEL) << what;
    }
    // Nothing at all drawn on the place: only cloth.
    void ExpectBareCloth(POINT p, const char* what) {
        // Counting first and checking once gives a single failure with the number of stray pixels,
        // not a message for each of them.
        int other = 0;
        for (int y = p.y; y < p.y + h; ++y)
            for (int x = p.x; x < p.x + w; ++x)
                if (Pixel(x, y) != GREEN_PIXEL) ++other;
        EXPECT_EQ(other, 0) << what;
    }
    int w = 0, h = 0;
};

TEST_P(Painting, ClothIsGreenWithItsOutlineOnTheLeftAndTopEdgesOnly) {
    ShowWindow(statusBar, SW_HIDE);
    PaintWhole();
    for (int y : {0, 5, CLIENT_HEIGHT / 2, CLIENT_HEIGHT - 1})
        EXPECT_EQ(Pixel(0, y), BLACK_PIXEL) << y;
    for (int x : {0, 5, CLIENT_WIDTH / 2, CLIENT_WIDTH - 1})
        EXPECT_EQ(Pixel(x, 0), BLACK_PIXEL) << x;
    EXPECT_EQ(Pixel(1, 1), GREEN_PIXEL);
    EXPECT_EQ(Pixel(CLIENT_WIDTH - 1, 1), GREEN_PIXEL);
    EXPECT_EQ(Pixel(CLIENT_WIDTH - 1, CLIENT_HEIGHT / 2), GREEN_PIXEL);
    EXPECT_EQ(Pixel(CLIENT_WIDTH / 2, CLIENT_HEIGHT - 1), GREEN_PIXEL);
    EXPECT_EQ(Pixel(1, CLIENT_HEIGHT - 1), GREEN_PIXEL);
}

TEST_P(Painting, EmptyFoundationsAndColumnsAreWhiteOutlinedPlacesAndAnEmptyWasteIsNothing) {
    PaintWhole();
    for (PileId f = 10; f <= 17; ++f)
        ExpectEmptyPlace(PilePosition(f, 0), "foundation");
    for (PileId c = 0; c < COLUMN_COUNT; ++c)
        ExpectEmptyPlace(PilePosition(c, 0), "column");
    ExpectBareCloth(PilePosition(PILE_WASTE, 0), "empty waste");
    // The two column slots of the foundation row that hold no foundation are bare too.
    ExpectBareCloth(POINT{cardMetrics.gap, cardMetrics.topMargin}, "foundation row slot 0");
    ExpectBareCloth(POINT{PilePosition(9, 0).x, cardMetrics.topMargin}, "foundation row slot 9");
}

TEST_P(Painting, CardsLieWhereTheGeometryPutsThem) {
    SetColumn(4, {12, 11, 10});
    SetFoundation(13, 26);
    PaintWhole();
    POINT f = PilePosition(13, 0);
    EXPECT_EQ(CardMismatches(26, f.x, f.y), 0);
    // Each covered card shows its top columnStep rows; the top card shows whole.
    POINT c = PilePosition(4, 0);
    EXPECT_EQ(CardMismatches(12, c.x, c.y, 0, 0, w, cardMetrics.columnStep), 0);
    EXPECT_EQ(
        CardMismatches(11, c.x, c.y + cardMetrics.columnStep, 0, 0, w, cardMetrics.columnStep), 0);
    EXPECT_EQ(CardMismatches(10, c.x, c.y + 2 * cardMetrics.columnStep), 0);
}

// The rectangle the count's text occupies: its digits' width, one line high, centred in
// StockCountRect at its top.
RECT CountCell(HWND window, const char* digits) {
    // GetTextExtent packs the width in the low word and the height in the high word. The halving
    // rounds down, so an odd spare pixel ends up on the right: a 16 pixel text in a 71 pixel
    // rectangle has 27 pixels before it and 28 after.
    HDC dc = GetDC(window);
    DWORD extent = GetTextExtent(dc, digits, static_cast<int>(strlen(digits)));
    ReleaseDC(window, dc);
    RECT r = StockCountRect();
    int width = LOWORD(extent);
    int left = r.left + (r.right - r.left - width) / 2;
    return RECT{left, r.top, left + width, r.top + HIWORD(extent)};
}

TEST_P(Painting, StockShowsItsBackWithTheCountCentredOverItsMiddle) {
    for (int n : {64, 7}) {
        FillStock(n);
        PaintWhole();
        const std::string digits = std::to_string(n);
        RECT cell = CountCell(window, digits.c_str());
        POINT s = PilePosition(PILE_STOCK, 0);
        int ink = 0, other = 0;
        for (int y = cell.top; y < cell.bottom; ++y)
            for (int x = cell.left; x < cell.right; ++x) {
                uint32_t p = Pixel(x, y);
                if (p == BLACK_PIXEL)
                    ++ink;
                else if (p != WHITE_PIXEL)
                    ++other;
            }
        EXPECT_GT(ink, 0) << n;
        EXPECT_EQ(other, 0) << n << ": the count is black on an opaque white ground";
        // Around the cell the back shows untouched.
        EXPECT_EQ(CardMismatches(CARD_BACK, s.x, s.y, 0, 0, cell.left - s.x, h), 0) << n;
        EXPECT_EQ(CardMismatches(CARD_BACK, s.x, s.y, cell.right - s.x, 0, s.x + w - cell.right, h),
                  0)
            << n;
        EXPECT_EQ(CardMismatches(CARD_BACK, s.x, s.y, 0, 0, w, cell.top - s.y), 0) << n;
        EXPECT_EQ(
            CardMismatches(CARD_BACK, s.x, s.y, 0, cell.bottom - s.y, w, s.y + h - cell.bottom), 0)
            << n;
        // Centred: the margins left and right of the text differ by at most one pixel.
        EXPECT_LE(std::abs((cell.left - s.x) - (s.x + w - cell.right)), 1) << n;
    }
}

TEST_P(Painting, EmptyStockShowsAPlaceOnlyWhileARedealIsToCome) {
    struct Case {
        VariationFlags flags;
        uint8_t redealUsed;
        bool place;
    };
    // The place depends on both the flag and the count: with VAR_REUSE_ONCE it shows at redealUsed
    // 0 and is gone at 1. Other flags give no place, even with no redeal used.
    static const Case cases[] = {
        {VAR_REUSE_ONCE, 0, true},
        {VAR_REUSE_ONCE, 1, false},
        {0, 0, false},
        {VAR_FROM_FOUNDATION, 0, false},
    };
    // All cases paint the same window, so the place drawn by the first must be wiped by the second
    // for the bare cloth check to hold.
    for (const Case& c : cases) {
        variationFlags = c.flags;
        tableState.redealUsed = c.redealUsed;
        PaintWhole();
        if (c.place)
            ExpectEmptyPlace(PilePosition(PILE_STOCK, 0), "stock awaiting its redeal");
        else
            ExpectBareCloth(PilePosition(PILE_STOCK, 0), "stock with no redeal to come");
    }
}

TEST_P(Painting, WasteOfFiftyShowsItsTopThirtyFive) {
    FillWaste(50);
    PaintWhole();
    POINT p0 = PilePosition(PILE_WASTE, 0);
    int step = cardMetrics.wasteStep;
    // With 50 cards the lowest 15 are hidden, so place e shows waste[15 + e]: card 15 at place 0,
    // card 48 at place 33. Each of these is covered except for a strip one step wide; card 49 at
    // place 34 shows whole.
    for (int e = 0; e < 34; ++e)
        EXPECT_EQ(CardMismatches(tableState.waste[15 + e], p0.x + e * step, p0.y, 0, 0, step, h), 0)
            << "place " << e;
    EXPECT_EQ(CardMismatches(tableState.waste[49], p0.x + 34 * step, p0.y), 0);
    // Nothing beyond place 34.
    EXPECT_EQ(Pixel(p0.x + 34 * step + w, p0.y + 1), GREEN_PIXEL);
}

TEST_P(Painting, ScrolledTableauIsHiddenBehindTheUpperArea) {
    FillColumn(3, 4);
    FillStock(10);
    scrollPosition = 5;  // slot 0 of every column now starts above TableauTop
    PaintWhole();
    int top = TableauTop();
    POINT c = PilePosition(3, 3);
    ASSERT_LT(PilePosition(3, 0).y, top);
    // Above the line the upper area shows: the foundation row's places and bare cloth in between.
    ExpectEmptyPlace(PilePosition(12, 0), "foundation over a scrolled column");
    for (int x = c.x; x < c.x + w; ++x)
        EXPECT_EQ(Pixel(x, top - 1), GREEN_PIXEL) << x;
    // Below it the column's top card shows from the line down.
    int hidden = top - c.y;
    if (hidden > 0)
        EXPECT_EQ(CardMismatches(tableState.tableau[3][3], c.x, c.y, 0, hidden, w, h - hidden), 0);
    else
        EXPECT_EQ(CardMismatches(tableState.tableau[3][3], c.x, c.y), 0);
    POINT s = PilePosition(PILE_STOCK, 0);
    EXPECT_EQ(CardMismatches(CARD_BACK, s.x, s.y, 0, 0, w, 2), 0);
}

TEST_P(Painting, PaintDuringADragShowsTheSourceWithoutTheCarriedCard) {
    // A foundation card can be picked up only under this flag.
    variationFlags = VAR_FROM_FOUNDATION;
    SetColumn(1, {20, 19, 18});
    SetFoundation(11, 4);  // the Five of spades, over the Four
    FillWaste(3);
    POINT column = PilePosition(1, 2);
    POINT foundation = PilePosition(11, 0);
    POINT waste = PilePosition(PILE_WASTE, 2);

    PaintWhole();
    Mouse(WM_LBUTTONDOWN, column.x + 3, column.y + 3);
    PaintWhole();
    EXPECT_EQ(CardMismatches(19, PilePosition(1, 1).x, PilePosition(1, 1).y), 0);
    // This point was inside the taken card but is below the card under it, which ends columnStep
    // rows higher. Green means that neither the taken card nor its carried picture was painted.
    EXPECT_EQ(Pixel(column.x + w / 2, column.y + h - 2), GREEN_PIXEL);
    // Released three pixels away over its own pile, each card goes back where it came from.
    Mouse(WM_LBUTTONUP, column.x + 6, column.y + 3);

    Mouse(WM_LBUTTONDOWN, foundation.x + 3, foundation.y + 3);
    PaintWhole();
    // Only the top of a foundation is stored, so the card beneath is worked out as the one before
    // it: 3 under 4.
    EXPECT_EQ(CardMismatches(3, foundation.x, foundation.y), 0);
    Mouse(WM_LBUTTONUP, foundation.x + 6, foundation.y + 3);

    // The press is near the right edge, on the part of the top card that sticks out past its
    // neighbour.
    Mouse(WM_LBUTTONDOWN, waste.x + w - 3, waste.y + 3);
    PaintWhole();
    POINT next = PilePosition(PILE_WASTE, 1);
    EXPECT_EQ(CardMismatches(tableState.waste[1], next.x, next.y), 0);
    EXPECT_EQ(Pixel(next.x + w + 1, next.y + 1), GREEN_PIXEL);
    Mouse(WM_LBUTTONUP, waste.x + w - 6, waste.y + 3);
    EXPECT_EQ(PileCount(1), 3);
    EXPECT_EQ(tableState.foundationTop[1], 4);
    EXPECT_EQ(PileCount(PILE_WASTE), 3);
}

TEST_P(Painting, AnyInvalidatedRectanglesRepaintExactlyAsAWholePaint) {
    ShowWindow(statusBar, SW_HIDE);
    FullTable();
    FillColumn(6, 12);
    scrollPosition = 2;
    // The argument differs for each class, yet is the same in every run, so a failure can be
    // repeated.
    ExpectPartialRepaintsMatchWhole(1234 + GetParam());
}

TEST_P(Painting, APaintLeavesNoObjectBehind) {
    FullTable();
    PaintWhole();
    int bitmaps = inspect::Resources().bitmaps, dcs = inspect::Resources().dcs,
        brushes = inspect::Resources().brushes;
    PaintWhole();
    EXPECT_EQ(inspect::Resources().bitmaps, bitmaps);
    EXPECT_EQ(inspect::Resources().dcs, dcs);
    EXPECT_EQ(inspect::Resources().brushes, brushes);
}

TEST_P(Painting, TextMetricsAreReadAtTheFirstPaintOnly) {
    PaintWhole();
    EXPECT_GT(cachedMaxCharWidth, 0);
    EXPECT_GT(cachedTextHeight, 0);
    // These made-up values would be overwritten if the second paint read the metrics again.
    cachedMaxCharWidth = 3;
    cachedTextHeight = 4;
    PaintWhole();
    EXPECT_EQ(cachedMaxCharWidth, 3);
    EXPECT_EQ(cachedTextHeight, 4);
}

INSTANTIATE_TEST_SUITE_P(EachSizeClass, Painting,
                         testing::Values(SIZE_SMALL, SIZE_MEDIUM, SIZE_LARGE),
                         [](const testing::TestParamInfo<SizeClass>& info) {
                             return std::string("Class") + std::to_string(int(info.param));
                         });

}  // namespace
