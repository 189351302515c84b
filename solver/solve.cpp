// solve.cpp: the portfolio. Capped passes fail fast on the big-waste endgames that swamp a full
// search; the full search comes last because only it decides a loss.
#include "solver/solve.h"

#include <algorithm>
#include <string>

#include "solver/replay.h"
#include "solver/search.h"

namespace solver {

namespace {

struct Stage {
    int wasteCap;          // 0: the uncapped search, which comes last
    double shareOfBudget;  // of the whole budget; what a stage leaves unused passes on
    uint64_t shuffleSeed;
    bool anyHomeFirst;
};

// Capped passes, in jostled orders, alternately sending any card home at once and only the safe
// ones: each kind wins deals the other misses, and a pass that runs out of moves early hands its
// time on. On seeds 0-199 at 10 s this wins 96 where the three plain capped passes won 84.
constexpr Stage SCHEDULE[] = {
    {22, 0.12, 22, true}, {22, 0.18, 22, false}, {26, 0.12, 26, true}, {30, 0.18, 30, false},
    {30, 0.12, 30, true}, {36, 0.10, 36, false}, {36, 0.05, 36, true}, {0, 1.0, 0, false},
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
        // Only the uncapped search needs the smaller tree; the capped ones find more wins without
        // it.
        pass.commute = stage.wasteCap == 0;
        pass.deadline = stage.wasteCap ? stageEnd : end;
        pass.memoryBytes = settings.memoryBytes;
        pass.keepGoing = keepGoing ? &keepGoing : nullptr;
        PassReport result = SearchPass(start, pass);
        report.positions += result.positions;
        report.peakBytes = std::max(report.peakBytes, result.peakBytes);
        report.outOfMemory = report.outOfMemory || result.outcome == PassOutcome::OutOfMemory;
        if (result.outcome == PassOutcome::Won) {
            std::string error;
            // A solution the model refuses is a fault of the search; the deal stays undecided.
            if (ReplayWins(start, settings.variations, result.moves, &error)) {
                report.verdict = Verdict::Won;
                report.moves = std::move(result.moves);
                break;
            }
            continue;
        }
        if (result.outcome == PassOutcome::Exhausted && stage.wasteCap == 0 &&
            !stage.anyHomeFirst) {
            report.verdict = Verdict::Lost;
            break;
        }
        if (report.stopped || Clock::now() >= end) break;
    }
    report.seconds = std::chrono::duration<double>(Clock::now() - began).count();
    return report;
}

}  // namespace solver
