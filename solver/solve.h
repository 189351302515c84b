// solve.h: the solver's verdict on a position within a budget of time and memory, reached by a
// portfolio of search passes; a win is called only once its moves have been replayed by the model.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/rules.h"
#include "model/table.h"
#include "solver/move.h"

namespace solver {

constexpr double DEFAULT_BUDGET_SECONDS = 10;
constexpr size_t DEFAULT_MEMORY_BYTES = size_t{1} << 30;

enum class Verdict {
    Won,  // `moves` wins, replayed through the model
    // The proving search tried every position: no move sequence wins. Its table holds each
    // position whole, compared card for card on a hit, so no collision of keys can cut a position
    // off unsearched: the loss is a proof.
    Lost,
    Unknown,  // the budget ran out first
};

struct SolveSettings {
    VariationFlags variations = 0;
    double budgetSeconds = DEFAULT_BUDGET_SECONDS;
    size_t memoryBytes = DEFAULT_MEMORY_BYTES;
    // When set, asked about every thousand positions (a millisecond or so of search): answering
    // false stops the search, which reports Unknown with `stopped`. A caller on a message loop
    // looks at its input here.
    std::function<bool()> keepGoing;
    uint64_t hashMask = ~uint64_t{0};  // tests narrow the tables' hashes to force collisions
};

struct SolveReport {
    Verdict verdict = Verdict::Unknown;
    std::vector<Move> moves;
    uint64_t positions = 0;  // distinct positions met, over every pass
    double seconds = 0;
    size_t peakBytes = 0;  // the most one pass's table and stack held
    bool outOfMemory = false;
    bool stopped = false;  // keepGoing answered false
    int refusedWins = 0;   // wins a pass claimed that the rules refused on replay: faults, not wins
    std::string refusal;   // why the last of them was refused
};

// A depth-first pass in a fixed order, best-first passes, beams (where the budget can carry them),
// passes with the waste capped at 22 to 36 cards in jostled move orders and a quick uncapped pass
// look for a win; the proving search then takes the rest of the budget, more than a tenth of it,
// and alone can prove a loss.
SolveReport Solve(const TableState& start, const SolveSettings& settings);

// "won", "lost", "unknown".
const char* VerdictName(Verdict verdict);

}  // namespace solver
