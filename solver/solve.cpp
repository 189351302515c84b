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
};

constexpr MoveOrder MERIT = MoveOrder::Merit;
constexpr MoveOrder FIXED = MoveOrder::Fixed;

// A depth-first search in the fixed order first: it wins at once some deals that the orders of
// merit never find. Then capped passes in jostled orders of merit, alternately sending any card
// home at once and only the safe ones: each kind wins deals the other misses, and a pass that runs
// out of moves early hands its time on; and the uncapped search in the order of merit with stock
// turns commuted past the moves they do not affect. The proving search comes last, with more than
// a seventh of the budget of its own and whatever the others left: it searches in the fixed order,
// so it wins what that order wins quickly, and without the commutation, which makes most proofs
// larger. The capped passes' shares buy more than the proof's: on seeds 0-199 at 10 s, three
// quarters of these shares and more than a quarter for the proof won 4 deals fewer and proved no
// loss more; on seeds 1000-1099, measured pass by pass, the same five losses are proved from a
// tenth of the budget up to the half.
constexpr Stage SCHEDULE[] = {
    {0, 0.03, 0, false, FIXED, false, false},    {22, 0.108, 22, true, MERIT, false, false},
    {22, 0.162, 22, false, MERIT, false, false}, {26, 0.108, 26, true, MERIT, false, false},
    {30, 0.162, 30, false, MERIT, false, false}, {30, 0.108, 30, true, MERIT, false, false},
    {36, 0.09, 36, false, MERIT, false, false},  {36, 0.045, 36, true, MERIT, false, false},
    {0, 0.04, 0, false, MERIT, true, false},     {0, 1.0, 0, false, FIXED, false, true},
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
