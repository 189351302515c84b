// spoken.cpp: the sentences keyboard play has a screen reader say. A move is told from what the
// table holds before and after the key, so that the rules alone decide what happened.
#include "view/spoken.h"

#include <cstring>

namespace {

const char* const RANK_NAMES[RANKS_PER_SUIT] = {"Ace",  "Two",   "Three", "Four", "Five",
                                                "Six",  "Seven", "Eight", "Nine", "Ten",
                                                "Jack", "Queen", "King"};
const char* const SUIT_NAMES[4] = {"Spades", "Hearts", "Diamonds", "Clubs"};

// The cards of a pile in `table`, from its bottom slot; a foundation keeps only its top.
const CardCode* SlotsOf(const TableState& table, PileId pile, int* capacity) {
    if (IsColumn(pile)) {
        *capacity = COLUMN_SLOTS;
        return table.tableau[pile];
    }
    if (IsFoundation(pile)) {
        *capacity = 1;
        return &table.foundationTop[pile - FIRST_FOUNDATION];
    }
    *capacity = PILE_SLOTS;
    return pile == PILE_WASTE ? table.waste : table.stock;
}

int CountOf(const TableState& table, PileId pile) {
    int capacity = 0;
    const CardCode* slots = SlotsOf(table, pile, &capacity);
    if (IsFoundation(pile)) return slots[0] == NO_CARD ? 0 : CardRank(slots[0]) + 1;
    int n = 0;
    while (n < capacity && slots[n] != NO_CARD)
        ++n;
    return n;
}

CardCode TopOf(const TableState& table, PileId pile) {
    int capacity = 0;
    const CardCode* slots = SlotsOf(table, pile, &capacity);
    if (IsFoundation(pile)) return slots[0];
    int n = CountOf(table, pile);
    return n == 0 ? NO_CARD : slots[n - 1];
}

void PlaceName(PileId place, char* out) {
    if (IsColumn(place))
        wsprintf(out, "column %d", place + 1);
    else if (IsFoundation(place))
        wsprintf(out, "foundation %d", place - FIRST_FOUNDATION + 1);
    else
        wsprintf(out, "%s", place == PILE_WASTE ? "waste" : "stock");
}

// The pile that gained a card from `before` to now, NO_PILE for none.
PileId PileThatGained(const TableState& before) {
    for (PileId pile = 0; pile < FIRST_FOUNDATION + FOUNDATION_COUNT; ++pile)
        if (CountOf(tableState, pile) > CountOf(before, pile)) return pile;
    return NO_PILE;
}

bool SameTable(const TableState& a, const TableState& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void StockSaid(const TableState& before, char* out) {
    if (SameTable(before, tableState)) {
        wsprintf(out, "the stock is empty");
    } else if (CountOf(tableState, PILE_STOCK) > CountOf(before, PILE_STOCK)) {
        wsprintf(out, "the waste is turned back into the stock");
    } else {
        char card[SPOKEN_SIZE];
        CardName(TopOf(tableState, PILE_WASTE), card);
        wsprintf(out, "%s turned onto the waste, %d left in the stock", card,
                 CountOf(tableState, PILE_STOCK));
    }
}

// `card` taken to `target` (NO_PILE: wherever the rules find room), made or refused.
void MoveSaid(CardCode card, PileId target, const TableState& before, char* out) {
    char name[SPOKEN_SIZE], place[SPOKEN_SIZE];
    CardName(card, name);
    PileId gained = PileThatGained(before);
    if (gained != NO_PILE) {
        PlaceName(gained, place);
        wsprintf(out, "%s to %s", name, place);
    } else if (target == NO_PILE) {
        wsprintf(out, "%s has nowhere to go", name);
    } else {
        PlaceName(target, place);
        wsprintf(out, "%s cannot go on %s", name, place);
    }
}

}  // namespace

void CardName(CardCode card, char out[SPOKEN_SIZE]) {
    if (card >= CARD_KINDS)
        wsprintf(out, "no card");
    else
        wsprintf(out, "%s of %s", RANK_NAMES[CardRank(card)], SUIT_NAMES[CardSuit(card)]);
}

void PlaceSaid(PileId place, char out[SPOKEN_SIZE]) {
    char name[SPOKEN_SIZE], card[SPOKEN_SIZE];
    PlaceName(place, name);
    CardCode top = TopOf(tableState, place);
    int n = CountOf(tableState, place);
    if (n == 0)
        wsprintf(out, "%s, empty", name);
    else if (place == PILE_STOCK)
        wsprintf(out, "%s, %d card%s", name, n, n == 1 ? "" : "s");
    else {
        CardName(top, card);
        wsprintf(out, "%s, %s", name, card);
    }
}

void KeySaid(WPARAM key, const TableState& before, const KeyboardPlay& playBefore,
             const KeyboardPlay& play, char out[SPOKEN_SIZE]) {
    out[0] = '\0';
    char card[SPOKEN_SIZE];
    if (key != VK_SPACE && key != VK_RETURN && key != VK_ESCAPE) {
        PlaceSaid(play.focus, out);
    } else if (playBefore.lifted != NO_PILE) {
        // Escape, or the lifted card dropped on its own place, puts it back.
        CardCode lifted = TopOf(before, playBefore.lifted);
        CardName(lifted, card);
        if (key == VK_ESCAPE || playBefore.lifted == play.focus)
            wsprintf(out, "%s put back", card);
        else
            MoveSaid(lifted, play.focus, before, out);
    } else if (key == VK_ESCAPE) {
        return;
    } else if (play.focus == PILE_STOCK) {
        StockSaid(before, out);
    } else if (play.lifted != NO_PILE) {
        CardName(TopOf(tableState, play.lifted), card);
        wsprintf(out, "%s lifted", card);
    } else if (TopOf(before, play.focus) == NO_CARD) {
        PlaceSaid(play.focus, out);
    } else if (key == VK_RETURN) {
        MoveSaid(TopOf(before, play.focus), NO_PILE, before, out);
    } else {
        CardName(TopOf(before, play.focus), card);
        wsprintf(out, "%s cannot be lifted", card);
    }
}
