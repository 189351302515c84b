// search.h: one pass of the depth-first search for a won game from a position, on an explicit
// stack, within a deadline and a memory allowance.
#pragma once

#include <chrono>
#include <ctime>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/rules.h"
#include "model/table.h"
#include "solver/move.h"

namespace solver {

// The processor time of the searching thread: a budget buys the same search whatever else the
// machine is doing, so a verdict found on a busy machine is found again on a quiet one.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<Clock>;
    static constexpr bool is_steady = true;
    static time_point now() noexcept {
        timespec spent{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
        return time_point(duration(static_cast<rep>(spent.tv_sec) * 1000000000 + spent.tv_nsec));
    }
};

// How one pass searches.
struct PassSettings {
    VariationFlags variations = 0;  // VAR_REUSE_ONCE and VAR_FROM_FOUNDATION as the game has them
    int wasteCap = 0;           // no stock turn while the waste holds this many cards; 0: no cap
    bool commute = true;        // after a stock turn, only moves touching what changed since
    bool anyHomeFirst = false;  // any card that can go home goes, as the only move: no proof then
    uint64_t shuffleSeed = 0;  // 0: moves in order of merit; otherwise that order, randomly jostled
    Clock::time_point deadline;  // the pass gives up at this time
    size_t memoryBytes = 0;      // the pass gives up before its tables and stack would pass this
    // Asked about every thousand positions, when set; answering false stops the pass (OutOfTime).
    const std::function<bool()>* keepGoing = nullptr;
};

enum class PassOutcome {
    Won,        // `moves` puts every card home
    Exhausted,  // every position the pass allows was tried; with no waste cap, a proof of loss
    OutOfTime,
    OutOfMemory,
};

struct PassReport {
    PassOutcome outcome = PassOutcome::Exhausted;
    uint64_t positions = 0;   // distinct positions met
    size_t peakBytes = 0;     // the most the pass's table and stack held
    std::vector<Move> moves;  // from the start, when won
};

// Searches from `start`, a position of the game that holds the whole double pack.
PassReport SearchPass(const TableState& start, const PassSettings& settings);

}  // namespace solver
