// runner_game_number_test.cpp: game numbers on the command line: --game N deals the same table
// whatever the clock, the New after it takes the clock again; --winnable deals the first won game
// at or after the clock's; bad options end the runner at once.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/deal.h"
#include "model/game_number.h"
#include "model/table.h"
#include "resources/won_games.h"
#include "tests/e2e/e2e_support.h"

namespace {

constexpr int SAVE_OK = 101;
constexpr size_t DECK_FIRST = 2;

// Dismisses the notice, shoots the deal and saves it (the saved game holds the deck order).
const char* const DEAL_SCRIPT =
    "key Return\n"
    "shot deal.png\n"
    "menu Game/Save\n"
    "button 101\n"
    "key Return\n";

struct Dealt {
    e2e::Run run;
    e2e::Picture deal;
    std::string deck;  // the deck order as the saved game holds it
};

Dealt DealWith(std::vector<std::string> args) {
    Dealt d;
    d.run = e2e::RunScript(DEAL_SCRIPT, args);
    EXPECT_EQ(d.run.exitCode, 0) << d.run.stderrText;
    EXPECT_TRUE(e2e::ReadPng(d.run.folder + "/deal.png", &d.deal));
    std::string saved = e2e::ReadFile(d.run.folder + "/morvsave.000");
    if (saved.size() >= DECK_FIRST + DECK_SIZE) d.deck = saved.substr(DECK_FIRST, DECK_SIZE);
    e2e::RemoveFolder(d.run.folder);
    return d;
}

bool SamePicture(const e2e::Picture& a, const e2e::Picture& b) {
    return a.width > 0 && a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// The game whose shuffle gives `deck`, found by shuffling every game; -1 for none.
int GameOfDeck(const std::string& deck) {
    for (uint32_t game = 0; game < GAME_COUNT; ++game) {
        DealGameNext(static_cast<uint16_t>(game));
        DealGame(true);
        if (std::memcmp(tableState.deckOrder, deck.data(), DECK_SIZE) == 0)
            return static_cast<int>(game);
    }
    return -1;
}

TEST(GameNumbers, TheSameGameIsDealtWhateverTheClock) {
    Dealt first = DealWith({"--game", "1234", "--clock", "5"});
    Dealt second = DealWith({"--game", "1234", "--clock", "3000000000"});
    Dealt plain = DealWith({"--clock", "5"});
    EXPECT_TRUE(SamePicture(first.deal, second.deal)) << "--game 1234 dealt two tables";
    EXPECT_FALSE(SamePicture(first.deal, plain.deal)) << "--game changed nothing";
    ASSERT_EQ(first.deck.size(), static_cast<size_t>(DECK_SIZE));
    EXPECT_EQ(GameOfDeck(first.deck), 1234);
    DealFromClock();
}

TEST(GameNumbers, TheNewAfterTheChosenGameTakesTheClock) {
    const std::string script = "key Return\nmenu Game/New\nshot new.png\n";
    e2e::Run chosen = e2e::RunScript(script, {"--game", "1234", "--clock", "5"});
    e2e::Run plain = e2e::RunScript(script, {"--clock", "5"});
    ASSERT_EQ(chosen.exitCode, 0) << chosen.stderrText;
    ASSERT_EQ(plain.exitCode, 0) << plain.stderrText;
    e2e::Picture a, b;
    ASSERT_TRUE(e2e::ReadPng(chosen.folder + "/new.png", &a));
    ASSERT_TRUE(e2e::ReadPng(plain.folder + "/new.png", &b));
    EXPECT_TRUE(SamePicture(a, b));
    e2e::RemoveFolder(chosen.folder);
    e2e::RemoveFolder(plain.folder);
}

// With the atlas this build embeds: the game dealt is the first won one at or after the clock's,
// and two runs in the same second deal the same; without any won game, the runner says so.
TEST(GameNumbers, WinnableDealsTheFirstWonGameFromTheClocks) {
    if (WON_GAME_COUNT == 0) {
        e2e::Run run = e2e::RunScript(DEAL_SCRIPT, {"--winnable", "--clock", "5"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.stderrText.find("knows no winnable game"), std::string::npos)
            << run.stderrText;
        EXPECT_FALSE(e2e::FileExists(run.folder + "/deal.png")) << "the program started";
        e2e::RemoveFolder(run.folder);
        GTEST_SKIP() << "this build embeds no won game (data/atlas.txt absent or without one)";
    }
    for (const char* clock : {"5", "1700000000", "4294967290"}) {
        Dealt plain = DealWith({"--clock", clock});
        Dealt winnable = DealWith({"--winnable", "--clock", clock});
        Dealt again = DealWith({"--winnable", "--clock", clock});
        int clockGame = GameOfDeck(plain.deck);
        ASSERT_GE(clockGame, 0) << clock;
        uint16_t expected = 0;
        ASSERT_TRUE(FirstWonGameFrom(WON_GAMES, static_cast<uint16_t>(clockGame), &expected));
        EXPECT_EQ(GameOfDeck(winnable.deck), expected)
            << "clock " << clock << ", clock's game " << clockGame;
        EXPECT_TRUE(SamePicture(winnable.deal, again.deal)) << clock;
    }
    DealFromClock();
}

TEST(GameNumbers, BadProgramOptionsEndTheRunnerBeforeTheProgram) {
    for (std::vector<std::string> args :
         {std::vector<std::string>{"--game", "65536"}, std::vector<std::string>{"--game", "-1"},
          std::vector<std::string>{"--game"}}) {
        e2e::Run run = e2e::RunScript("key Return\nshot deal.png\n", args);
        EXPECT_EQ(run.exitCode, 2) << args[0];
        EXPECT_NE(run.stderrText.find("--game"), std::string::npos) << run.stderrText;
        EXPECT_FALSE(e2e::FileExists(run.folder + "/deal.png"));
        e2e::RemoveFolder(run.folder);
    }
}

}  // namespace
