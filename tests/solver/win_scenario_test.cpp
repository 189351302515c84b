// win_scenario_test.cpp: the won-game scenario, played back through the hit tests and the model
// from the deal its clock gives, makes the solver's moves one for one and ends with every card
// home.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "model/rules.h"
#include "tests/solver/script_replay.h"
#include "tools/solver/scenario_writer.h"
#include "solver/replay.h"
#include "solver/solve.h"
#include "tools/solver/seeded_deal.h"

namespace {

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The script's commands without comments and blank lines.
std::vector<std::string> Commands(const std::vector<std::string>& lines) {
    std::vector<std::string> commands;
    for (const std::string& line : lines) {
        std::string command = line.substr(0, line.find('#'));
        while (!command.empty() && command.back() == ' ')
            command.pop_back();
        if (!command.empty()) commands.push_back(command);
    }
    return commands;
}

// The value of `option` on the runner's command line, or "" when it is not given.
std::string OptionValue(const std::string& args, const std::string& option) {
    std::istringstream in(args);
    for (std::string word; in >> word;) {
        if (word == option && in >> word) return word;
    }
    return "";
}

class WinScenario : public ::testing::Test {
  protected:
    void SetUp() override {
        script = ReadLines(SCENARIO_DIR "/win.script");
        std::vector<std::string> args = ReadLines(SCENARIO_DIR "/win.args");
        ASSERT_FALSE(script.empty());
        ASSERT_EQ(args.size(), 1u);
        runnerArgs = args[0];
        seed = solver::SeedForClock(
            static_cast<uint32_t>(std::stoul(OptionValue(runnerArgs, "--clock"))));
    }

    std::vector<std::string> script;
    std::string runnerArgs;
    uint16_t seed = 0;
};

TEST_F(WinScenario, RunsOnTheLargeCardsAndStartsByDismissingTheNoticeAndTheSplash) {
    EXPECT_EQ(OptionValue(runnerArgs, "--screen"), solver::SCENARIO_SCREEN);
    std::vector<std::string> commands = Commands(script);
    ASSERT_GE(commands.size(), 3u);
    EXPECT_EQ(commands[0], "button 100");
    EXPECT_EQ(commands[1], "wait 3000");
    EXPECT_EQ(commands.back(), "dump win.json");
    std::vector<std::string> expect = ReadLines(SCENARIO_DIR "/win.expect");
    ASSERT_EQ(expect.size(), 1u);
    EXPECT_NE(expect[0].find("\"text\": \"YOU WIN !   Score: 144 \""), std::string::npos)
        << expect[0];
    EXPECT_NE(expect[0].find("\"dump\": \"win.json\""), std::string::npos) << expect[0];
}

TEST_F(WinScenario, EveryPointHitsThePileItMeansAndTheGameEndsWon) {
    TableState dealt = solver::DealSeed(seed);
    tableState = dealt;
    variationFlags = 0;
    Replay replay = ReplayScript(script);
    ASSERT_EQ(replay.error, "");
    std::vector<solver::Move> moves;
    for (const ReplayedMove& m : replay.moves)
        moves.push_back({m.source, m.target});
    std::string error;
    EXPECT_TRUE(solver::ReplayWins(dealt, 0, moves, &error)) << error;
    for (CardCode top : tableState.foundationTop)
        EXPECT_EQ(CardRank(top), RANK_KING) << int(top);
    EXPECT_EQ(PileCount(PILE_STOCK), 0);
    // One pass through all 64 stock cards and all 104 cards home, from a score of 0.
    EXPECT_EQ(replay.score, 144);
}

// The solver's own win of the same deal, written as a script, replays move for move.
TEST_F(WinScenario, TheSolversWinOfTheDealWritesAScriptThatPlaysItMoveForMove) {
    TableState dealt = solver::DealSeed(seed);
    solver::SolveReport report = solver::Solve(dealt, {});
    ASSERT_EQ(report.verdict, solver::Verdict::Won);
    solver::Scenario scenario;
    std::string error;
    ASSERT_TRUE(solver::WriteScenario(dealt, seed, report.moves, "win.json", &scenario, &error))
        << error;
    tableState = dealt;
    variationFlags = 0;
    Replay replay = ReplayScript(scenario.lines);
    ASSERT_EQ(replay.error, "");
    ASSERT_EQ(replay.moves.size(), report.moves.size());
    for (size_t i = 0; i < replay.moves.size(); ++i) {
        EXPECT_EQ(replay.moves[i].source, report.moves[i].source) << "move " << i + 1;
        EXPECT_EQ(replay.moves[i].target, report.moves[i].target) << "move " << i + 1;
    }
    EXPECT_EQ(replay.score, 144);
}

}  // namespace
