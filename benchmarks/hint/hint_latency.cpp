// hint_latency.cpp: what a hint costs from positions a player meets. For won deals of the atlas it
// takes every 10th table along the solver's own winning line and along a line of random legal
// moves from the deal, searches from each as a hint does (2 s of processor time, 256 MiB), and
// prints one line per table: "KIND SEED INDEX SECONDS VERDICT PEAK_MIB".
//   hint_latency ATLAS FIRST COUNT   (the won deals of the atlas numbered FIRST to FIRST+COUNT-1)
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/rules.h"
#include "solver/solve.h"
#include "tools/solver/seeded_deal.h"

namespace {

constexpr int EVERY = 10;
constexpr int RANDOM_MOVES = 120;
constexpr double HINT_SECONDS = 2;
constexpr size_t HINT_MEMORY = size_t{256} << 20;
constexpr double LINE_SECONDS = 20;

struct Move {
    PileId source, target;
};

// Every move the rules allow from the table: the stock click, and each top card to each pile
// that takes it.
std::vector<Move> LegalMoves() {
    std::vector<Move> moves;
    if (PileCount(PILE_STOCK) > 0 || RedealAvailable()) moves.push_back({PILE_STOCK, PILE_WASTE});
    std::vector<PileId> sources = {PILE_WASTE};
    for (PileId c = 0; c < COLUMN_COUNT; ++c)
        sources.push_back(c);
    if (variationFlags & VAR_FROM_FOUNDATION)
        for (int f = 0; f < FOUNDATION_COUNT; ++f)
            sources.push_back(static_cast<PileId>(FIRST_FOUNDATION + f));
    for (PileId source : sources) {
        CardCode card = TakeCard(source);
        if (card == NO_CARD) continue;
        for (PileId target = 0; target < FIRST_FOUNDATION + FOUNDATION_COUNT; ++target)
            if (target != source && CanPlace(card, target)) moves.push_back({source, target});
        DropCard(card, source, NO_PILE);
    }
    return moves;
}

void Play(Move m) {
    if (m.source == PILE_STOCK) {
        TurnStock();
        return;
    }
    DropCard(TakeCard(m.source), m.source, m.target);
}

void Measure(const char* kind, uint16_t seed, int index, const TableState& position) {
    solver::SolveSettings settings;
    settings.budgetSeconds = HINT_SECONDS;
    settings.memoryBytes = HINT_MEMORY;
    solver::SolveReport r = solver::Solve(position, settings);
    std::printf("%s %u %d %.4f %s %.1f\n", kind, seed, index, r.seconds,
                solver::VerdictName(r.verdict), r.peakBytes / 1048576.0);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: hint_latency ATLAS FIRST COUNT\n");
        return 2;
    }
    std::ifstream atlas(argv[1]);
    std::vector<uint16_t> won;
    for (std::string line; std::getline(atlas, line);) {
        std::istringstream words(line);
        unsigned seed;
        std::string status;
        if (words >> seed >> status && status == "won") won.push_back(static_cast<uint16_t>(seed));
    }
    size_t first = std::stoul(argv[2]), count = std::stoul(argv[3]);
    variationFlags = 0;
    for (size_t i = first; i < first + count && i < won.size(); ++i) {
        uint16_t seed = won[i];
        TableState dealt = solver::DealSeed(seed);
        solver::SolveSettings settings;
        settings.budgetSeconds = LINE_SECONDS;
        solver::SolveReport line = solver::Solve(dealt, settings);
        if (line.verdict == solver::Verdict::Won) {
            tableState = dealt;
            for (size_t m = 0; m < line.moves.size(); ++m) {
                if (m % EVERY == 0) Measure("line", seed, static_cast<int>(m), tableState);
                Play({line.moves[m].source, line.moves[m].target});
            }
        }
        std::mt19937 random(seed);
        tableState = dealt;
        for (int m = 0; m < RANDOM_MOVES; ++m) {
            std::vector<Move> moves = LegalMoves();
            if (moves.empty()) break;
            if (m % EVERY == 0) {
                TableState here = tableState;
                Measure("random", seed, m, here);
                tableState = here;
            }
            Play(moves[random() % moves.size()]);
        }
    }
    return 0;
}
