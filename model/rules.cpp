// rules.cpp: which card may be taken, where it may go, the stock turn and the one redeal.
#include "model/rules.h"

VariationFlags variationFlags;

namespace {

enum class EmptyColumns { Skip, Include };

// Puts the card on top of a column or the waste; a full pile takes nothing.
void PutOnTop(CardCode* slots, int capacity, int count, CardCode card) {
    if (count < capacity) {
        slots[count] = card;
    }
}

// Puts a card back where TakeCard found it, undoing the take.
void ReturnToSource(CardCode card, PileId source) {
    if (IsColumn(source)) {
        PutOnTop(tableState.tableau[source], COLUMN_SLOTS, PileCount(source), card);
    } else if (IsFoundation(source)) {
        tableState.foundationTop[source - FIRST_FOUNDATION] = card;
    } else if (source == PILE_WASTE) {
        PutOnTop(tableState.waste, PILE_SLOTS, PileCount(PILE_WASTE), card);
    }
}

// The lowest column other than the source that takes the card, leaving out empty ones if asked.
PileId FirstColumnTaking(CardCode card, PileId source, EmptyColumns empty) {
    for (PileId column = 0; column < COLUMN_COUNT; ++column) {
        if (column == source || (empty == EmptyColumns::Skip && PileCount(column) == 0)) {
            continue;
        }
        if (CanPlace(card, column)) {
            return column;
        }
    }
    return NO_PILE;
}

}  // namespace

bool CanPlace(CardCode card, PileId target) {
    if (IsFoundation(target)) {
        CardCode top = tableState.foundationTop[target - FIRST_FOUNDATION];
        // Any Ace starts any empty foundation: foundations are not assigned to suits.
        if (top == NO_CARD) {
            return CardRank(card) == RANK_ACE;
        }
        return CardSuit(card) == CardSuit(top) && CardRank(card) == CardRank(top) + 1;
    }
    if (IsColumn(target)) {
        int n = PileCount(target);
        if (n == 0) {
            return true;
        }
        // A column built down from a King ends with an Ace at its 16th card, which takes nothing
        // anyway; a full column refuses any card so that no slot past its end is ever written.
        if (n == COLUMN_SLOTS) {
            return false;
        }
        CardCode top = tableState.tableau[target][n - 1];
        return CardSuit(card) == CardSuit(top) && CardRank(card) == CardRank(top) - 1;
    }
    return false;
}

PileId FindDestination(CardCode card, PileId source) {
    // A card taken down from a foundation is offered to the columns only.
    if (IsColumn(source) || source == PILE_WASTE) {
        for (PileId f = FIRST_FOUNDATION; f < FIRST_FOUNDATION + FOUNDATION_COUNT; ++f) {
            if (CanPlace(card, f)) {
                return f;
            }
        }
    }
    PileId building = FirstColumnTaking(card, source, EmptyColumns::Skip);
    if (building != NO_PILE) {
        return building;
    }
    // The non-empty columns have refused, so this finds the lowest-numbered empty column.
    return FirstColumnTaking(card, source, EmptyColumns::Include);
}

CardCode TakeCard(PileId source) {
    if (IsColumn(source) || source == PILE_WASTE) {
        CardCode* slots = source == PILE_WASTE ? tableState.waste : tableState.tableau[source];
        int n = PileCount(source);
        if (n == 0) {
            return NO_CARD;
        }
        CardCode card = slots[n - 1];
        slots[n - 1] = NO_CARD;
        return card;
    }
    if (IsFoundation(source) && (variationFlags & VAR_FROM_FOUNDATION)) {
        CardCode& top = tableState.foundationTop[source - FIRST_FOUNDATION];
        CardCode card = top;
        if (card != NO_CARD) {
            top = CardRank(card) > RANK_ACE ? static_cast<CardCode>(card - 1) : NO_CARD;
        }
        return card;
    }
    // The stock's cards move only by TurnStock.
    return NO_CARD;
}

MoveOutcome DropCard(CardCode card, PileId source, PileId target) {
    if (IsColumn(target) && target != source && CanPlace(card, target)) {
        tableState.tableau[target][PileCount(target)] = card;
        return IsFoundation(source) ? OUTCOME_FOUNDATION_TO_COLUMN : OUTCOME_TO_COLUMN;
    }
    // A card taken from a foundation is refused by every foundation, its own included.
    if (IsFoundation(target) && !IsFoundation(source) && CanPlace(card, target)) {
        tableState.foundationTop[target - FIRST_FOUNDATION] = card;
        return OUTCOME_TO_FOUNDATION;
    }
    ReturnToSource(card, source);
    return OUTCOME_RETURNED;
}

MoveOutcome TurnStock() {
    int n = PileCount(PILE_STOCK);
    int w = PileCount(PILE_WASTE);
    if (n > 0 && w < PILE_SLOTS) {
        tableState.waste[w] = tableState.stock[n - 1];
        tableState.stock[n - 1] = NO_CARD;
        return OUTCOME_TURNED;
    }
    if (n == 0 && RedealAvailable() && w > 0) {
        // The waste's top goes to the stock's bottom, so the second pass turns the cards left in
        // the order of the first.
        for (int i = 0; i < w; ++i) {
            tableState.stock[i] = tableState.waste[w - 1 - i];
            tableState.waste[w - 1 - i] = NO_CARD;
        }
        tableState.redealUsed = 1;
        return OUTCOME_REDEALT;
    }
    return OUTCOME_NONE;
}

bool RedealAvailable() {
    return (variationFlags & VAR_REUSE_ONCE) != 0 && tableState.redealUsed == 0;
}
