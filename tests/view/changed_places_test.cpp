// changed_places_test.cpp: a table replaced in one step repaints only the places whose cards
// differ, and what the screen then shows is what a whole paint draws, the focus ring included.
#include <functional>
#include <string>
#include <vector>

#include "tests/view/table_setup.h"
#include "tests/view/table_window.h"
#include "view/changed_places.h"
#include "view/focus.h"
#include "view/keyboard.h"

namespace {

constexpr CardCode ACE_SPADES = 0, TWO_SPADES = 1, NINE_HEARTS = 21, KING_CLUBS = 51;

class ChangedPlaces : public TableWindowTest {};

struct Step {
    const char* what;
    std::function<void()> change;
};

// Each step changes the full table as an undo or a redo might; the ring stands on the column
// that changes, so that it must move with the column's top card.
const Step STEPS[] = {
    {"a column's top card onto another column",
     [] {
         tableState.tableau[2][4] = tableState.tableau[5][3];
         tableState.tableau[5][3] = NO_CARD;
     }},
    {"a column's card put back", [] { tableState.tableau[5][4] = NINE_HEARTS; }},
    {"the stock turned past the waste's shown cards",
     [] {
         int stock = PileCount(PILE_STOCK), waste = PileCount(PILE_WASTE);
         tableState.waste[waste] = tableState.stock[stock - 1];
         tableState.stock[stock - 1] = NO_CARD;
     }},
    {"the waste's top card home",
     [] {
         tableState.foundationTop[0] = TWO_SPADES;
         tableState.waste[PileCount(PILE_WASTE) - 1] = NO_CARD;
     }},
    {"the redeal given back", [] { tableState.redealUsed = 1; }},
    {"a foundation emptied", [] { tableState.foundationTop[3] = NO_CARD; }},
};

TEST_F(ChangedPlaces, OnlyWhatChangedIsRepaintedAndTheScreenShowsAWholePaint) {
    FullTable();
    tableState.foundationTop[0] = ACE_SPADES;
    tableState.foundationTop[3] = KING_CLUBS;
    // The ring on column 5: Down from the stock's row to the tableau, then Right along it.
    Key(VK_DOWN);
    Key(VK_DOWN);
    for (int c = 0; c < 5; ++c)
        Key(VK_RIGHT);
    ASSERT_EQ(CurrentKeyboardPlay().focus, 5);
    PaintWhole();
    PixelSet whole(CLIENT_WIDTH, CLIENT_HEIGHT);
    whole.Add(RECT{0, 0, CLIENT_WIDTH, CLIENT_HEIGHT});
    for (const Step& step : STEPS) {
        SCOPED_TRACE(step.what);
        TableState before = tableState;
        step.change();
        InvalidateChangedPlaces(window, before);
        PixelSet pending = PendingUpdate();
        EXPECT_FALSE(pending == PixelSet(CLIENT_WIDTH, CLIENT_HEIGHT)) << "nothing was repainted";
        EXPECT_FALSE(pending == whole) << "the whole table was repainted";
        Settle();
        std::vector<uint32_t> shown = Client();
        PaintWhole();
        EXPECT_EQ(shown, Client());
    }
}

TEST_F(ChangedPlaces, AnUnchangedTableRepaintsNothing) {
    FullTable();
    PaintWhole();
    TableState before = tableState;
    InvalidateChangedPlaces(window, before);
    EXPECT_TRUE(PendingUpdate() == PixelSet(CLIENT_WIDTH, CLIENT_HEIGHT));
}

}  // namespace
