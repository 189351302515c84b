// replay.h: the check of a solution through the model's own rules, apart from the search.
#pragma once

#include <string>
#include <vector>

#include "model/rules.h"
#include "model/table.h"
#include "solver/move.h"

namespace solver {

// Plays the moves from `start` with the variations through TakeCard, DropCard and TurnStock on the
// game's table, and answers true when every move is allowed and every card ends home; otherwise
// false, with the first refused move in `error`. Leaves tableState and variationFlags as they were.
bool ReplayWins(const TableState& start, VariationFlags variations, const std::vector<Move>& moves,
                std::string* error);

// ReplayWins that also keeps every table along the way in `positions`: the start, then the table
// after each move, the last one won.
bool ReplayWins(const TableState& start, VariationFlags variations, const std::vector<Move>& moves,
                std::string* error, std::vector<TableState>* positions);

}  // namespace solver
