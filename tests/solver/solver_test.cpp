// solver_test.cpp: the solver's verdicts: a won deal with a solution the model accepts, a proven
// loss, a variation that turns a loss into a win, and the budget's limits met without a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "solver/replay.h"
#include "solver/search.h"
#include "solver/solve.h"
#include "tools/solver/seeded_deal.h"

namespace {

constexpr uint16_t WON_SEED = 7;

constexpr int SPADES = 0, HEARTS = 1, DIAMONDS = 2, CLUBS = 3;
constexpr int TEN = 10, JACK = 11, QUEEN = 12, KING = 13;

CardCode Card(int suit, int rank) {
    return static_cast<CardCode>(suit * RANKS_PER_SUIT + rank - 1);
}  // Ace 1

void Fill(CardCode* slots, int capacity, std::initializer_list<CardCode> cards) {
    std::fill(slots, slots + capacity, NO_CARD);
    std::copy(cards.begin(), cards.end(), slots);
}

// Each Queen lies under a King of the next suit, no column is empty, and the spades' and hearts'
// foundations stand at the Nine: the Jacks of spades on the columns and of hearts on the waste's
// top go nowhere, and the Tens they wait for lie deeper in the waste, the stock empty. Lost, unless
// the waste can be dealt again; then the Tens come up first, and a column empties.
TableState LockedTable() {
    TableState t{};
    std::fill(std::begin(t.deckOrder), std::end(t.deckOrder), CardCode{0});
    const int queens[] = {SPADES, HEARTS, DIAMONDS, CLUBS};
    for (int c = 0; c < COLUMN_COUNT; ++c)
        Fill(t.tableau[c], COLUMN_SLOTS, {});
    for (int c = 0; c < 8; ++c) {
        int suit = queens[c / 2];
        Fill(t.tableau[c], COLUMN_SLOTS, {Card(suit, QUEEN), Card((suit + 1) % 4, KING)});
    }
    Fill(t.tableau[8], COLUMN_SLOTS, {Card(SPADES, TEN), Card(SPADES, JACK)});
    Fill(t.tableau[9], COLUMN_SLOTS, {Card(SPADES, JACK)});
    Fill(t.stock, PILE_SLOTS, {});
    Fill(t.waste, PILE_SLOTS,
         {Card(SPADES, TEN), Card(HEARTS, TEN), Card(HEARTS, JACK), Card(HEARTS, TEN),
          Card(HEARTS, JACK)});
    for (int f = 0; f < FOUNDATION_COUNT; ++f) {
        int suit = f / 2;
        t.foundationTop[f] = Card(suit, suit == SPADES || suit == HEARTS ? 9 : JACK);
    }
    t.redealUsed = 0;
    return t;
}

// The same blocked Queens and Kings, the other suits at the Jack, the spades at the Eight and the
// Six. The Nine of spades on a King may go home, but only the Eight of spades laid on it uncovers
// the Seven: sent home at once, it leaves the Eight nowhere to go.
TableState NineNeededOnTheTableau() {
    TableState t = LockedTable();
    const int queens[] = {SPADES, HEARTS, DIAMONDS, CLUBS};
    for (int c = 0; c < 8; ++c) {
        int suit = queens[c / 2];
        Fill(t.tableau[c], COLUMN_SLOTS, {Card(suit, QUEEN), Card((suit + 1) % 4, KING)});
    }
    Fill(t.tableau[7], COLUMN_SLOTS, {Card(CLUBS, QUEEN), Card(SPADES, KING), Card(SPADES, 9)});
    Fill(t.tableau[8], COLUMN_SLOTS, {Card(SPADES, 7), Card(SPADES, 8)});
    Fill(t.tableau[9], COLUMN_SLOTS, {Card(SPADES, JACK), Card(SPADES, JACK)});
    Fill(t.waste, PILE_SLOTS, {Card(SPADES, TEN), Card(SPADES, TEN), Card(SPADES, 9)});
    for (int f = 0; f < FOUNDATION_COUNT; ++f)
        t.foundationTop[f] = Card(f / 2, JACK);
    t.foundationTop[0] = Card(SPADES, 8);
    t.foundationTop[1] = Card(SPADES, 6);
    return t;
}

// A pass that sends any card home as soon as it can goes without the win a slower one finds, so
// its running out of moves proves nothing; the portfolio still wins the table.
TEST(Solver, APassSendingEveryCardHomeAtOnceMissesAWinThatTheSolverFinds) {
    TableState table = NineNeededOnTheTableau();
    ASSERT_TRUE(HoldsEveryCardOnce(table));
    solver::PassSettings pass;
    pass.deadline = solver::Clock::now() + std::chrono::seconds(10);
    pass.memoryBytes = solver::DEFAULT_MEMORY_BYTES;
    pass.wasteCap = 0;
    EXPECT_EQ(solver::SearchPass(table, pass).outcome, solver::PassOutcome::Won);
    pass.anyHomeFirst = true;
    EXPECT_EQ(solver::SearchPass(table, pass).outcome, solver::PassOutcome::Exhausted);
    solver::SolveReport report = solver::Solve(table, {});
    ASSERT_EQ(report.verdict, solver::Verdict::Won);
    std::string error;
    EXPECT_TRUE(solver::ReplayWins(table, 0, report.moves, &error)) << error;
}

// The proving search keeps whole positions: with its hash narrowed so that most positions share
// theirs with others, it still finds each win and proves each loss. A table of keys alone, narrowed
// alike, takes distinct positions for one and calls a won table lost.
TEST(Solver, VerdictsStayRightWhenThePositionsHashesCollide) {
    TableState locked = LockedTable(), nine = NineNeededOnTheTableau();
    const struct {
        const char* name;
        TableState table;
        VariationFlags variations;
        uint64_t hashMask;
        solver::PassOutcome outcome;
    } cases[] = {
        {"locked table", locked, 0, 0, solver::PassOutcome::Exhausted},
        {"locked table, one redeal", locked, VAR_REUSE_ONCE, 0, solver::PassOutcome::Won},
        {"a Nine needed on the tableau", nine, 0, 0, solver::PassOutcome::Won},
        {"game 1005", solver::DealSeed(1005), 0, 0xFFF, solver::PassOutcome::Exhausted},
        {"game 1115", solver::DealSeed(1115), 0, 0xF, solver::PassOutcome::Won},
    };
    for (const auto& c : cases) {
        solver::PassSettings pass;
        pass.variations = c.variations;
        pass.deadline = solver::Clock::now() + std::chrono::seconds(60);
        pass.memoryBytes = solver::DEFAULT_MEMORY_BYTES;
        pass.order = solver::MoveOrder::Fixed;
        pass.twosHome = true;
        pass.exact = true;
        solver::PassReport whole = solver::SearchPass(c.table, pass);
        pass.hashMask = c.hashMask;
        solver::PassReport narrowed = solver::SearchPass(c.table, pass);
        EXPECT_EQ(whole.outcome, c.outcome) << c.name;
        EXPECT_EQ(narrowed.outcome, c.outcome) << c.name;
        EXPECT_EQ(narrowed.positions, whole.positions) << c.name;
        std::string error;
        if (c.outcome == solver::PassOutcome::Won) {
            EXPECT_TRUE(solver::ReplayWins(c.table, c.variations, narrowed.moves, &error))
                << c.name << ": " << error;
        }
    }
    solver::PassSettings keys;
    keys.deadline = solver::Clock::now() + std::chrono::seconds(60);
    keys.memoryBytes = solver::DEFAULT_MEMORY_BYTES;
    keys.hashMask = 0;
    EXPECT_EQ(solver::SearchPass(nine, keys).outcome, solver::PassOutcome::Exhausted);

    solver::SolveSettings narrowed;
    narrowed.hashMask = 0xFFF;
    EXPECT_EQ(solver::Solve(solver::DealSeed(1005), narrowed).verdict, solver::Verdict::Lost);
    narrowed.hashMask = 0;
    EXPECT_EQ(solver::Solve(locked, narrowed).verdict, solver::Verdict::Lost);
    EXPECT_EQ(solver::Solve(nine, narrowed).verdict, solver::Verdict::Won);
}

// Ten columns and the waste with four moves each, eight foundations with three, and the stock.
TEST(Solver, APositionsMovesPastTheirBoundEndTheProgramInsteadOfBeingDropped) {
    EXPECT_EQ(solver::MAX_MOVES, 69);
    solver::CheckMoveCount(solver::MAX_MOVES);
    EXPECT_DEATH(solver::CheckMoveCount(solver::MAX_MOVES + 1), "more than 69 moves");
}

TEST(Solver, AWonDealComesWithMovesTheModelPlaysToTheEndAndNoPrefixOfThemWins) {
    TableState dealt = solver::DealSeed(WON_SEED);
    solver::SolveReport report = solver::Solve(dealt, {});
    ASSERT_EQ(report.verdict, solver::Verdict::Won);
    std::string error;
    EXPECT_TRUE(solver::ReplayWins(dealt, 0, report.moves, &error)) << error;
    std::vector<solver::Move> shortened(report.moves.begin(), report.moves.end() - 1);
    EXPECT_FALSE(solver::ReplayWins(dealt, 0, shortened, &error));
    EXPECT_EQ(error, "the moves end with cards still out");
    // The replay leaves the game's own table as it found it.
    EXPECT_EQ(std::memcmp(&tableState, &dealt, sizeof dealt), 0);
}

TEST(Solver, TheReplayRefusesAMoveTheRulesForbid) {
    TableState dealt = solver::DealSeed(WON_SEED);
    std::string error;
    // Nothing lies on a foundation at the deal, and the waste is empty.
    EXPECT_FALSE(solver::ReplayWins(dealt, VAR_FROM_FOUNDATION, {{FIRST_FOUNDATION, 0}}, &error));
    EXPECT_EQ(error, "move 1 (foundation 1 \u2192 column 1) is refused by the rules");
    EXPECT_FALSE(solver::ReplayWins(dealt, 0, {{PILE_WASTE, 3}}, &error));
}

TEST(Solver, ALockedTableIsProvenLostUnderThePlainRulesAndWonWithOneRedeal) {
    TableState locked = LockedTable();
    ASSERT_TRUE(HoldsEveryCardOnce(locked));
    solver::SolveReport plain = solver::Solve(locked, {});
    EXPECT_EQ(plain.verdict, solver::Verdict::Lost);

    solver::SolveSettings redeal;
    redeal.variations = VAR_REUSE_ONCE;
    solver::SolveReport won = solver::Solve(locked, redeal);
    ASSERT_EQ(won.verdict, solver::Verdict::Won);
    EXPECT_NE(std::find(won.moves.begin(), won.moves.end(), solver::Move{PILE_STOCK, PILE_WASTE}),
              won.moves.end());
    std::string error;
    EXPECT_TRUE(solver::ReplayWins(locked, VAR_REUSE_ONCE, won.moves, &error)) << error;
    // The same moves break the plain rules at the redeal.
    EXPECT_FALSE(solver::ReplayWins(locked, 0, won.moves, &error));

    locked.redealUsed = 1;
    EXPECT_EQ(solver::Solve(locked, redeal).verdict, solver::Verdict::Lost);
}

// A won deal stays won when cards may come back from the foundations, and the moves, taking-back
// ones included, replay under that variation.
TEST(Solver, AWonDealIsWonWithCardsBackFromTheFoundations) {
    TableState dealt = solver::DealSeed(WON_SEED);
    solver::SolveSettings settings;
    settings.variations = VAR_FROM_FOUNDATION;
    solver::SolveReport report = solver::Solve(dealt, settings);
    ASSERT_EQ(report.verdict, solver::Verdict::Won);
    std::string error;
    EXPECT_TRUE(solver::ReplayWins(dealt, VAR_FROM_FOUNDATION, report.moves, &error)) << error;
}

// The best-first search wins game 188, which every depth-first pass of the solver leaves undecided
// at 10 s, and the line it rebuilds from the parents it kept replays to the win. Game 0, which it
// cannot win, ends it out of memory within a small allowance.
TEST(Solver, TheBestFirstPassWinsWithALineThatReplaysAndKeepsWithinItsAllowance) {
    const solver::ScoreWeights weights = {6, 16, 3, 3, 1, 3, 8, 8, 2};
    solver::PassSettings pass;
    pass.bestFirst = &weights;
    pass.twosHome = true;
    pass.deadline = solver::Clock::now() + std::chrono::seconds(20);
    pass.memoryBytes = solver::DEFAULT_MEMORY_BYTES;
    TableState won = solver::DealSeed(188);
    solver::PassReport report = solver::SearchPass(won, pass);
    ASSERT_EQ(report.outcome, solver::PassOutcome::Won);
    std::string error;
    EXPECT_TRUE(solver::ReplayWins(won, 0, report.moves, &error)) << error;

    pass.memoryBytes = size_t{16} << 20;
    solver::PassReport unwon = solver::SearchPass(solver::DealSeed(0), pass);
    EXPECT_EQ(unwon.outcome, solver::PassOutcome::OutOfMemory);
    EXPECT_LE(unwon.peakBytes, pass.memoryBytes);
    EXPECT_GT(unwon.peakBytes, pass.memoryBytes / 2);
}

// A beam a thousand wide wins game 198, which the depth-first and best-first passes leave
// undecided, with a line that replays; a second run, given more time, finds the same line, so that
// a win recorded at one budget is found again at a larger one.
TEST(Solver, ABeamWinsWithALineThatReplaysAndIsTheSameGivenMoreTime) {
    const solver::ScoreWeights weights = {6, 16, 3, 3, 1, 3, 8, 8, 2};
    solver::PassSettings pass;
    pass.bestFirst = &weights;
    pass.beamWidth = 1000;
    pass.twosHome = true;
    pass.memoryBytes = solver::DEFAULT_MEMORY_BYTES;
    TableState dealt = solver::DealSeed(198);
    pass.deadline = solver::Clock::now() + std::chrono::seconds(20);
    solver::PassReport first = solver::SearchPass(dealt, pass);
    ASSERT_EQ(first.outcome, solver::PassOutcome::Won);
    std::string error;
    EXPECT_TRUE(solver::ReplayWins(dealt, 0, first.moves, &error)) << error;
    pass.deadline = solver::Clock::now() + std::chrono::seconds(60);
    solver::PassReport again = solver::SearchPass(dealt, pass);
    EXPECT_TRUE(again.moves == first.moves);
}

TEST(Solver, AMemoryAllowanceTooSmallForTheSearchEndsItUndecided) {
    solver::SolveSettings tiny;
    tiny.memoryBytes = 64 * 1024;
    tiny.budgetSeconds = 30;
    solver::SolveReport report = solver::Solve(solver::DealSeed(0), tiny);
    EXPECT_EQ(report.verdict, solver::Verdict::Unknown);
    EXPECT_TRUE(report.outOfMemory);
    EXPECT_LE(report.peakBytes, tiny.memoryBytes);
}

// The caller's poll stops the search at once, whatever budget is left, and no later pass of the
// portfolio asks again; a poll that lets it go on changes nothing of the verdict.
TEST(Solver, APollAnsweringStopEndsTheSearchUndecidedAndIsNotAskedAgain) {
    solver::SolveSettings settings;
    settings.budgetSeconds = 30;
    int asked = 0;
    settings.keepGoing = [&asked] { return ++asked < 3; };
    solver::SolveReport report = solver::Solve(solver::DealSeed(0), settings);
    EXPECT_EQ(report.verdict, solver::Verdict::Unknown);
    EXPECT_TRUE(report.stopped);
    EXPECT_EQ(asked, 3);
    EXPECT_LT(report.positions, 100000u);

    settings.keepGoing = [] { return true; };
    solver::SolveReport won = solver::Solve(solver::DealSeed(WON_SEED), settings);
    EXPECT_EQ(won.verdict, solver::Verdict::Won);
    EXPECT_FALSE(won.stopped);
}

// Deals whose searches run many thousands of moves deep: the stack is the search's own, not the
// call stack, so these end with a verdict, whatever it is.
TEST(Solver, DeepSearchesEndWithAVerdict) {
    solver::SolveSettings settings;
    settings.budgetSeconds = 2;
    for (uint16_t seed : {166, 178}) {
        solver::SolveReport report = solver::Solve(solver::DealSeed(seed), settings);
        EXPECT_GT(report.positions, 0u) << "game " << seed;
        if (report.verdict == solver::Verdict::Won) {
            std::string error;
            EXPECT_TRUE(solver::ReplayWins(solver::DealSeed(seed), 0, report.moves, &error))
                << error;
        }
    }
}

TEST(Solver, MovesAreNamedAsThePlayerSeesThePiles) {
    const struct {
        solver::Move move;
        const char* text;
    } cases[] = {
        {{PILE_STOCK, PILE_WASTE}, "stock"},
        {{PILE_WASTE, 2}, "waste \u2192 column 3"},
        {{6, FIRST_FOUNDATION + 3}, "column 7 \u2192 foundation"},
        {{0, 9}, "column 1 \u2192 column 10"},
        {{FIRST_FOUNDATION + 1, 4}, "foundation 2 \u2192 column 5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(solver::MoveText(c.move), c.text);
}

}  // namespace
