// legal_moves.h: the moves the rules allow on the table as it stands, as a player who sees them
// would find them: the waste's top, a column's top or (with the variation) a foundation's top, on
// to another column or a foundation.
#pragma once

#include <vector>

#include "model/table.h"

namespace monkey {

struct LegalMove {
    PileId from;
    PileId to;
};

// Every move the rules allow now; empty when there is none.
std::vector<LegalMove> LegalMoves();

}  // namespace monkey
