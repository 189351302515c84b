// solve.cpp: the portfolio. Capped passes fail fast on the big-waste endgames that swamp a full
// search; the proving search, the only one that decides a loss, has its own share of the budget.
#include "solver/solve.h"

#include <algorithm>
#include <string>

#include "solver/replay.h"
#include "solver/search.h"

namespace solver {

namespace {

struct Stage {
    int wasteCap;          // 0: no cap
    double shareOfBudget;  // of the whole budget; what a stage leaves unused passes on
    uint64_t shuffleSeed;
    bool anyHomeFirst;
    MoveOrder order;
    bool commute;
    bool proves;  // exact, uncapped, Twos home at once: running out of positions proves the loss
    const ScoreWeights* bestFirst;
};

constexpr MoveOrder MERIT = MoveOrder::Merit;
constexpr MoveOrder FIXED = MoveOrder::Fixed;

// Five weighings for the best-first passes, each of which wins deals the others miss: from 65
// tried on the deals seeds 0-199 and 1000-1199 left undecided, the five that between them won the
// most (26 of the 28 any won, each within half a second).
//   home, empty, out of sequence, soon ranks, above soon on a column, above soon on the waste,
//   under a higher card, waste card, stock card
constexpr ScoreWeights WEIGH_1 = {6, 16, 3, 3, 1, 3, 8, 8, 2};
constexpr ScoreWeights WEIGH_2 = {4, 15, 7, 5, 0, 3, 4, 20, 2};
constexpr ScoreWeights WEIGH_3 = {3, 17, 5, 2, 2, 1, 8, 8, 1};
constexpr ScoreWeights WEIGH_4 = {16, 39, 1, 4, 3, 1, 0, 21, 0};
constexpr ScoreWeights WEIGH_5 = {4, 3, 7, 1, 1, 1, 8, 21, 2};

// A depth-first search in the fixed order first: it wins at once some deals that the orders of
// merit never find. Then best-first passes under five weighings, each with a twenty-fifth of the
// budget: they win at once, or within half a second, deals that no depth-first order finds. Then
// capped passes in jostled orders of merit, alternately sending any card home at once and only the
// safe ones: each kind wins deals the other misses, and a pass that runs out of moves early hands
// its time on; and the uncapped search in the order of merit with stock turns commuted past the
// moves they do not affect. The proving search comes last, with more than a tenth of the budget of
// its own and whatever the others left: it searches in the fixed order, so it wins what that order
// wins quickly, and without the commutation, which makes most proofs larger. On seeds 1000-1099,
// measured pass by pass, the same five losses are proved from a tenth of the budget up to the half.
constexpr Stage SCHEDULE[] = {
    {0, 0.03, 0, false, FIXED, false, false, nullptr},
    {0, 0.04, 0, false, FIXED, false, false, &WEIGH_1},
    {0, 0.04, 0, false, FIXED, false, false, &WEIGH_2},
    {0, 0.04, 0, false, FIXED, false, false, &WEIGH_3},
    {0, 0.04, 0, false, FIXED, false, false, &WEIGH_4},
    {0, 0.04, 0, false, FIXED, false, false, &WEIGH_5},
    {22, 0.086, 22, true, MERIT, false, false, nullptr},
    {22, 0.13, 22, false, MERIT, false, false, nullptr},
    {26, 0.086, 26, true, MERIT, false, false, nullptr},
    {30, 0.13, 30, false, MERIT, false, false, nullptr},
    {30, 0.086, 30, true, MERIT, false, false, nullptr},
    {36, 0.072, 36, false, MERIT, false, false, nullptr},
    {36, 0.036, 36, true, MERIT, false, false, nullptr},
    {0, 0.04, 0, false, MERIT, true, false, nullptr},
    {0, 1.0, 0, false, FIXED, false, true, nullptr},
};

}  // namespace

const char* VerdictName(Verdict verdict) {
    switch (verdict) {
    case Verdict::Won: return "won";
    case Verdict::Lost: return "lost";
    default: return "unknown";
    }
}

SolveReport Solve(const TableState& start, const SolveSettings& settings) {
    SolveReport report;
    Clock::time_point began = Clock::now();
    auto budget = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(settings.budgetSeconds));
    Clock::time_point end = began + budget;
    Clock::time_point stageEnd = began;
    // The caller's answer is kept, so that no later pass starts once it said stop.
    std::function<bool()> keepGoing;
    if (settings.keepGoing)
        keepGoing = [&] {
            if (!report.stopped && !settings.keepGoing()) report.stopped = true;
            return !report.stopped;
        };
    for (const Stage& stage : SCHEDULE) {
        stageEnd = std::min(
            end, std::max(stageEnd, Clock::now()) +
                     std::chrono::duration_cast<Clock::duration>(budget * stage.shareOfBudget));
        PassSettings pass;
        pass.variations = settings.variations;
        pass.wasteCap = stage.wasteCap;
        pass.shuffleSeed = stage.shuffleSeed;
        pass.anyHomeFirst = stage.anyHomeFirst;
        pass.order = stage.order;
        pass.commute = stage.commute;
        pass.twosHome = stage.order == FIXED;
        pass.exact = stage.proves;
        pass.bestFirst = stage.bestFirst;
        pass.hashMask = settings.hashMask;
        pass.deadline = stageEnd;
        pass.memoryBytes = settings.memoryBytes;
        pass.keepGoing = keepGoing ? &keepGoing : nullptr;
        PassReport result = SearchPass(start, pass);
        report.positions += result.positions;
        report.peakBytes = std::max(report.peakBytes, result.peakBytes);
        report.outOfMemory = report.outOfMemory || result.outcome == PassOutcome::OutOfMemory;
        if (result.outcome == PassOutcome::Won) {
            std::string error;
            // A solution the model refuses is a fault of the search: counted, and the deal stays
            // undecided by this pass.
            if (ReplayWins(start, settings.variations, result.moves, &error)) {
                report.verdict = Verdict::Won;
                report.moves = std::move(result.moves);
                break;
            }
            ++report.refusedWins;
            report.refusal = error;
            continue;
        }
        if (result.outcome == PassOutcome::Exhausted && stage.proves) {
            report.verdict = Verdict::Lost;
            break;
        }
        if (report.stopped || Clock::now() >= end) break;
    }
    report.seconds = std::chrono::duration<double>(Clock::now() - began).count();
    return report;
}

}  // namespace solver
