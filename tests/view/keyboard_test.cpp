// keyboard_test.cpp: playing the table from the keyboard: where each key takes the focus, what
// every act invalidates, that a move made with keys leaves the table, the score and the history
// exactly as the same move made with the pointer, and that the screen always shows what a whole
// paint draws.
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "history/history.h"
#include "model/rules.h"
#include "model/score.h"
#include "tests/view/placeholder_cards.h"
#include "tests/view/table_setup.h"
#include "tests/view/table_window.h"
#include "view/focus.h"
#include "view/keyboard.h"
#include "view/pointer.h"

namespace {

// Card codes: suit x 13 + rank, the suits spades, hearts, diamonds, clubs.
constexpr CardCode ACE_SPADES = 0, FIVE_SPADES = 4, SIX_SPADES = 5, KING_SPADES = 12;
constexpr CardCode ACE_HEARTS = 13, FOUR_HEARTS = 16, FIVE_HEARTS = 17;
constexpr CardCode ACE_DIAMONDS = 26, SEVEN_DIAMONDS = 32;
constexpr CardCode ACE_CLUBS = 39, SEVEN_CLUBS = 45, NINE_CLUBS = 47, QUEEN_CLUBS = 50;
constexpr CardCode FOUR_SPADES = 3;

RECT PlaceRect(POINT p) {
    return RECT{p.x, p.y, p.x + cardMetrics.cardWidth, p.y + cardMetrics.cardHeight};
}
RECT TopCardRect(PileId pile) {
    return PlaceRect(TopCardPlace(pile));
}
POINT Middle(POINT p) {
    return POINT{p.x + cardMetrics.cardWidth / 2, p.y + cardMetrics.cardHeight / 2};
}
bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// What a move leaves behind, to compare the keyboard's with the pointer's.
struct Result {
    TableState table;
    int16_t score;
    std::vector<uint8_t> history;  // every record held, byte for byte
    PixelSet pending{1, 1};        // what the move's last act invalidated
};

class Keyboard : public TableWindowTest {
  protected:
    void SetUp() override {
        TableWindowTest::SetUp();
        PaintWhole();
    }
    void Keys(std::initializer_list<WPARAM> keys) {
        for (WPARAM k : keys)
            Key(k);
    }
    // Puts the focus on a place by keys that reach it from anywhere, and paints what they changed.
    void FocusOn(PileId place) {
        if (IsFoundation(place)) {
            Keys({VK_UP, VK_UP, VK_HOME});
            for (int i = FIRST_FOUNDATION; i < place; ++i)
                Key(VK_RIGHT);
        } else if (place == PILE_STOCK || place == PILE_WASTE) {
            Keys({VK_DOWN, VK_DOWN, VK_UP,
                  static_cast<WPARAM>(place == PILE_STOCK ? VK_HOME : VK_END)});
        } else {
            Keys({VK_DOWN, VK_DOWN, VK_HOME});
            for (int c = 0; c < place; ++c)
                Key(VK_RIGHT);
        }
        ASSERT_EQ(CurrentKeyboardPlay().focus, place);
        PaintWhole();
    }
    PixelSet Rects(std::initializer_list<RECT> rects) {
        PixelSet set(CLIENT_WIDTH, CLIENT_HEIGHT);
        for (const RECT& r : rects)
            set.Add(r);
        return set;
    }
    void ExpectPending(const PixelSet& expected, const std::string& what) {
        PixelSet actual = PendingUpdate();
        EXPECT_TRUE(actual == expected) << what << ": " << DescribeDifference(actual, expected);
    }
    // The table, the score and the history as they stand, with what is pending to be repainted.
    Result Now() {
        Result r;
        r.table = tableState;
        r.score = score;
        const uint8_t* block = static_cast<const uint8_t*>(GlobalLock(historyBuffer));
        r.history.assign(block, block + historyCount * HISTORY_RECORD_SIZE);
        GlobalUnlock(historyBuffer);
        r.pending = PendingUpdate();
        return r;
    }
    // A fresh game from the table as `setup` lays it out: it is the history's first record, the
    // score is 0, the focus hidden on the stock, the screen painted.
    void Start(void (*setup)()) {
        EmptyTable();
        variationFlags = 0;
        setup();
        ResetHistory();
        score = 0;
        scrollPosition = 0;
        ResetKeyboardPlay();
        PaintWhole();
    }
    // Where a release drops a card on the place: its top card, its next card for the waste.
    POINT DropPoint(PileId place) {
        if (place == PILE_WASTE) return Middle(PilePosition(PILE_WASTE, PileCount(PILE_WASTE)));
        return Middle(TopCardPlace(place));
    }
};

bool operator==(const TableState& a, const TableState& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(Keyboard, TheFocusMovesAlongEachRowAndToTheNearestPlaceOfTheNextRow) {
    // The large cards: foundation f at x = 4 + (f - 9) x 75, column c at 4 + c x 75, the stock at
    // 4, the waste's top card at 79 + 16 x its place (a waste of 30 has its top at 543).
    struct Move {
        int waste;
        PileId from;
        WPARAM key;
        PileId to;
    };
    static const Move moves[] = {
        // The eight foundations.
        {0, 10, VK_LEFT, 10},
        {0, 10, VK_RIGHT, 11},
        {0, 17, VK_RIGHT, 17},
        {0, 16, VK_LEFT, 15},
        {0, 13, VK_HOME, 10},
        {0, 13, VK_END, 17},
        {0, 14, VK_UP, 14},
        {0, 10, VK_DOWN, PILE_WASTE},
        {0, 17, VK_DOWN, PILE_WASTE},
        {30, 10, VK_DOWN, PILE_STOCK},
        {30, 16, VK_DOWN, PILE_WASTE},
        {30, 17, VK_DOWN, PILE_WASTE},
        // The stock and the waste.
        {0, PILE_STOCK, VK_LEFT, PILE_STOCK},
        {0, PILE_STOCK, VK_RIGHT, PILE_WASTE},
        {0, PILE_WASTE, VK_RIGHT, PILE_WASTE},
        {0, PILE_WASTE, VK_LEFT, PILE_STOCK},
        {0, PILE_WASTE, VK_HOME, PILE_STOCK},
        {0, PILE_STOCK, VK_END, PILE_WASTE},
        {0, PILE_STOCK, VK_UP, 10},
        {0, PILE_STOCK, VK_DOWN, 0},
        {30, PILE_STOCK, VK_DOWN, 0},
        {0, PILE_WASTE, VK_UP, 10},
        {0, PILE_WASTE, VK_DOWN, 1},
        {30, PILE_WASTE, VK_UP, 16},
        {30, PILE_WASTE, VK_DOWN, 7},
        // The ten columns.
        {0, 0, VK_LEFT, 0},
        {0, 9, VK_RIGHT, 9},
        {0, 4, VK_RIGHT, 5},
        {0, 4, VK_HOME, 0},
        {0, 4, VK_END, 9},
        {0, 5, VK_DOWN, 5},
        {0, 0, VK_UP, PILE_STOCK},
        {0, 1, VK_UP, PILE_WASTE},
        {0, 9, VK_UP, PILE_WASTE},
        {30, 1, VK_UP, PILE_STOCK},
        {30, 7, VK_UP, PILE_WASTE},
        {30, 8, VK_UP, PILE_WASTE},
        // Keys that are no focus keys leave it.
        {0, 3, VK_SPACE, 3},
        {0, 12, VK_RETURN, 12},
    };
    for (const Move& m : moves) {
        FillWaste(m.waste);
        EXPECT_EQ(FocusAfterKey(m.from, m.key), m.to)
            << "from " << int(m.from) << " key " << m.key << " with a waste of " << m.waste;
    }
}

TEST_F(Keyboard, TheRingLiesTwoPixelsAroundTheTopCardAndAColumnsIsCutAtTheTableausTop) {
    // The large cards: the tableau from y = 210, columns 20 pixels apart.
    SetColumn(3, {FOUR_HEARTS, FIVE_HEARTS});
    SetColumn(4, {FOUR_HEARTS});
    FillWaste(3);
    struct Ring {
        PileId place;
        int16_t scroll;
        RECT ring;
    };
    static const Ring rings[] = {
        {PILE_STOCK, 0, {2, 106, 77, 206}},
        {PILE_WASTE, 0, {79 + 32 - 2, 106, 79 + 32 + 73, 206}},
        {17, 0, {602, 4, 677, 104}},
        {3, 0, {227, 228, 302, 328}},
        {4, 0, {302, 210, 377, 308}},  // one card: its ring's top edge on the card's own
        {5, 0, {377, 210, 452, 308}},  // an empty column: around its empty place
        {3, 1, {227, 210, 302, 308}},
        {4, 6, {302, 210, 377, 210}},  // scrolled away under the upper area: nothing left
    };
    for (const Ring& r : rings) {
        scrollPosition = r.scroll;
        RECT ring = FocusRing(r.place);
        EXPECT_TRUE(SameRect(ring, r.ring))
            << int(r.place) << " at " << r.scroll << ": " << ring.left << "," << ring.top << ","
            << ring.right << "," << ring.bottom;
    }
}

TEST_F(Keyboard, TheRingShowsAtTheFirstPlayKeyThereAndGoesAtAPressOfThePointer) {
    FullTable();
    PaintWhole();
    const std::vector<uint32_t> pointerOnly = Client();
    for (WPARAM other :
         {WPARAM('A'), WPARAM(VK_F1), WPARAM(VK_TAB), WPARAM(VK_DELETE), WPARAM(VK_ESCAPE)}) {
        Key(other);
        ExpectPending(Rects({}), "a key that is no play key");
        EXPECT_FALSE(CurrentKeyboardPlay().shown);
    }
    // The first play key shows the focus on the stock and acts there: Right takes it to the waste.
    RECT wasteRing = FocusRing(PILE_WASTE);
    Key(VK_RIGHT);
    EXPECT_TRUE(CurrentKeyboardPlay().shown);
    EXPECT_EQ(CurrentKeyboardPlay().focus, PILE_WASTE);
    ExpectPending(Rects({wasteRing}), "the first key");
    PaintWhole();
    EXPECT_NE(Client(), pointerOnly);
    // At the edge the focus stays and nothing is repainted.
    Key(VK_RIGHT);
    ExpectPending(Rects({}), "Right at the end of the row");
    // A press on the bare cloth takes the ring away, and the table is as the pointer alone shows
    // it.
    Mouse(WM_LBUTTONDOWN, CLIENT_WIDTH - 20, 40);
    Mouse(WM_LBUTTONUP, CLIENT_WIDTH - 20, 40, 0);
    EXPECT_FALSE(CurrentKeyboardPlay().shown);
    ExpectPending(Rects({wasteRing}), "the press");
    PaintWhole();
    EXPECT_EQ(Client(), pointerOnly);
    // The next play key shows it again where it was.
    Key(VK_LEFT);
    EXPECT_EQ(CurrentKeyboardPlay().focus, PILE_STOCK);
}

TEST_F(Keyboard, ALiftedCardIsShownInvertedOnItsPlaceAndGoesBackUntouched) {
    Start([] {
        SetColumn(5, {QUEEN_CLUBS, FOUR_HEARTS});
        FillStock(3);
    });
    FocusOn(5);
    const TableState before = tableState;
    Key(VK_SPACE);
    EXPECT_EQ(CurrentKeyboardPlay().lifted, 5);
    EXPECT_TRUE(tableState == before) << "a lifted card stays in its column until it is dropped";
    ExpectPending(Rects({TopCardRect(5)}), "the lift");
    PaintWhole();
    POINT p = TopCardPlace(5);
    for (POINT d : {POINT{0, 0}, POINT{10, 3}, POINT{35, 48}, POINT{70, 95}})
        EXPECT_EQ(Pixel(p.x + d.x, p.y + d.y),
                  PlaceholderPixel(SIZE_LARGE, FOUR_HEARTS, d.x, d.y) ^ 0xFFFFFF);

    for (WPARAM putBack : {WPARAM(VK_ESCAPE), WPARAM(VK_SPACE), WPARAM(VK_RETURN)}) {
        // Escape, or Space or Return on its own place, as a drag let go over its source.
        if (CurrentKeyboardPlay().lifted == NO_PILE) Key(VK_SPACE);
        PaintWhole();
        Key(putBack);
        EXPECT_EQ(CurrentKeyboardPlay().lifted, NO_PILE);
        ExpectPending(Rects({TopCardRect(5)}), "putting back with key " + std::to_string(putBack));
        EXPECT_TRUE(tableState == before);
        EXPECT_EQ(historyCount, 1);
        PaintWhole();
        EXPECT_EQ(CardMismatches(FOUR_HEARTS, p.x, p.y), 0);
    }
    // Nothing to take: an empty column, a foundation without the variation.
    for (PileId place : {PileId(2), PileId(12)}) {
        FocusOn(place);
        Key(VK_SPACE);
        EXPECT_EQ(CurrentKeyboardPlay().lifted, NO_PILE) << int(place);
        ExpectPending(Rects({}), "Space on a place with nothing to take");
    }
}

// A move made with keys and the same move made with the pointer: the same table, score and
// history, and the keyboard repaints what the pointer does and the ring's old and new places.
struct PlayCase {
    const char* name;
    void (*setup)();
    PileId source;  // where the first Space or Return is pressed
    PileId target;  // where the lifted card is dropped; NO_PILE for Return, which acts as a click
};

void TwoColumnsThatBuild() {
    SetColumn(2, {KING_SPADES, FIVE_HEARTS});
    SetColumn(5, {QUEEN_CLUBS, FOUR_HEARTS});
}
void TwoColumnsThatDoNot() {
    SetColumn(2, {FIVE_HEARTS});
    SetColumn(5, {FOUR_SPADES});
}
void AnAceInAColumn() {
    SetColumn(4, {SEVEN_CLUBS, ACE_DIAMONDS});
}
void AStockAndAColumn() {
    SetColumn(4, {SEVEN_CLUBS});
    FillStock(5);
}
void AWasteOfForty() {
    FillWaste(40);
    SetColumn(0, {SEVEN_CLUBS});
}
void AWasteOfFortyOne() {
    FillWaste(41);
}
void AFoundationThatGivesBack() {
    variationFlags = VAR_FROM_FOUNDATION;
    SetFoundation(11, FIVE_SPADES);
    SetColumn(6, {SIX_SPADES});
}
void AnAceUnderAColumnsTop() {
    SetColumn(1, {NINE_CLUBS, ACE_SPADES});
    SetColumn(3, {SEVEN_DIAMONDS});
}
void ACardWithNowhereToGo() {
    for (PileId c = 0; c < COLUMN_COUNT; ++c)
        SetColumn(c, {ACE_CLUBS});
    SetColumn(1, {NINE_CLUBS, SEVEN_DIAMONDS});
}
void AFullStock() {
    FillStock(10);
    FillWaste(36);
}
void AWasteCardForAFoundation() {
    FillWaste(3);  // its top, slot 2, is the Two of hearts
    SetFoundation(10, ACE_HEARTS);
}

TEST_F(Keyboard, EveryMoveLeavesWhatTheSameMoveByThePointerLeaves) {
    static const PlayCase cases[] = {
        {"Space drops a card on a column that builds on it", TwoColumnsThatBuild, 5, 2},
        {"a column that refuses it: back", TwoColumnsThatDoNot, 5, 2},
        {"an Ace on an empty foundation", AnAceInAColumn, 4, 13},
        {"dropped on the stock: back", AStockAndAColumn, 4, PILE_STOCK},
        {"dropped on the waste: back", AWasteOfForty, 0, PILE_WASTE},
        {"from a waste of forty onto an empty column", AWasteOfForty, PILE_WASTE, 3},
        {"from a waste of forty-one, refused by a foundation", AWasteOfFortyOne, PILE_WASTE, 10},
        {"from a foundation onto a column", AFoundationThatGivesBack, 11, 6},
        {"from a foundation onto a foundation: back", AFoundationThatGivesBack, 11, 14},
        {"Return sends an Ace home", AnAceUnderAColumnsTop, 1, NO_PILE},
        {"Return with nowhere to go: back", ACardWithNowhereToGo, 1, NO_PILE},
        {"Return from the waste", AWasteCardForAFoundation, PILE_WASTE, NO_PILE},
        {"Return on the stock turns a card", AFullStock, PILE_STOCK, NO_PILE},
        {"Space on the stock turns a card", AFullStock, PILE_STOCK, PILE_STOCK},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // With the pointer: a press on the source's top card, a release over the target, or at the
        // press point for a click.
        Start(c.setup);
        POINT press = c.source == PILE_STOCK ? Middle(PilePosition(PILE_STOCK, 0))
                                             : Middle(TopCardPlace(c.source));
        POINT release = c.target == NO_PILE || c.target == c.source ? press : DropPoint(c.target);
        Mouse(WM_LBUTTONDOWN, press.x, press.y);
        Mouse(WM_LBUTTONUP, release.x, release.y, 0);
        Result pointer = Now();

        Start(c.setup);
        FocusOn(c.source);
        RECT ringBefore = FocusRing(c.source);
        PileId last = c.source;
        if (c.target == NO_PILE) {
            Key(VK_RETURN);
        } else if (c.source == PILE_STOCK) {
            Key(VK_SPACE);
        } else {
            Key(VK_SPACE);
            ASSERT_EQ(CurrentKeyboardPlay().lifted, c.source);
            PaintWhole();
            FocusOn(c.target);
            ringBefore = FocusRing(c.target);
            last = c.target;
            Key(VK_SPACE);
        }
        EXPECT_EQ(CurrentKeyboardPlay().lifted, NO_PILE);
        Result keys = Now();
        EXPECT_TRUE(keys.table == pointer.table);
        EXPECT_EQ(keys.score, pointer.score);
        EXPECT_EQ(keys.history, pointer.history);
        PixelSet expected = pointer.pending;
        RECT ringAfter = FocusRing(last);
        if (!SameRect(ringBefore, ringAfter)) {
            expected.Add(ringBefore);
            expected.Add(ringAfter);
        }
        EXPECT_TRUE(keys.pending == expected) << DescribeDifference(keys.pending, expected);
    }
}

TEST_F(Keyboard, TheTableauScrollsTheFocusedColumnsTopCardIntoSight) {
    // 600 pixels of client area, 18 of them the status bar's: a column's top card in slot 15 ends
    // at 210 + 15 x 20 + 96 = 606, so two steps bring it into sight, one with the status bar
    // hidden.
    FullTable();
    FillColumn(6, 16);
    SetColumn(0, {});
    PaintWhole();
    struct Step {
        WPARAM key;
        PileId focus;
        int16_t position;
    };
    static const Step steps[] = {
        {VK_DOWN, 0, 0}, {VK_DOWN, 0, 0},  {VK_END, 9, 0},         {VK_LEFT, 8, 0},
        {VK_LEFT, 7, 0}, {VK_LEFT, 6, 2},  {VK_LEFT, 5, 2},        {VK_RIGHT, 6, 2},
        {VK_HOME, 0, 0}, {VK_RIGHT, 1, 0}, {VK_UP, PILE_STOCK, 0},
    };
    for (const Step& s : steps) {
        Key(s.key);
        EXPECT_EQ(CurrentKeyboardPlay().focus, s.focus);
        EXPECT_EQ(scrollPosition, s.position) << "focus on " << int(s.focus);
        EXPECT_EQ(GetScrollPos(window, SB_VERT), s.position);
        // Whatever moved, the screen shows exactly what a whole paint draws.
        UpdateWindow(window);
        const std::vector<uint32_t> shown = Client();
        PaintWhole();
        const std::vector<uint32_t> whole = Client();
        int wrong = 0, firstX = -1, firstY = -1, lastY = -1;
        for (size_t i = 0; i < whole.size(); ++i)
            if (whole[i] != shown[i]) {
                if (wrong++ == 0) {
                    firstX = int(i % CLIENT_WIDTH);
                    firstY = int(i / CLIENT_WIDTH);
                }
                lastY = int(i / CLIENT_WIDTH);
            }
        EXPECT_EQ(wrong, 0) << "after the key to " << int(s.focus) << " first " << firstX << ","
                            << firstY << " last y " << lastY;
    }
    ShowWindow(statusBar, SW_HIDE);
    Keys({VK_DOWN, VK_HOME});
    for (int c = 0; c < 6; ++c)
        Key(VK_RIGHT);
    EXPECT_EQ(scrollPosition, 1);
}

TEST_F(Keyboard, AnyKeysLeaveTheScreenAsAWholePaintDrawsIt) {
    // A table with a long column, both variations, and keys at random: each key's repainting must
    // leave exactly the pixels of a whole paint, whatever it moved or scrolled.
    FullTable();
    FillColumn(6, 16);
    variationFlags = VAR_REUSE_ONCE | VAR_FROM_FOUNDATION;
    ResetHistory();
    PaintWhole();
    static const WPARAM keys[] = {VK_LEFT,  VK_RIGHT, VK_UP,     VK_DOWN,   VK_HOME,  VK_END,
                                  VK_SPACE, VK_SPACE, VK_RETURN, VK_RETURN, VK_ESCAPE};
    std::mt19937 random(18);
    std::uniform_int_distribution<size_t> pick(0, std::size(keys) - 1);
    int wrongKeys = 0;
    for (int i = 0; i < 200; ++i) {
        Key(keys[pick(random)]);
        UpdateWindow(window);
        const std::vector<uint32_t> shown = Client();
        PaintWhole();
        if (Client() != shown) ++wrongKeys;
    }
    EXPECT_EQ(wrongKeys, 0);
    EXPECT_GT(historyCount, 5) << "the keys made moves";
}

class KeyboardPainting : public Keyboard, public testing::WithParamInterface<SizeClass> {};

TEST_P(KeyboardPainting, AnyInvalidatedRectanglesRepaintTheRingAndTheLiftedCardAsAWholePaint) {
    UseSizeClass(GetParam());
    ShowWindow(statusBar, SW_HIDE);
    FullTable();
    SetColumn(1, {FIVE_HEARTS});
    FillColumn(6, 12);
    variationFlags = VAR_FROM_FOUNDATION;
    // A column's ring cut at the upper area, over a card scrolled halfway under it; a lifted waste
    // card.
    FocusOn(PILE_WASTE);
    Key(VK_SPACE);
    FocusOn(1);
    scrollPosition = 2;
    ExpectPartialRepaintsMatchWhole(18 + GetParam());
    // A ring in the upper area, a lifted foundation card.
    Key(VK_ESCAPE);
    FocusOn(12);
    Key(VK_SPACE);
    ASSERT_EQ(CurrentKeyboardPlay().lifted, 12);
    FocusOn(PILE_STOCK);
    ExpectPartialRepaintsMatchWhole(180 + GetParam());
}

INSTANTIATE_TEST_SUITE_P(EachSizeClass, KeyboardPainting,
                         testing::Values(SIZE_SMALL, SIZE_MEDIUM, SIZE_LARGE),
                         [](const testing::TestParamInfo<SizeClass>& info) {
                             return std::string("Class") + std::to_string(int(info.param));
                         });

TEST_F(Keyboard, APressOfThePointerOrACommandPutsALiftedCardBack) {
    Start(TwoColumnsThatBuild);
    const TableState before = tableState;
    // A press on another card: the lifted card goes back, the ring goes, and the press takes the
    // card under the pointer as ever.
    FocusOn(5);
    Key(VK_SPACE);
    PaintWhole();
    POINT other = Middle(TopCardPlace(2));
    Mouse(WM_LBUTTONDOWN, other.x, other.y);
    EXPECT_EQ(CurrentKeyboardPlay().lifted, NO_PILE);
    EXPECT_FALSE(CurrentKeyboardPlay().shown);
    EXPECT_EQ(CurrentDrag().card, FIVE_HEARTS);
    ExpectPending(Rects({TopCardRect(5), FocusRing(5)}), "the press");
    // While the pointer carries a card no play key acts.
    for (WPARAM k : {WPARAM(VK_SPACE), WPARAM(VK_RETURN), WPARAM(VK_LEFT), WPARAM(VK_ESCAPE)})
        Key(k);
    EXPECT_FALSE(CurrentKeyboardPlay().shown);
    EXPECT_EQ(CurrentKeyboardPlay().focus, 5);
    Mouse(WM_LBUTTONUP, CLIENT_WIDTH - 20, 40, 0);
    EXPECT_TRUE(tableState == before) << "let go over the cloth, the Five went back";

    // A menu or a command: the card goes back and the ring stays.
    Key(VK_SPACE);
    PaintWhole();
    PutBackLiftedCard(window);
    EXPECT_EQ(CurrentKeyboardPlay().lifted, NO_PILE);
    EXPECT_TRUE(CurrentKeyboardPlay().shown);
    ExpectPending(Rects({TopCardRect(5)}), "a command");
    EXPECT_TRUE(tableState == before);
}

}  // namespace
