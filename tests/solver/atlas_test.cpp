// atlas_test.cpp: data/atlas.txt holds one "SEED STATUS BUDGET" line per seed in ascending order,
// and a random sample of its won deals, different each run (MORVAINE_ATLAS_PICK=N replays the
// pick N), is solved again and replayed.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "solver/replay.h"
#include "solver/solve.h"
#include "tools/solver/seeded_deal.h"

namespace {

struct Entry {
    int seed;
    std::string status;
    double budget;
};

class Atlas : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ifstream in(ATLAS_FILE, std::ios::binary);
        if (!in) GTEST_SKIP() << "no atlas at " << ATLAS_FILE;
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    std::string text;
};

TEST_F(Atlas, HoldsOneLinePerSeedInAscendingOrderAndNothingElse) {
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    std::regex line("(0|[1-9][0-9]{0,4}) (won|lost|unknown) ((0|[1-9][0-9]*)(\\.[0-9]+)?)");
    std::istringstream in(text);
    int previous = -1, lines = 0;
    for (std::string l; std::getline(in, l); ++lines) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(l, m, line)) << "line " << lines + 1 << ": \"" << l << "\"";
        int seed = std::stoi(m[1]);
        ASSERT_LE(seed, 65535) << l;
        ASSERT_GT(seed, previous) << "line " << lines + 1 << " is out of order: " << l;
        previous = seed;
    }
    EXPECT_GT(lines, 0);
}

TEST_F(Atlas, ASampleOfItsWonDealsIsWonAgainAndReplayed) {
    std::vector<Entry> won;
    std::istringstream in(text);
    for (Entry e; in >> e.seed >> e.status >> e.budget;)
        if (e.status == "won") won.push_back(e);
    ASSERT_FALSE(won.empty());
    // A random pick each run, or the one MORVAINE_ATLAS_PICK gives, to replay a pick that failed.
    unsigned pick = std::random_device()();
    if (const char* given = std::getenv("MORVAINE_ATLAS_PICK")) {
        const char* end = given + std::strlen(given);
        auto [last, error] = std::from_chars(given, end, pick);
        ASSERT_TRUE(error == std::errc() && last == end && last != given)
            << "MORVAINE_ATLAS_PICK=" << given << " is not a number from 0 to " << UINT_MAX;
    }
    std::mt19937 random(pick);
    std::shuffle(won.begin(), won.end(), random);
    won.resize(std::min<size_t>(won.size(), ATLAS_SAMPLE));
    std::string seeds;
    for (const Entry& e : won)
        seeds += " " + std::to_string(e.seed);
    std::printf("atlas sample (pick %u; MORVAINE_ATLAS_PICK=%u replays it):%s\n", pick, pick,
                seeds.c_str());
    for (const Entry& e : won) {
        TableState dealt = solver::DealSeed(static_cast<uint16_t>(e.seed));
        solver::SolveSettings settings;
        // The budget is processor time, so a busy machine does not shorten the search; every stage
        // of it gets ten times the time it had when the deal was recorded won (thirty under the
        // sanitizers), room for a slower processor.
        settings.budgetSeconds = ATLAS_BUDGET_FACTOR * e.budget;
        solver::SolveReport report = solver::Solve(dealt, settings);
        ASSERT_EQ(report.verdict, solver::Verdict::Won) << "game " << e.seed;
        std::string error;
        EXPECT_TRUE(solver::ReplayWins(dealt, 0, report.moves, &error))
            << "game " << e.seed << ": " << error;
    }
}

}  // namespace
