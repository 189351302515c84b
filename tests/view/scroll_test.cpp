// scroll_test.cpp: the arrows move the tableau's pixels one column step and invalidate only the
// strip that comes into view; the thumb jumps; every other scroll code changes nothing.
#include "tests/view/table_setup.h"
#include "tests/view/table_window.h"
#include "view/scroll.h"

namespace {

// Drives HandleScroll through the test window, once with the status bar hidden and once with it
// shown. Most tests call ScrollTo, which paints everything and so leaves no update region, copy
// the screen, send WM_VSCROLL, and read the pending region before any message is dispatched. That
// order matters, since Settle would paint the region and empty it. Where the position changed, the
// moved pixels are then compared with the copy, and the finished screen with a whole paint.
constexpr int T = 210, S = 20;  // TableauTop and columnStep of the large cards

class Scrolling : public TableWindowTest, public testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        for (PileId c = 0; c < COLUMN_COUNT; ++c)
            FillColumn(c, 12);
        FillStock(20);
        FillWaste(8);
        statusHeight = 0;
        if (!GetParam())
            ShowWindow(statusBar, SW_HIDE);
        else
            statusHeight = GetSystemMetrics(SM_CYMENU);
    }
    void ScrollTo(int16_t position) {
        scrollPosition = position;
        SetScrollPos(window, SB_VERT, position, TRUE);
        PaintWhole();
    }
    void Send(WPARAM code, int position = 0) {
        SendMessage(window, WM_VSCROLL, code, MAKELONG(static_cast<WORD>(position), 0));
    }
    PixelSet Rows(int top, int bottom) {
        PixelSet set(CLIENT_WIDTH, CLIENT_HEIGHT);
        set.Add(RECT{0, top, CLIENT_WIDTH, bottom});
        return set;
    }
    // Rows [from, from + count) of `now` are rows [from + shift, ...) of `before`.
    int RowsDiffering(const std::vector<uint32_t>& now, const std::vector<uint32_t>& before,
                      int from, int count, int shift) {
        int differing = 0;
        for (int y = from; y < from + count; ++y)
            for (int x = 0; x < CLIENT_WIDTH; ++x)
                if (now[y * CLIENT_WIDTH + x] != before[(y + shift) * CLIENT_WIDTH + x])
                    ++differing;
        return differing;
    }
    // After the strips are painted the screen is what a whole paint at the new position shows.
    void ExpectSameAsWholePaint() {
        Settle();
        const std::vector<uint32_t> scrolled = Client();
        PaintWhole();
        EXPECT_EQ(RowsDiffering(scrolled, Client(), 0, CLIENT_HEIGHT, 0), 0);
    }
    int statusHeight = 0;
};

TEST_P(Scrolling, ArrowsPastEitherEndDoNothing) {
    struct Case {
        int16_t at;
        WPARAM code;
    };
    for (Case c : {Case{0, SB_LINEUP}, Case{SCROLL_MAX, SB_LINEDOWN}}) {
        ScrollTo(c.at);
        const std::vector<uint32_t> before = Client();
        Send(c.code);
        EXPECT_EQ(scrollPosition, c.at);
        EXPECT_EQ(GetScrollPos(window, SB_VERT), c.at);
        // The expected set is empty: a refused step may not invalidate anything either.
        EXPECT_TRUE(PendingUpdate() == PixelSet(CLIENT_WIDTH, CLIENT_HEIGHT));
        EXPECT_EQ(RowsDiffering(Client(), before, 0, CLIENT_HEIGHT, 0), 0);
    }
}

TEST_P(Scrolling, PagesTrackingTopBottomAndEndAreIgnored) {
    ScrollTo(5);
    const std::vector<uint32_t> before = Client();
    for (WPARAM code : {SB_PAGEUP, SB_PAGEDOWN, SB_THUMBTRACK, SB_TOP, SB_BOTTOM, SB_ENDSCROLL}) {
        // The 9 differs from the current 5, so a handler that took the position from one of these
        // codes would be noticed.
        Send(code, 9);
        EXPECT_EQ(scrollPosition, 5) << code;
        EXPECT_EQ(GetScrollPos(window, SB_VERT), 5) << code;
        EXPECT_TRUE(PendingUpdate() == PixelSet(CLIENT_WIDTH, CLIENT_HEIGHT)) << code;
    }
    EXPECT_EQ(RowsDiffering(Client(), before, 0, CLIENT_HEIGHT, 0), 0);
}

TEST_P(Scrolling, LineDownMovesTheTableauUpAndRepaintsTheBottomStrip) {
    ScrollTo(2);
    const std::vector<uint32_t> before = Client();
    Send(SB_LINEDOWN);
    EXPECT_EQ(scrollPosition, 3);
    EXPECT_EQ(GetScrollPos(window, SB_VERT), 3);
    int bottom = CLIENT_HEIGHT - statusHeight;
    // The strip left behind, a pixel above it, and the status bar's strip.
    PixelSet pending = PendingUpdate();
    PixelSet expected = Rows(bottom - S - 1, CLIENT_HEIGHT);
    EXPECT_TRUE(pending == expected) << DescribeDifference(pending, expected);
    const std::vector<uint32_t> now = Client();
    EXPECT_EQ(RowsDiffering(now, before, 0, T, 0), 0) << "the upper area stays";
    EXPECT_EQ(RowsDiffering(now, before, T, bottom - S - T, S), 0)
        << "the tableau moved up one step";
    ExpectSameAsWholePaint();
}

TEST_P(Scrolling, LineUpMovesTheTableauDownAndRepaintsTheTopStrip) {
    ScrollTo(3);
    const std::vector<uint32_t> before = Client();
    Send(SB_LINEUP);
    EXPECT_EQ(scrollPosition, 2);
    EXPECT_EQ(GetScrollPos(window, SB_VERT), 2);
    int bottom = CLIENT_HEIGHT - statusHeight;
    PixelSet pending = PendingUpdate();
    PixelSet expected = Rows(T, T + S);
    EXPECT_TRUE(pending == expected) << DescribeDifference(pending, expected);
    const std::vector<uint32_t> now = Client();
    EXPECT_EQ(RowsDiffering(now, before, 0, T, 0), 0) << "the upper area stays";
    EXPECT_EQ(RowsDiffering(now, before, T + S, bottom - T - S, -S), 0)
        << "the tableau moved down one step";
    EXPECT_EQ(RowsDiffering(now, before, bottom, statusHeight, 0), 0)
        << "the status bar is not overwritten";
    ExpectSameAsWholePaint();
}

TEST_P(Scrolling, ThumbJumpsAndRepaintsTheWholeTableauArea) {
    ScrollTo(1);
    const std::vector<uint32_t> before = Client();
    Send(SB_THUMBPOSITION, 7);
    EXPECT_EQ(scrollPosition, 7);
    EXPECT_EQ(GetScrollPos(window, SB_VERT), 7);
    PixelSet pending = PendingUpdate();
    PixelSet expected = Rows(T, CLIENT_HEIGHT);
    EXPECT_TRUE(pending == expected) << DescribeDifference(pending, expected);
    // Nothing has been painted since the jump, so the screen must still show the old position.
    EXPECT_EQ(RowsDiffering(Client(), before, 0, CLIENT_HEIGHT, 0), 0) << "no pixels are moved";
    ExpectSameAsWholePaint();
}

TEST_P(Scrolling, PastTheEndOfEveryColumnOnlyClothShows) {
    for (PileId c = 0; c < COLUMN_COUNT; ++c)
        FillColumn(c, 4);
    ScrollTo(0);
    Send(SB_THUMBPOSITION, SCROLL_MAX);
    Settle();
    int other = 0;
    for (int y = T; y < CLIENT_HEIGHT - statusHeight; ++y)
        for (int x = 1; x < CLIENT_WIDTH; ++x)
            other += Pixel(x, y) != GREEN_PIXEL;
    EXPECT_EQ(other, 0);
}

INSTANTIATE_TEST_SUITE_P(StatusBar, Scrolling, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Shown") : std::string("Hidden");
                         });

}  // namespace
