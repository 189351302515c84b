// move.cpp: the names of moves as the player reads them.
#include "solver/move.h"

namespace solver {

namespace {

std::string PileText(PileId pile, bool numberFoundation) {
    if (IsColumn(pile)) return "column " + std::to_string(pile + 1);
    if (IsFoundation(pile)) {
        // A card goes to whichever foundation takes it; only one taken down needs its number.
        return numberFoundation ? "foundation " + std::to_string(pile - FIRST_FOUNDATION + 1)
                                : "foundation";
    }
    return pile == PILE_WASTE ? "waste" : "stock";
}

}  // namespace

std::string MoveText(Move move) {
    if (move.source == PILE_STOCK) return "stock";
    return PileText(move.source, true) + " \u2192 " + PileText(move.target, false);
}

}  // namespace solver
