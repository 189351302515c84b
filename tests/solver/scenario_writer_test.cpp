// scenario_writer_test.cpp: the writer's scripts, played back through the hit tests, make exactly
// the moves asked for, scrolling to long columns and clicking or dragging as the case needs.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/rules.h"
#include "tests/solver/script_replay.h"
#include "tools/solver/scenario_writer.h"
#include "solver/solve.h"

namespace {

constexpr CardCode ACE_OF_SPADES = 0;
constexpr CardCode JACK_OF_SPADES = 10;
constexpr CardCode QUEEN_OF_SPADES = 11;
constexpr CardCode KING_OF_SPADES = 12;
constexpr CardCode JACK_OF_HEARTS = 23;
constexpr CardCode QUEEN_OF_HEARTS = 24;
constexpr CardCode KING_OF_HEARTS = 25;
constexpr CardCode KING_OF_DIAMONDS = 38;
constexpr CardCode KING_OF_CLUBS = 51;

TableState EmptyTable() {
    TableState t;
    std::fill(std::begin(t.deckOrder), std::end(t.deckOrder), CardCode{0});
    for (auto& column : t.tableau)
        std::fill(std::begin(column), std::end(column), NO_CARD);
    std::fill(std::begin(t.stock), std::end(t.stock), NO_CARD);
    std::fill(std::begin(t.waste), std::end(t.waste), NO_CARD);
    const CardCode done[FOUNDATION_COUNT] = {NO_CARD,        KING_OF_SPADES,   KING_OF_HEARTS,
                                             KING_OF_HEARTS, KING_OF_DIAMONDS, KING_OF_DIAMONDS,
                                             KING_OF_CLUBS,  KING_OF_CLUBS};
    std::copy(std::begin(done), std::end(done), t.foundationTop);
    t.redealUsed = 0;
    return t;
}

// The spades of one pack in column 0, King at the bottom and the Ace on top (13 cards, longer than
// the window shows); the King of hearts alone in column 1; the Queen of hearts on the waste, wanted
// on the Jack of hearts first.
TableState LongColumnTable() {
    TableState t = EmptyTable();
    for (int k = 0; k <= RANK_KING; ++k)
        t.tableau[0][k] = static_cast<CardCode>(KING_OF_SPADES - k);
    t.tableau[1][0] = KING_OF_HEARTS;
    t.waste[0] = QUEEN_OF_HEARTS;
    t.foundationTop[2] = JACK_OF_HEARTS;
    EXPECT_TRUE(HoldsEveryCardOnce(t));
    return t;
}

bool AllKingsHome() {
    return std::all_of(std::begin(tableState.foundationTop), std::end(tableState.foundationTop),
                       [](CardCode top) { return top != NO_CARD && CardRank(top) == RANK_KING; });
}

int Count(const std::vector<std::string>& lines, const std::string& command) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), command));
}

// Writes the moves from `start`, then replays the script from `start` and expects the same moves.
Replay WriteAndReplay(const TableState& start, const std::vector<solver::Move>& moves,
                      solver::Scenario* scenario) {
    std::string error;
    EXPECT_TRUE(solver::WriteScenario(start, 1, moves, "out.json", scenario, &error)) << error;
    tableState = start;
    variationFlags = 0;
    Replay replay = ReplayScript(scenario->lines);
    EXPECT_EQ(replay.error, "");
    EXPECT_EQ(replay.moves.size(), moves.size());
    for (size_t i = 0; i < std::min(replay.moves.size(), moves.size()); ++i) {
        EXPECT_EQ(replay.moves[i].source, moves[i].source) << "move " << i + 1;
        EXPECT_EQ(replay.moves[i].target, moves[i].target) << "move " << i + 1;
    }
    EXPECT_TRUE(AllKingsHome());
    EXPECT_EQ(replay.dumpFile, "out.json");
    return replay;
}

TEST(ScenarioWriter, ScrollsToLongColumnsAndBackAndPressesTheWasteBesideAScrolledCard) {
    TableState start = LongColumnTable();
    solver::SolveReport report = solver::Solve(start, {});
    ASSERT_EQ(report.verdict, solver::Verdict::Won);
    // The Ace lies below the status bar until the tableau is scrolled; by the time the King of
    // hearts goes home its column's only card is scrolled up under the second row, over the waste's
    // place.
    solver::Scenario scenario;
    Replay replay = WriteAndReplay(start, report.moves, &scenario);
    EXPECT_GT(Count(scenario.lines, "scroll down"), 0);
    EXPECT_GT(Count(scenario.lines, "scroll up"), 0);
    EXPECT_EQ(replay.scrollsDown + replay.scrollsUp, scenario.scrolls);
    EXPECT_EQ(replay.score, 2 * static_cast<int>(report.moves.size()));
}

TEST(ScenarioWriter, DragsWhereAClickWouldChooseAnotherPile) {
    // A click would send the Queen of spades home onto the Jack; the move asks for the empty
    // column.
    TableState start = EmptyTable();
    start.foundationTop[0] = JACK_OF_SPADES;
    start.tableau[0][0] = KING_OF_SPADES;
    start.tableau[1][0] = QUEEN_OF_SPADES;
    ASSERT_TRUE(HoldsEveryCardOnce(start));
    const std::vector<solver::Move> moves = {{1, 3}, {3, 10}, {0, 10}};
    solver::Scenario scenario;
    WriteAndReplay(start, moves, &scenario);
    auto isDrag = [](const std::string& line) { return line.rfind("drag ", 0) == 0; };
    auto isClick = [](const std::string& line) { return line.rfind("click ", 0) == 0; };
    EXPECT_EQ(std::count_if(scenario.lines.begin(), scenario.lines.end(), isDrag), 1);
    EXPECT_EQ(std::count_if(scenario.lines.begin(), scenario.lines.end(), isClick), 2);
}

TEST(ScenarioWriter, RefusesMovesThatDoNotWin) {
    TableState start = EmptyTable();
    start.foundationTop[0] = JACK_OF_SPADES;
    start.tableau[0][0] = KING_OF_SPADES;
    start.tableau[1][0] = QUEEN_OF_SPADES;
    solver::Scenario scenario;
    std::string error;
    EXPECT_FALSE(solver::WriteScenario(start, 1, {{1, 10}}, "out.json", &scenario, &error));
    EXPECT_NE(error.find("King"), std::string::npos) << error;
    EXPECT_FALSE(solver::WriteScenario(start, 1, {{0, 10}}, "out.json", &scenario, &error));
    EXPECT_NE(error.find("refuse"), std::string::npos) << error;
}

TEST(ScenarioWriter, ClockDealsTheSeedThreeSecondsAfterTheStart) {
    for (uint16_t seed : {uint16_t{0}, uint16_t{2}, uint16_t{3}, uint16_t{7}, uint16_t{65535}}) {
        uint32_t clock = solver::ClockForSeed(seed);
        EXPECT_EQ((clock + 3) % 65536, seed);
        EXPECT_EQ(solver::SeedForClock(clock), seed);
    }
}

}  // namespace
