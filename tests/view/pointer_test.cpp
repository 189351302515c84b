// pointer_test.cpp: the rectangles each press, move and release invalidates, read back from the
// update region, and what the moves do to the table, the score and the history.
#include <string>

#include "history/history.h"
#include "model/rules.h"
#include "model/score.h"
#include "platform/inspect.h"
#include "platform/host/headless/headless.h"
#include "tests/view/placeholder_cards.h"
#include "tests/view/table_setup.h"
#include "tests/view/table_window.h"
#include "view/card_images.h"
#include "view/paint.h"
#include "view/pointer.h"

namespace {

// Large cards: the stock's place, waste place 0, the card size and the waste's step.
constexpr int SX = 4, SY = 108, X0 = 79, W = 71, H = 96, STEP = 16;

RECT Place(POINT p) {
    return RECT{p.x, p.y, p.x + W, p.y + H};
}
RECT Place(PileId pile, int16_t slot) {
    return Place(PilePosition(pile, slot));
}
RECT WastePlaceRect(int place) {
    return RECT{X0 + place * STEP, SY, X0 + place * STEP + W, SY + H};
}
// Waste place 0 up to the right edge of place 34: the whole shown fan.
const RECT SHOWN_FAN = {X0, SY, X0 + 34 * STEP + W, SY + H};

class Pointer : public TableWindowTest {
  protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        PaintWhole();
    }
    // The update region now is exactly the union of the rectangles.
    void ExpectPending(std::initializer_list<RECT> rects, const char* what) {
        PixelSet expected(CLIENT_WIDTH, CLIENT_HEIGHT);
        for (const RECT& r : rects)
            expected.Add(r);
        PixelSet actual = PendingUpdate();
        EXPECT_TRUE(actual == expected) << what << ": " << DescribeDifference(actual, expected);
        PaintWhole();
    }
    // The middle of a pile's top card, where a press takes it.
    POINT TopCardMiddle(PileId pile) {
        POINT p = IsFoundation(pile)
                      ? PilePosition(pile, 0)
                      : PilePosition(pile, static_cast<int16_t>(PileCount(pile) - 1));
        return POINT{p.x + W / 2, p.y + H / 2};
    }
    RECT CountRect() {
        int cx = SX + W / 2, cy = SY + H / 2;
        return RECT{cx - cachedMaxCharWidth / 2 - 1, cy - cachedTextHeight / 2 - 1,
                    cx + cachedMaxCharWidth / 2 + 1, cy + cachedTextHeight / 2 + 1};
    }
    void Press(POINT p) { Mouse(WM_LBUTTONDOWN, p.x, p.y); }
    void MoveTo(POINT p) { Mouse(WM_MOUSEMOVE, p.x, p.y); }
    void Release(POINT p) { Mouse(WM_LBUTTONUP, p.x, p.y, 0); }
    std::string StatusText() {
        char text[100] = {};
        GetWindowText(statusBar, text, sizeof text);
        return text;
    }
};

TEST_F(Pointer, StockTurnInvalidatesTheCountOrTheWholeStockAndTheNewWasteCard) {
    struct Case {
        int stock, waste;
        bool lastCard, shiftsFan;
    };
    static const Case cases[] = {
        {64, 0, false, false},  {2, 10, false, false}, {1, 5, true, false},
        {10, 34, false, false}, {10, 35, false, true}, {1, 40, true, true},
    };
    for (const Case& c : cases) {
        FillStock(c.stock);
        FillWaste(c.waste);
        PaintWhole();
        int16_t before = score;
        int16_t records = historyCount;
        Press(POINT{SX + 5, SY + 5});
        Release(POINT{SX + 5, SY + 5});
        EXPECT_EQ(PileCount(PILE_STOCK), c.stock - 1);
        EXPECT_EQ(PileCount(PILE_WASTE), c.waste + 1);
        RECT stock = c.lastCard ? RECT{SX - 1, SY - 1, SX + W + 1, SY + H + 1} : CountRect();
        RECT waste = c.shiftsFan ? SHOWN_FAN : WastePlaceRect(c.waste);
        ExpectPending(
            {stock, waste},
            ("stock " + std::to_string(c.stock) + ", waste " + std::to_string(c.waste)).c_str());
        EXPECT_EQ(score, before - 1);
        EXPECT_EQ(historyCount, records + 1);
    }
}

TEST_F(Pointer, RedealInvalidatesTheStockAndTheWasteStrip) {
    variationFlags = VAR_REUSE_ONCE;
    FillWaste(20);
    PaintWhole();
    int16_t records = historyCount;
    Press(POINT{SX + 70, SY + 95});
    EXPECT_EQ(PileCount(PILE_STOCK), 20);
    EXPECT_EQ(PileCount(PILE_WASTE), 0);
    ExpectPending({RECT{SX, SY, SX + W, SY + H}, RECT{X0, SY, X0 + 35 * STEP + W, SY + H}},
                  "redeal");
    EXPECT_EQ(score, -10);
    EXPECT_EQ(historyCount, records + 1);
}

TEST_F(Pointer, PressesThatChangeNothingInvalidateNothing) {
    FillWaste(20);
    FillColumn(0, 4);
    PaintWhole();
    struct Case {
        const char* what;
        POINT at;
    };
    const Case cases[] = {
        {"empty stock without a redeal", POINT{SX + 5, SY + 5}},
        {"empty foundation", POINT{X0 + 5, 10}},
        {"foundation without the variation", POINT{X0 + 5, 10}},
        {"covered column card", POINT{10, 215}},
        {"covered waste card", POINT{X0 + 5, SY + 5}},
        {"bare cloth", POINT{700, 150}},
    };
    for (const Case& c : cases) {
        // This case presses the same point as the empty foundation case, so the card may be put
        // there only when its turn comes.
        if (std::string(c.what) == "foundation without the variation") SetFoundation(10, 0);
        Press(c.at);
        EXPECT_EQ(CurrentDrag().card, NO_CARD) << c.what;
        // The press position is recorded even when no card is taken.
        EXPECT_EQ(CurrentDrag().pressX, c.at.x) << c.what;
        EXPECT_EQ(CurrentDrag().pressY, c.at.y) << c.what;
        ExpectPending({}, c.what);
        Release(c.at);
    }
    EXPECT_EQ(score, 0);
    // The history holds one record before any move, so 1 means that nothing was added.
    EXPECT_EQ(historyCount, 1);
}

TEST_F(Pointer, TakingACardInvalidatesOnlyAShiftingWaste) {
    FillColumn(2, 5);
    PaintWhole();
    POINT at = TopCardMiddle(2);
    Press(at);
    // The expected card is column * 5 + slot * 3, here 22 for column 2 and slot 4.
    EXPECT_EQ(CurrentDrag().card, (2 * 5 + 4 * 3) % 52);
    EXPECT_EQ(CurrentDrag().source, 2);
    EXPECT_EQ(CurrentDrag().imageX, PilePosition(2, 4).x);
    EXPECT_EQ(CurrentDrag().imageY, PilePosition(2, 4).y);
    // The grab offset leads from the pointer to the picture's corner: a press at the middle of a
    // 71 by 96 card gives -35 and -48.
    EXPECT_EQ(CurrentDrag().grabDX, -W / 2);
    EXPECT_EQ(CurrentDrag().grabDY, -H / 2);
    // The card leaves its pile on the press, not on the release, so slot 4 is now free.
    EXPECT_EQ(PileCount(2), 4);
    ExpectPending({}, "column");
    // Five pixels is too far for a click, so the card goes back to its column before the waste
    // rounds begin.
    Release(POINT{at.x + 5, at.y});

    // Taking the top of 36 leaves 35, so one more card comes into view at the left and all the
    // others move along. With 35 or fewer before the press, the remaining cards keep their places.
    for (int count : {30, 35, 36, 40}) {
        FillWaste(count);
        PaintWhole();
        Press(TopCardMiddle(PILE_WASTE));
        if (count >= 36)
            // Up to the left edge of place 34, which the carried picture still covers.
            ExpectPending({RECT{X0, SY, X0 + 34 * STEP, SY + H}}, "waste of 36 or more");
        else
            ExpectPending({}, "waste below 36");
        // Puts the card back directly, so that the next round starts with nothing carried.
        PutBackCarriedCard(window);
        EXPECT_EQ(PileCount(PILE_WASTE), count);
    }
}

TEST_F(Pointer, DragStripsCoverExactlyWhatTheOldPictureLeaves) {
    struct Move {
        int dx, dy;
    };
    static const Move moves[] = {{5, 3}, {-7, 2}, {0, -4}, {3, 0}, {-10, -12}, {60, 80}, {0, 0}};
    FillColumn(4, 3);
    for (const Move& m : moves) {
        PaintWhole();
        POINT at = TopCardMiddle(4);
        Press(at);
        RECT old = Place(PilePosition(4, 2));
        RECT moved{old.left + m.dx, old.top + m.dy, old.right + m.dx, old.bottom + m.dy};
        ProbeNextPaints(true);
        MoveTo(POINT{at.x + m.dx, at.y + m.dy});
        ProbeNextPaints(false);
        Settle();
        PixelSet expected(CLIENT_WIDTH, CLIENT_HEIGHT);
        expected.Add(old);
        for (int y = moved.top; y < moved.bottom; ++y)
            for (int x = moved.left; x < moved.right; ++x)
                expected.bits[y * CLIENT_WIDTH + x] = false;
        PixelSet repainted = ProbedPixels();
        EXPECT_TRUE(repainted == expected)
            << m.dx << "," << m.dy << ": " << DescribeDifference(repainted, expected);
        // The picture drawn at the new place survives the repaint of the strips.
        EXPECT_EQ(CardMismatches(CurrentDrag().card, moved.left, moved.top), 0)
            << m.dx << "," << m.dy;
        EXPECT_EQ(CurrentDrag().imageX, moved.left);
        EXPECT_EQ(CurrentDrag().imageY, moved.top);
        PutBackCarriedCard(window);
    }
}

TEST_F(Pointer, FarMoveRepaintsTheWholeOldPictureAndNotTheNewOne) {
    FillColumn(0, 2);
    PaintWhole();
    POINT at = TopCardMiddle(0);
    Press(at);
    RECT old = Place(PilePosition(0, 1));
    ProbeNextPaints(true);
    MoveTo(POINT{at.x + 300, at.y + 150});
    ProbeNextPaints(false);
    Settle();
    PixelSet repainted = ProbedPixels();
    int missing = 0, intoNew = 0;
    for (int y = old.top; y < old.bottom; ++y)
        for (int x = old.left; x < old.right; ++x)
            missing += !repainted.Has(x, y);
    for (int y = old.top + 150; y < old.bottom + 150; ++y)
        for (int x = old.left + 300; x < old.right + 300; ++x)
            intoNew += repainted.Has(x, y);
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(intoNew, 0);
    EXPECT_EQ(CardMismatches(CurrentDrag().card, old.left + 300, old.top + 150), 0);
}

TEST_F(Pointer, ReleaseInvalidatesThePictureAndTheReceivingPlace) {
    struct Case {
        const char* what;
        int waste;            // cards in the waste
        PileId from;          // where the card is taken
        POINT offset;         // from the press to the release
        PileId receiver;      // where the card ends
        bool fan;             // a waste of 36 or more gets its whole fan repainted
        MoveOutcome outcome;  // RETURNED leaves score and history alone
    };
    // Column 0: K spades; column 1: ..., Q spades; column 2: Ace of hearts; column 3: Four of
    // clubs.
    const Case cases[] = {
        {"dragged onto a column that takes it", 0, 1, POINT{-75, -20}, 0, false, OUTCOME_TO_COLUMN},
        {"dragged onto a column that refuses it", 0, 1, POINT{150, 0}, 1, false, OUTCOME_RETURNED},
        {"clicked up to a foundation", 0, 2, POINT{1, -1}, 10, false, OUTCOME_TO_FOUNDATION},
        {"dropped on the stock", 0, 3, POINT{-221, -150}, 3, false, OUTCOME_RETURNED},
        {"waste of 40 put back", 40, PILE_WASTE, POINT{0, 40}, PILE_WASTE, true, OUTCOME_RETURNED},
        {"waste of 30 put back", 30, PILE_WASTE, POINT{0, 40}, PILE_WASTE, false, OUTCOME_RETURNED},
    };
    for (const Case& c : cases) {
        EmptyTable();
        SetColumn(0, {12});
        SetColumn(1, {30, 11});
        SetColumn(2, {13});
        SetColumn(3, {42});
        FillWaste(c.waste);
        score = 0;
        PaintWhole();
        int bitmaps = inspect::Resources().bitmaps, dcs = inspect::Resources().dcs;
        int16_t records = historyCount;
        POINT at = TopCardMiddle(c.from);
        Press(at);
        POINT to{at.x + c.offset.x, at.y + c.offset.y};
        MoveTo(to);
        PaintWhole();
        RECT picture{CurrentDrag().imageX, CurrentDrag().imageY, CurrentDrag().imageX + W,
                     CurrentDrag().imageY + H};
        Release(to);
        EXPECT_EQ(CurrentDrag().card, NO_CARD) << c.what;
        RECT top = IsFoundation(c.receiver)
                       ? Place(c.receiver, 0)
                       : Place(c.receiver, static_cast<int16_t>(PileCount(c.receiver) - 1));
        if (c.fan)
            ExpectPending({picture, top, SHOWN_FAN}, c.what);
        else
            ExpectPending({picture, top}, c.what);
        bool completed = c.outcome != OUTCOME_RETURNED;
        EXPECT_EQ(historyCount, records + (completed ? 1 : 0)) << c.what;
        EXPECT_EQ(score, c.outcome == OUTCOME_TO_FOUNDATION ? 2 : 0) << c.what;
        EXPECT_EQ(inspect::Resources().bitmaps, bitmaps) << c.what;
        EXPECT_EQ(inspect::Resources().dcs, dcs) << c.what;
    }
}

TEST_F(Pointer, ClickToleranceIsTwoPixelsEachWay) {
    struct Case {
        int dx, dy;
        bool click;
    };
    static const Case cases[] = {
        {0, 0, true},  {2, 2, true},  {-2, -2, true}, {2, -2, true},
        {3, 0, false}, {0, 3, false}, {-3, 1, false}, {0, -3, false},
    };
    for (const Case& c : cases) {
        EmptyTable();
        SetColumn(0, {12});
        SetColumn(1, {30, 11});
        PaintWhole();
        POINT at = TopCardMiddle(1);
        Press(at);
        Release(POINT{at.x + c.dx, at.y + c.dy});
        // A click sends the Queen of spades onto the King; anything else puts her back.
        EXPECT_EQ(PileCount(0), c.click ? 2 : 1) << c.dx << "," << c.dy;
        EXPECT_EQ(PileCount(1), c.click ? 1 : 2) << c.dx << "," << c.dy;
        EXPECT_EQ(historyCount, c.click ? 2 : 1) << c.dx << "," << c.dy;
        ResetHistory();
    }
}

TEST_F(Pointer, ReleaseOutsideIsSeenAtTheNextMoveInside) {
    SetColumn(0, {12});
    SetColumn(1, {30, 11});
    PaintWhole();
    POINT at = TopCardMiddle(1);
    Press(at);
    MoveTo(POINT{at.x - 40, at.y});
    // The button goes up outside the window: no message arrives, the card stays carried.
    Settle();
    EXPECT_EQ(CurrentDrag().card, 11);
    // Back inside with the button up, over column 0: the release is posted and handled there.
    Mouse(WM_MOUSEMOVE, at.x - 75, at.y - 20, 0);
    EXPECT_EQ(CurrentDrag().card, 11);
    Settle();
    EXPECT_EQ(CurrentDrag().card, NO_CARD);
    EXPECT_EQ(PileCount(0), 2);
    EXPECT_EQ(PileCount(1), 1);
}

TEST_F(Pointer, PressWhileCarryingPutsTheCarriedCardBackFirst) {
    SetColumn(0, {12});
    SetColumn(1, {30, 11});
    SetColumn(5, {40});
    PaintWhole();
    // Taken before the first press, so the later count of one more shows that the first card's
    // bitmap was freed when the second card was taken.
    int bitmaps = inspect::Resources().bitmaps;
    POINT first = TopCardMiddle(1);
    Press(first);
    MoveTo(POINT{first.x + 10, first.y + 10});
    PaintWhole();
    Press(TopCardMiddle(5));
    EXPECT_EQ(PileCount(1), 2);
    EXPECT_EQ(tableState.tableau[1][1], 11);
    EXPECT_EQ(CurrentDrag().card, 40);
    EXPECT_EQ(CurrentDrag().source, 5);
    EXPECT_EQ(inspect::Resources().bitmaps, bitmaps + 1);
    // As a refused drop: the picture where it was drawn last, and the source's top place.
    RECT source = Place(1, 1);
    RECT picture{source.left + 10, source.top + 10, source.right + 10, source.bottom + 10};
    // Taking card 40 from its column adds nothing here, since only a shifting waste is invalidated
    // by a press.
    ExpectPending({picture, source}, "put back by a press");
    EXPECT_EQ(historyCount, 1);
    PutBackCarriedCard(window);
    EXPECT_EQ(PileCount(5), 1);
    EXPECT_EQ(inspect::Resources().bitmaps, bitmaps);
}

TEST_F(Pointer, PutBackAndForgetForTheShell) {
    FillWaste(40);
    PaintWhole();
    int bitmaps = inspect::Resources().bitmaps;
    POINT at = TopCardMiddle(PILE_WASTE);
    Press(at);
    PaintWhole();
    MoveTo(POINT{at.x, at.y + 100});
    PaintWhole();
    PutBackCarriedCard(window);
    EXPECT_EQ(CurrentDrag().card, NO_CARD);
    EXPECT_EQ(PileCount(PILE_WASTE), 40);
    ExpectPending({RECT{X0 + 34 * STEP, SY + 100, X0 + 34 * STEP + W, SY + 100 + H},
                   WastePlaceRect(34), SHOWN_FAN},
                  "put back by the shell");
    EXPECT_EQ(historyCount, 1);
    EXPECT_EQ(score, 0);
    EXPECT_EQ(inspect::Resources().bitmaps, bitmaps);
    PutBackCarriedCard(window);  // nothing carried: nothing happens
    EXPECT_EQ(PileCount(PILE_WASTE), 40);

    Press(at);
    EXPECT_EQ(inspect::Resources().bitmaps, bitmaps + 1);
    ForgetCarriedCard();
    EXPECT_EQ(CurrentDrag().card, NO_CARD);
    EXPECT_EQ(inspect::Resources().bitmaps, bitmaps);
    // A release with nothing carried does nothing.
    Release(at);
    EXPECT_EQ(PileCount(PILE_WASTE), 39);
}

TEST_F(Pointer, DoubleClickOnTheStockTurnsTwoCards) {
    FillStock(10);
    PaintWhole();
    host::SurfaceId surface = host::headless::Surfaces().back().id;
    for (host::EventKind kind : {host::EventKind::ButtonDown, host::EventKind::ButtonUp,
                                 host::EventKind::ButtonDown, host::EventKind::ButtonUp}) {
        host::Event e;
        e.kind = kind;
        e.surface = surface;
        e.x = SX + 20;
        e.y = SY + 20;
        e.buttons = kind == host::EventKind::ButtonDown ? MK_LBUTTON : 0;
        host::headless::QueueEvent(e);
    }
    Settle();
    EXPECT_EQ(PileCount(PILE_STOCK), 8);
    EXPECT_EQ(PileCount(PILE_WASTE), 2);
}

TEST_F(Pointer, TheLastKingUpWinsWithItsPointsCounted) {
    const CardCode kings[] = {12, 25, 38, 51, 12, 25, 38};
    for (int i = 0; i < 7; ++i)
        SetFoundation(static_cast<PileId>(10 + i), kings[i]);
    SetFoundation(17, 50);
    SetColumn(0, {51});
    PaintWhole();
    POINT at = TopCardMiddle(0);
    Press(at);
    Release(at);
    EXPECT_EQ(tableState.foundationTop[7], 51);
    EXPECT_EQ(score, 2);
    EXPECT_EQ(StatusText(), "YOU WIN !   Score: 2 ");
}

}  // namespace
