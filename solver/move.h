// move.h: one move of the game as the solver records it, and its name in the notation a person
// reads.
#pragma once

#include <string>

#include "model/table.h"

namespace solver {

// A stock click (source PILE_STOCK, target PILE_WASTE: a turn, or the redeal when the stock is
// empty), or the top card of a column, the waste or a foundation to a column or a foundation.
struct Move {
    PileId source;
    PileId target;
};

inline bool operator==(Move a, Move b) {
    return a.source == b.source && a.target == b.target;
}

// "stock", "waste → column 3", "column 7 → foundation", "foundation 2 → column 5": columns and
// foundations are numbered from 1, left to right, as the player sees them.
std::string MoveText(Move move);

}  // namespace solver
