// legal_moves.cpp: the allowed moves, asked of the game's own rules.
#include "tools/monkey/legal_moves.h"

#include "model/rules.h"

namespace monkey {

namespace {

// Finds the open moves by trying the top card of each source pile on the piles up to the last
// foundation and keeping those CanPlace accepts. TopCard reads the shared table: a foundation
// stores its top card directly, while the other piles are read at their count. LegalMoves only
// reads the table, so its list holds until the table or the variation flags change.
CardCode TopCard(PileId pile) {
    if (IsFoundation(pile)) return tableState.foundationTop[pile - FIRST_FOUNDATION];
    int n = PileCount(pile);
    if (n == 0) return NO_CARD;
    return pile == PILE_WASTE ? tableState.waste[n - 1] : tableState.tableau[pile][n - 1];
}

}  // namespace

std::vector<LegalMove> LegalMoves() {
    std::vector<PileId> sources{PILE_WASTE};
    for (PileId c = 0; c < COLUMN_COUNT; ++c)
        sources.push_back(c);
    if (variationFlags & VAR_FROM_FOUNDATION)
        for (PileId f = FIRST_FOUNDATION; f < FIRST_FOUNDATION + FOUNDATION_COUNT; ++f)
            sources.push_back(f);
    std::vector<LegalMove> moves;
    for (PileId from : sources) {
        CardCode card = TopCard(from);
        if (card == NO_CARD) continue;
        for (PileId to = 0; to < FIRST_FOUNDATION + FOUNDATION_COUNT; ++to) {
            // A foundation's card goes only to a column.
            if (to == from || (IsFoundation(from) && IsFoundation(to))) continue;
            if (CanPlace(card, to)) moves.push_back(LegalMove{from, to});
        }
    }
    return moves;
}

}  // namespace monkey
