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
        // A platform that keeps no processor time per thread (a web page) counts the time that
        // passes, as the budget would otherwise never run out.
        if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent) != 0)
            clock_gettime(CLOCK_MONOTONIC, &spent);
        return time_point(duration(static_cast<rep>(spent.tv_sec) * 1000000000 + spent.tv_nsec));
    }
};

// The order a pass tries the moves of a position in.
enum class MoveOrder {
    // Cards home, builds, a card to an empty column, the stock, shifts between bases, weighed up
    // with bonuses for a move that empties a column or uncovers a card that can go home.
    Merit,
    // Home; waste onto a column; column onto a column; waste to an empty column; the stock;
    // column to an empty column; then cards back from the foundations and the redeal.
    Fixed,
};

// The most moves a position can have. A card on a column or the waste may go home, onto either of
// the two cards of its suit one rank higher, or to one empty column (every empty column is as good
// as another); a card on a foundation onto either of those two or to one empty column; and the
// stock may be clicked.
constexpr int MOVES_OF_A_CARD = 1 + 2 + 1;
constexpr int MOVES_OF_A_FOUNDATION = 2 + 1;
constexpr int MAX_MOVES =
    (COLUMN_COUNT + 1) * MOVES_OF_A_CARD + FOUNDATION_COUNT * MOVES_OF_A_FOUNDATION + 1;

// Ends the program, naming the bound, when a position would list more than MAX_MOVES moves: a list
// that dropped the rest would make a proof of loss false.
void CheckMoveCount(int count);

// What the best-first search weighs a position by: points for each card home and each empty
// column; against it, points for each card of a column not on its own base (the same suit, one rank
// higher), for each card above a card soon wanted home (of a rank less than `soonRanks` above its
// suit's lower foundation) on a column and on the waste, for each card of a column with a higher
// card of its suit above it, and for each card on the waste and in the stock.
struct ScoreWeights {
    int home, empty, outOfSequence, soonRanks, aboveSoonOnColumn, aboveSoonOnWaste, underHigher,
        wasteCard, stockCard;
};

// How one pass searches.
struct PassSettings {
    VariationFlags variations = 0;  // VAR_REUSE_ONCE and VAR_FROM_FOUNDATION as the game has them
    int wasteCap = 0;           // no stock turn while the waste holds this many cards; 0: no cap
    bool commute = false;       // after a stock turn, only moves touching what changed since
    bool anyHomeFirst = false;  // any card that can go home goes, as the only move: no proof then
    // Twos go home at once like Aces, as the only move: nothing but an Ace, which goes home at once
    // itself, is ever laid on one, so this loses no win.
    bool twosHome = false;
    // The table holds each position whole rather than a 64-bit key of it, so that running out of
    // positions is a proof that nothing wins (with no waste cap and anyHomeFirst off).
    bool exact = false;
    // When set, the pass expands the position that scores best of all met so far, rather than
    // going depth first: it keeps a key of each position met and each expanded one whole, so it
    // runs out of memory sooner, but it wins at once some deals that no depth-first order finds.
    const ScoreWeights* bestFirst = nullptr;
    // With bestFirst, a beam instead: the positions one move from the `beamWidth` best of the last
    // round, met for the first time, are weighed, and the best `beamWidth` of them make the next
    // round. It gives up every position outside the beam, so its running out of positions proves
    // nothing, but in a second or so it wins deals that a best-first pass stalls on.
    int beamWidth = 0;
    uint64_t hashMask = ~uint64_t{0};  // tests narrow the table's hash to force collisions
    MoveOrder order = MoveOrder::Merit;
    uint64_t shuffleSeed = 0;    // 0: moves in the order as it is; otherwise randomly jostled
    Clock::time_point deadline;  // the pass gives up at this time
    size_t memoryBytes = 0;      // the pass gives up before its tables and stack would pass this
    // Asked about every thousand positions, when set; answering false stops the pass (OutOfTime).
    const std::function<bool()>* keepGoing = nullptr;
};

enum class PassOutcome {
    Won,        // `moves` puts every card home
    Exhausted,  // every position the pass allows was tried; a proof of loss only in an exact pass
                // with no waste cap that sends only safe cards home at once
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
