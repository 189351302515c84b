// search.h: a depth-first search for a won game of the plain rules (one pass through the stock, no
// card back from a foundation), from a dealt table.
#pragma once

#include <cstdint>
#include <vector>

#include "model/table.h"

namespace solver {

// One move of the game: a stock turn (PILE_STOCK to PILE_WASTE), or the top card of a column or the
// waste to a column or a foundation.
struct Move {
    PileId source;
    PileId target;
};

// The allowance of positions per deal: enough for most deals the search wins at all, and seconds,
// not minutes, for a deal it does not.
constexpr uint64_t DEFAULT_NODE_LIMIT = 2000000;

enum class SearchOutcome {
    Won,        // the moves put all 104 cards on the foundations
    Lost,       // every position reachable was tried: the deal cannot be won
    NodeLimit,  // the search gave up after its allowance of positions
};

struct SearchReport {
    SearchOutcome outcome = SearchOutcome::Lost;
    uint64_t nodes = 0;       // positions expanded
    std::vector<Move> moves;  // the winning moves, in order; empty unless Won
};

// Searches from the position `start` (a fresh deal or any position of the plain game) for moves
// that win, expanding at most `nodeLimit` positions. A foundation move names the lowest foundation
// that takes the card, the one a click would choose.
SearchReport FindWin(const TableState& start, uint64_t nodeLimit);

}  // namespace solver
