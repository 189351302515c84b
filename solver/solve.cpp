// solve.cpp: the portfolio. Capped passes fail fast on the big-waste endgames that swamp a full
// search; the full search comes last because only it decides a loss.
#include "solver/solve.h"

#include <algorithm>
#include <string>
#include <vector>

#include "solver/replay.h"
#include "solver/search.h"

namespace solver {

namespace {

struct Stage {
    int wasteCap;
    double shareOfBudget;  // of the whole budget; what a stage leaves unused passes on
    uint64_t shuffleSeed;
};

constexpr int WASTE_CAPS[] = {22, 30, 36};
constexpr int CAPPED_ROUNDS = 1;
constexpr double CAPPED_SHARE = 0.75;  // of the budget, for all capped passes together

// The capped passes, round after round in new jostled orders, then the uncapped search.
std::vector<Stage> Schedule(int rounds, double cappedShare) {
    std::vector<Stage> stages;
    for (int r = 0; r < rounds; ++r)
        for (int cap : WASTE_CAPS)
            stages.push_back({cap, cappedShare / (rounds * 3), static_cast<uint64_t>(r * 100 + cap)});
    stages.push_back({0, 1.0, 0});
    return stages;
}

}  // namespace

const char* VerdictName(Verdict verdict) {
    switch (verdict) {
    case Verdict::Won:
        return "won";
    case Verdict::Lost:
        return "lost";
    default:
        return "unknown";
    }
}

SolveReport Solve(const TableState& start, const SolveSettings& settings) {
    SolveReport report;
    Clock::time_point began = Clock::now();
    auto budget = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settings.budgetSeconds));
    Clock::time_point end = began + budget;
    Clock::time_point stageEnd = began;
    for (const Stage& stage : Schedule(CAPPED_ROUNDS, CAPPED_SHARE)) {
        stageEnd = std::min(end, std::max(stageEnd, Clock::now()) +
                                     std::chrono::duration_cast<Clock::duration>(budget * stage.shareOfBudget));
        PassSettings pass;
        pass.variations = settings.variations;
        pass.wasteCap = stage.wasteCap;
        pass.shuffleSeed = stage.shuffleSeed;
        // Only the uncapped search needs the smaller tree; the capped ones find more wins without it.
        pass.commute = stage.wasteCap == 0;
        pass.deadline = stage.wasteCap ? stageEnd : end;
        pass.memoryBytes = settings.memoryBytes;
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
        if (result.outcome == PassOutcome::Exhausted && stage.wasteCap == 0) {
            report.verdict = Verdict::Lost;
            break;
        }
        if (Clock::now() >= end) break;
    }
    report.seconds = std::chrono::duration<double>(Clock::now() - began).count();
    return report;
}

}  // namespace solver
