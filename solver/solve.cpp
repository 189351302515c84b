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
    int beamWidth;  // with bestFirst: 0 best first, else a beam this wide
};

constexpr MoveOrder MERIT = MoveOrder::Merit;
constexpr MoveOrder FIXED = MoveOrder::Fixed;

// Weighings for the best-first passes and the beams, each of which wins deals the others miss:
// chosen among 65 tried on the deals of seeds 0-199 and 1000-1199 that the depth-first passes left
// undecided at 10 s, best first: these four between them won 24 of the 28 any won.
//   home, empty, out of sequence, soon ranks, above soon on a column, above soon on the waste,
//   under a higher card, waste card, stock card
constexpr ScoreWeights WEIGH_1 = {6, 16, 3, 3, 1, 3, 8, 8, 2};
constexpr ScoreWeights WEIGH_2 = {4, 15, 7, 5, 0, 3, 4, 20, 2};
constexpr ScoreWeights WEIGH_3 = {3, 17, 5, 2, 2, 1, 8, 8, 1};
constexpr ScoreWeights WEIGH_4 = {4, 3, 7, 1, 1, 1, 8, 21, 2};

// A beam wins only once it reaches the end, about a second for each 4,000 of its width, and a beam
// cut short by the clock wins nothing: one runs only where its share of the budget gives it that
// long, and otherwise the other passes share its time out.
constexpr double BEAM_SECONDS_PER_WIDTH = 1.0 / 4000;

// A depth-first search in the fixed order first: it wins at once some deals that the orders of
// merit never find. Then four best-first passes and five beams, under the weighings that between
// them won the most of what the depth-first passes leave: on seeds 0-199 at 10 s they took the
// portfolio from 100 won to 119. Then capped passes in jostled orders of merit, alternately sending
// any card home at once and only the safe ones: each kind wins deals the other misses, and a pass
// that runs out of moves early hands its time on; and the uncapped search in the order of merit
// with stock turns commuted past the moves they do not affect. The proving search comes last, with
// more than a tenth of the budget of its own and whatever the others left: it searches in the fixed
// order, so it wins what that order wins quickly, and without the commutation, which makes most
// proofs larger.
// The best-first passes and the beams take the fixed order for its Twos sent home at once; among
// positions they weigh alike, it only settles which comes first.
constexpr Stage SCHEDULE[] = {
    {0, 0.03, 0, false, FIXED, false, false, nullptr, 0},
    {0, 0.04, 0, false, FIXED, false, false, &WEIGH_1, 0},
    {0, 0.04, 0, false, FIXED, false, false, &WEIGH_4, 0},
    {0, 0.04, 0, false, FIXED, false, false, &WEIGH_3, 0},
    {0, 0.04, 0, false, FIXED, false, false, &WEIGH_2, 0},
    {0, 0.06, 0, false, FIXED, false, false, &WEIGH_2, 2000},
    {0, 0.06, 0, false, FIXED, false, false, &WEIGH_3, 2000},
    {0, 0.1, 0, false, FIXED, false, false, &WEIGH_1, 4000},
    {0, 0.1, 0, false, FIXED, false, false, &WEIGH_4, 4000},
    {0, 0.2, 0, false, FIXED, false, false, &WEIGH_4, 8000},
    {22, 0.02, 22, true, MERIT, false, false, nullptr, 0},
    {22, 0.035, 22, false, MERIT, false, false, nullptr, 0},
    {26, 0.02, 26, true, MERIT, false, false, nullptr, 0},
    {30, 0.035, 30, false, MERIT, false, false, nullptr, 0},
    {30, 0.02, 30, true, MERIT, false, false, nullptr, 0},
    {36, 0.02, 36, false, MERIT, false, false, nullptr, 0},
    {36, 0.01, 36, true, MERIT, false, false, nullptr, 0},
    {0, 0.02, 0, false, MERIT, true, false, nullptr, 0},
    {0, 1.0, 0, false, FIXED, false, true, nullptr, 0},
};

bool Runs(const Stage& stage, double budgetSeconds) {
    return stage.shareOfBudget * budgetSeconds >= stage.beamWidth * BEAM_SECONDS_PER_WIDTH;
}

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
    // The shares of the beams that do not run go to the passes that do, the proof's own left alone.
    double shares = 0, running = 0;
    for (const Stage& stage : SCHEDULE) {
        if (stage.proves) continue;
        shares += stage.shareOfBudget;
        if (Runs(stage, settings.budgetSeconds)) running += stage.shareOfBudget;
    }
    for (const Stage& stage : SCHEDULE) {
        if (!Runs(stage, settings.budgetSeconds)) continue;
        double share = stage.proves ? stage.shareOfBudget : stage.shareOfBudget * shares / running;
        stageEnd = std::min(end, std::max(stageEnd, Clock::now()) +
                                     std::chrono::duration_cast<Clock::duration>(budget * share));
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
        pass.beamWidth = stage.beamWidth;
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
