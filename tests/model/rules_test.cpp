// rules_test.cpp: placing, taking and dropping single cards, the click's destination, the stock
// turn and the redeal.
#include <gtest/gtest.h>

#include "model/rules.h"
#include "tests/model/table_fixture.h"

namespace {

class RulesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ClearTable();
        variationFlags = 0;
    }
};

// Foundation index n is pile 10 + n, so targets 11 and 12 are the two foundations laid out here
// and 10 stays empty; column 2 stays empty too. On the Four of clubs in pile 11 the Five of clubs
// fits, the Six skips a rank and the Three runs the wrong way.
TEST_F(RulesTest, CanPlaceBuildsFoundationsUpAndColumnsDownInSuit) {
    SetFoundation(1, Card(CLUBS, FOUR));
    SetFoundation(2, Card(SPADES, KING));
    SetColumn(0, {Card(SPADES, KING)});
    // Nothing ranks below an Ace, so it closes its column: both the King of hearts and the Ace of
    // spades are refused on it.
    SetColumn(1, {Card(HEARTS, ACE)});
    // Only the top card counts: the Five accepts the Four, while the Six lying beneath it has no
    // say.
    SetColumn(3, {Card(DIAMONDS, SIX), Card(DIAMONDS, FIVE)});
    struct Case {
        CardCode card;
        PileId target;
        bool allowed;
    };
    const Case cases[] = {
        // Any Ace starts any empty foundation; nothing else does.
        {Card(CLUBS, ACE), 10, true},
        {Card(HEARTS, ACE), 10, true},
        {Card(HEARTS, TWO), 10, false},
        {Card(CLUBS, FIVE), 11, true},
        {Card(SPADES, FIVE), 11, false},
        {Card(CLUBS, SIX), 11, false},
        {Card(CLUBS, THREE), 11, false},
        // Ranks never wrap from King to Ace.
        {Card(SPADES, ACE), 12, false},
        {Card(SPADES, QUEEN), 0, true},
        {Card(HEARTS, QUEEN), 0, false},
        {Card(SPADES, JACK), 0, false},
        {Card(HEARTS, KING), 1, false},
        {Card(SPADES, ACE), 1, false},
        // An empty column takes any card.
        {Card(CLUBS, KING), 2, true},
        {Card(DIAMONDS, THREE), 2, true},
        {Card(DIAMONDS, FOUR), 3, true},
        {Card(DIAMONDS, SIX), 3, false},
        // Cards never go onto the stock or the waste by a drop.
        {Card(CLUBS, FOUR), PILE_WASTE, false},
        {Card(CLUBS, FOUR), PILE_STOCK, false},
        {Card(CLUBS, FOUR), NO_PILE, false},
        {Card(CLUBS, FOUR), 19, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CanPlace(c.card, c.target), c.allowed)
            << "card " << int(c.card) << " on pile " << int(c.target);
    }
}

// The Queen of hearts would build on the King of hearts, so the missing free slot is the sole
// reason for the refusal.
TEST_F(RulesTest, AFullColumnTakesNothing) {
    // Only a damaged saved game can hold a full column whose top is not an Ace.
    for (int s = 0; s < COLUMN_SLOTS; ++s) {
        tableState.tableau[0][s] = Card(HEARTS, KING);
    }
    SetColumn(1, {Card(HEARTS, QUEEN)});
    EXPECT_FALSE(CanPlace(Card(HEARTS, QUEEN), 0));
    // Copied before the take, so the last comparison also proves that the refused Queen is back in
    // column 1.
    TableState before = tableState;
    ASSERT_EQ(TakeCard(1), Card(HEARTS, QUEEN));
    EXPECT_EQ(DropCard(Card(HEARTS, QUEEN), 1, 0), OUTCOME_RETURNED);
    EXPECT_TRUE(SameTable(before, tableState));
}

// One click to resolve. The layout builds the table as it stands after the card was lifted from
// the source, and a plain function pointer can hold it because the lambdas capture nothing.
struct DestinationCase {
    const char* name;
    void (*layout)();
    CardCode card;
    PileId source;
    PileId expected;
};

const DestinationCase destinationCases[] = {
    {"an Ace goes to the lowest empty foundation", [] { SetFoundation(0, Card(SPADES, THREE)); },
     Card(CLUBS, ACE), 4, 11},
    {"a Two of hearts goes to the lower of two heart foundations",
     [] {
         SetFoundation(2, Card(HEARTS, ACE));
         SetFoundation(4, Card(HEARTS, ACE));
     },
     Card(HEARTS, TWO), 0, 12},
    {"the waste's card is offered to the foundations too",
     [] { SetFoundation(7, Card(HEARTS, ACE)); }, Card(HEARTS, TWO), PILE_WASTE, 17},
    {"the foundations come before every column",
     [] {
         SetFoundation(3, Card(DIAMONDS, FOUR));
         SetColumn(5, {Card(DIAMONDS, SIX)});
     },
     Card(DIAMONDS, FIVE), 0, 13},
    {"a building move comes before an empty column, the lower id first",
     [] {
         SetColumn(3, {Card(DIAMONDS, SIX)});
         SetColumn(5, {Card(DIAMONDS, SIX)});
         SetColumn(7, {Card(CLUBS, NINE)});
     },
     Card(DIAMONDS, FIVE), 7, 3},
    {"a card taken from a foundation is offered to the columns only",
     [] {
         SetFoundation(1, Card(DIAMONDS, FOUR));
         SetColumn(8, {Card(DIAMONDS, SIX)});
     },
     Card(DIAMONDS, FIVE), 10, 8},
    {"a card taken from a foundation with no column open stays",
     [] {
         SetFoundation(1, Card(DIAMONDS, FOUR));
         for (int c = 0; c < COLUMN_COUNT; ++c)
             SetColumn(c, {Card(CLUBS, TWO)});
     },
     Card(DIAMONDS, FIVE), 10, NO_PILE},
    {"a column's only card goes to the lowest other empty column",
     [] {
         for (int c = 0; c < COLUMN_COUNT; ++c)
             SetColumn(c, {Card(CLUBS, TWO)});
         SetColumn(0, {});  // the source, its card lifted
         SetColumn(6, {});
         SetColumn(9, {});
     },
     Card(HEARTS, NINE), 0, 6},
    {"a column's only card with no other empty column stays",
     [] {
         for (int c = 0; c < COLUMN_COUNT; ++c)
             SetColumn(c, {Card(CLUBS, TWO)});
         SetColumn(2, {});
     },
     Card(HEARTS, NINE), 2, NO_PILE},
    {"the answer is never the source, even when it would take the card",
     [] {
         for (int c = 0; c < COLUMN_COUNT; ++c)
             SetColumn(c, {Card(CLUBS, TWO)});
         SetColumn(4, {Card(SPADES, SIX)});
     },
     Card(SPADES, FIVE), 4, NO_PILE},
};

// Asking must not change the table, hence the comparison after each case. The variation flags stay
// 0 here and foundation sources still get an answer: the variation restricts TakeCard, not
// FindDestination.
TEST_F(RulesTest, FindDestinationTriesFoundationsThenBuildingThenEmptyColumns) {
    for (const DestinationCase& c : destinationCases) {
        ClearTable();
        c.layout();
        TableState before = tableState;
        EXPECT_EQ(FindDestination(c.card, c.source), c.expected) << c.name;
        EXPECT_TRUE(SameTable(before, tableState)) << c.name;
    }
}

// The top is the last filled slot. Taking it writes NO_CARD there, which keeps the pile free of
// gaps and lowers PileCount by one.
TEST_F(RulesTest, TakeCardLiftsTheTopOfColumnsAndTheWaste) {
    SetColumn(2, {Card(SPADES, NINE), Card(HEARTS, FOUR)});
    SetWaste({Card(CLUBS, ACE), Card(DIAMONDS, JACK)});
    SetStock({Card(CLUBS, TWO)});
    EXPECT_EQ(TakeCard(2), Card(HEARTS, FOUR));
    EXPECT_EQ(PileCount(2), 1);
    EXPECT_EQ(tableState.tableau[2][1], NO_CARD);
    EXPECT_EQ(TakeCard(PILE_WASTE), Card(DIAMONDS, JACK));
    EXPECT_EQ(PileCount(PILE_WASTE), 1);
    // Nothing to give: an empty column, the stock, no pile, and ids that name no pile.
    TableState before = tableState;
    for (PileId pile : {PileId(3), PILE_STOCK, NO_PILE, PileId(19), PileId(51)}) {
        EXPECT_EQ(TakeCard(pile), NO_CARD) << int(pile);
    }
    EXPECT_TRUE(SameTable(before, tableState));
}

// A foundation stores just its top card, so taking one must work out the card beneath. The Five of
// clubs, code 43, leaves 42, the Four. An Ace has to leave NO_CARD instead: the Ace of hearts is
// code 13, and 13 - 1 would be the King of spades.
TEST_F(RulesTest, TakeCardFromAFoundationNeedsTheVariation) {
    SetFoundation(0, Card(CLUBS, FIVE));
    SetFoundation(1, Card(HEARTS, ACE));
    TableState before = tableState;
    EXPECT_EQ(TakeCard(10), NO_CARD);
    EXPECT_TRUE(SameTable(before, tableState));

    variationFlags = VAR_FROM_FOUNDATION;
    EXPECT_EQ(TakeCard(10), Card(CLUBS, FIVE));
    EXPECT_EQ(tableState.foundationTop[0], Card(CLUBS, FOUR));
    EXPECT_EQ(TakeCard(11), Card(HEARTS, ACE));
    EXPECT_EQ(tableState.foundationTop[1], NO_CARD);
    EXPECT_EQ(TakeCard(12), NO_CARD);  // an empty foundation
}

// One release of the Five of diamonds. The outcome depends on the kind of source as well as on the
// target: the same column gives OUTCOME_TO_COLUMN from the waste but OUTCOME_FOUNDATION_TO_COLUMN
// from a foundation.
struct DropCase {
    const char* name;
    PileId source;
    PileId target;
    MoveOutcome outcome;
};

// The layout of every drop case: the lifted card is the Five of diamonds.
void DropLayout() {
    SetColumn(0, {Card(SPADES, KING)});      // the source column, its Five lifted
    SetColumn(1, {Card(DIAMONDS, SIX)});     // builds on
    SetColumn(2, {Card(HEARTS, SIX)});       // refuses
    SetFoundation(0, Card(DIAMONDS, FOUR));  // takes the Five
    SetFoundation(1, Card(DIAMONDS, FOUR));  // the source foundation, Five lifted
    SetFoundation(2, Card(SPADES, FOUR));    // refuses
    SetWaste({Card(CLUBS, TEN)});            // the source waste, its Five lifted
}

const DropCase dropCases[] = {
    {"column to column", 0, 1, OUTCOME_TO_COLUMN},
    {"waste to column", PILE_WASTE, 1, OUTCOME_TO_COLUMN},
    {"foundation to column", 11, 1, OUTCOME_FOUNDATION_TO_COLUMN},
    {"foundation to an empty column", 11, 5, OUTCOME_FOUNDATION_TO_COLUMN},
    {"column to foundation", 0, 10, OUTCOME_TO_FOUNDATION},
    {"waste to foundation", PILE_WASTE, 10, OUTCOME_TO_FOUNDATION},
    {"foundation to another foundation that fits", 11, 10, OUTCOME_RETURNED},
    {"foundation back onto itself", 11, 11, OUTCOME_RETURNED},
    {"column onto a column that refuses", 0, 2, OUTCOME_RETURNED},
    {"column onto a foundation that refuses", 0, 12, OUTCOME_RETURNED},
    {"column back onto itself", 0, 0, OUTCOME_RETURNED},
    {"column onto the waste", 0, PILE_WASTE, OUTCOME_RETURNED},
    {"column onto the stock", 0, PILE_STOCK, OUTCOME_RETURNED},
    {"column onto no pile", 0, NO_PILE, OUTCOME_RETURNED},
    {"waste onto no pile", PILE_WASTE, NO_PILE, OUTCOME_RETURNED},
};

// Each case runs a real take before the drop, because a returned card must undo exactly what
// TakeCard did. The variation is switched on for all cases, since without it the foundation
// sources would yield NO_CARD.
TEST_F(RulesTest, DropCardPlacesOrReturnsToTheSource) {
    for (const DropCase& c : dropCases) {
        ClearTable();
        DropLayout();
        variationFlags = VAR_FROM_FOUNDATION;
        // Put the Five on its source, so that the take lifts it.
        if (IsColumn(c.source)) {
            // Replaces the source pile of the layout and leaves the targets as they were. The Five
            // does not build on the King of spades, which is no obstacle, as a take looks only at
            // the top card.
            SetColumn(c.source, {Card(SPADES, KING), Card(DIAMONDS, FIVE)});
        } else if (c.source == PILE_WASTE) {
            SetWaste({Card(CLUBS, TEN), Card(DIAMONDS, FIVE)});
        } else {
            // Source 11 becomes index 1. Its Five covers the Four of the layout, and the take
            // brings that Four back.
            SetFoundation(c.source - FIRST_FOUNDATION, Card(DIAMONDS, FIVE));
        }
        // Must precede the take: a returned card has to restore the table as it was with the Five
        // still on its source.
        TableState beforeTake = tableState;
        ASSERT_EQ(TakeCard(c.source), Card(DIAMONDS, FIVE)) << c.name;
        EXPECT_EQ(DropCard(Card(DIAMONDS, FIVE), c.source, c.target), c.outcome) << c.name;
        if (c.outcome == OUTCOME_RETURNED) {
            EXPECT_TRUE(SameTable(beforeTake, tableState)) << c.name;
        } else if (IsColumn(c.target)) {
            // The count already includes the dropped card, so the new top is in slot n - 1.
            int n = PileCount(c.target);
            EXPECT_EQ(tableState.tableau[c.target][n - 1], Card(DIAMONDS, FIVE)) << c.name;
        } else {
            EXPECT_EQ(tableState.foundationTop[c.target - FIRST_FOUNDATION], Card(DIAMONDS, FIVE))
                << c.name;
        }
    }
}

// A King, a middle card and an Ace stand for the whole range of ranks; each must land in slot 0,
// the bottom of the column.
TEST_F(RulesTest, AnyCardGoesOnAnEmptyColumn) {
    for (CardCode card : {Card(SPADES, KING), Card(CLUBS, THREE), Card(HEARTS, ACE)}) {
        ClearTable();
        SetWaste({card});
        ASSERT_EQ(TakeCard(PILE_WASTE), card);
        EXPECT_EQ(DropCard(card, PILE_WASTE, 6), OUTCOME_TO_COLUMN);
        EXPECT_EQ(tableState.tableau[6][0], card);
    }
}

// Lists run bottom first, so the Ace of spades is turned first and the Seven of hearts second. The
// waste grows upwards from its Nine, and each slot left in the stock is cleared to NO_CARD.
TEST_F(RulesTest, TurnStockMovesTheTopOntoTheWaste) {
    SetStock({Card(CLUBS, TWO), Card(HEARTS, SEVEN), Card(SPADES, ACE)});
    SetWaste({Card(DIAMONDS, NINE)});
    // A double-click presses twice and turns two cards.
    EXPECT_EQ(TurnStock(), OUTCOME_TURNED);
    EXPECT_EQ(TurnStock(), OUTCOME_TURNED);
    EXPECT_EQ(PileCount(PILE_STOCK), 1);
    ASSERT_EQ(PileCount(PILE_WASTE), 3);
    EXPECT_EQ(tableState.waste[1], Card(SPADES, ACE));
    EXPECT_EQ(tableState.waste[2], Card(HEARTS, SEVEN));
    EXPECT_EQ(tableState.stock[1], NO_CARD);
}

// The redeal is a turn of its own: it refills the stock and leaves the waste empty, without
// turning a card. The waste 2, 7, Ace goes back reversed, so the Two is on top of the stock and is
// turned first again.
TEST_F(RulesTest, RedealTurnsTheWasteBackOncePerDeal) {
    variationFlags = VAR_REUSE_ONCE;
    SetWaste({Card(CLUBS, TWO), Card(HEARTS, SEVEN), Card(SPADES, ACE)});
    EXPECT_TRUE(RedealAvailable());
    EXPECT_EQ(TurnStock(), OUTCOME_REDEALT);
    EXPECT_EQ(tableState.redealUsed, 1);
    EXPECT_FALSE(RedealAvailable());
    EXPECT_EQ(PileCount(PILE_STOCK), 3);
    EXPECT_EQ(PileCount(PILE_WASTE), 0);
    // The second pass turns the cards in the order of the first: the waste's bottom comes first.
    EXPECT_EQ(TurnStock(), OUTCOME_TURNED);
    EXPECT_EQ(tableState.waste[0], Card(CLUBS, TWO));
    EXPECT_EQ(TurnStock(), OUTCOME_TURNED);
    EXPECT_EQ(TurnStock(), OUTCOME_TURNED);
    EXPECT_EQ(tableState.waste[2], Card(SPADES, ACE));
    // Used once, the empty stock gives nothing more.
    TableState before = tableState;
    EXPECT_EQ(TurnStock(), OUTCOME_NONE);
    EXPECT_TRUE(SameTable(before, tableState));
}

// The stock is empty in every case. RedealAvailable looks at the variation and the used mark but
// not at the waste, so with an empty waste it says true while TurnStock still does nothing and
// does not use up the redeal.
TEST_F(RulesTest, AnEmptyStockWithoutARedealChangesNothing) {
    struct Case {
        const char* name;
        VariationFlags flags;
        uint8_t redealUsed;
        bool wasteEmpty;
        bool available;
    };
    const Case cases[] = {
        {"variation clear", VAR_FROM_FOUNDATION, 0, false, false},
        {"redeal used", VAR_REUSE_ONCE, 1, false, false},
        {"waste empty", VAR_REUSE_ONCE, 0, true, true},
    };
    for (const Case& c : cases) {
        ClearTable();
        variationFlags = c.flags;
        tableState.redealUsed = c.redealUsed;
        if (!c.wasteEmpty) {
            SetWaste({Card(CLUBS, TWO)});
        }
        TableState before = tableState;
        EXPECT_EQ(RedealAvailable(), c.available) << c.name;
        EXPECT_EQ(TurnStock(), OUTCOME_NONE) << c.name;
        EXPECT_TRUE(SameTable(before, tableState)) << c.name;
    }
}

}  // namespace
