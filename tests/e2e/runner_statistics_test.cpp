// runner_statistics_test.cpp: extras mode's statistics through morvaine-headless: wins and games
// given up counted under their variation setting and kept over a restart of the program, Reset
// after its confirmation, a damaged, huge or hostile file, and two copies counting at once.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "history/statistics_file.h"
#include "resources/resource_ids.h"
#include "tests/e2e/extras_support.h"

namespace {

using e2e::DISMISS_NOTICE;

// Turns a card from the stock: the move that makes a game one to count.
constexpr const char* MOVE = "click 40 160\n";
constexpr const char* OPEN_STATISTICS = "menu Extras/Statistics...\n";

enum Row { PLAYED, WON, WON_WITH_HINTS, GIVEN_UP, WIN_RATE, STREAK, LONGEST, BEST };

// The Statistics dialog's cell (row, variation setting) in a dump taken while it is open.
std::string Cell(const nlohmann::json& dump, Row row, int setting) {
    const nlohmann::json* dialog = e2e::FindWindow(dump, "dialog");
    const nlohmann::json* cell =
        dialog != nullptr ? e2e::FindChild(*dialog, IDC_STATS_CELLS + 10 * row + setting) : nullptr;
    return cell != nullptr ? cell->at("text").get<std::string>() : "<none>";
}

// The text of the message box on top in a dump, "" when there is none.
std::string MessageText(const nlohmann::json& dump) {
    const nlohmann::json* box = e2e::FindWindow(dump, "messagebox");
    if (box == nullptr) return "";
    for (const auto& child : box->at("children"))
        if (child.at("class") == "STATIC") return child.at("text").get<std::string>();
    return "";
}

// Opens the statistics, dumps them, and closes them.
std::string ShowStatistics(const std::string& dumpName) {
    return std::string(OPEN_STATISTICS) + "dump " + dumpName + "\nkey Return\n";
}

// Variations: both boxes as `flags` says, then New.
std::string SetVariations(int flags) {
    std::string script = "menu Game/Variations\n";
    if (flags & 1) script += "button 102\n";
    if (flags & 2) script += "button 106\n";
    return script + "button 103\n";
}

std::string StatisticsText(const std::string& data) {
    return e2e::ReadFile(data + "/statistics");
}

// The record of setting 0 in the statistics file of `data`; played is -1 when it cannot be read.
GameRecord FirstRecord(const std::string& data) {
    std::string text = StatisticsText(data);
    ::Statistics statistics{};
    if (!ParseStatistics(text.data(), static_cast<int>(text.size()), &statistics))
        statistics.bySetting[0].played = static_cast<uint32_t>(-1);
    return statistics.bySetting[0];
}

// A won game, the games given up by New, Restart, Load and Exit under another setting, a New
// without a move that counts nothing, and every figure read back by a program started afresh.
TEST(Statistics, WinsAndGiveUpsAreCountedByVariationAndKept) {
    e2e::KeptFolder folder;
    std::vector<std::string> winArgs = e2e::WinArgs();
    winArgs.insert(winArgs.begin(), {"--extras", "--data-dir", folder / "data"});
    std::filesystem::create_directories(folder / "config");
    e2e::Run won = e2e::RunScriptFile(std::string(MORVAINE_SCENARIOS) + "/win.script", winArgs,
                                      folder.path, folder / "config");
    ASSERT_EQ(won.exitCode, 0) << won.stderrText;
    ASSERT_TRUE(e2e::ReadWinAnnouncement(folder.path).found);

    const std::string script = std::string(DISMISS_NOTICE) + SetVariations(1) + MOVE +
                               "key F2\n"    // given up by New
                               "key F2\n" +  // no move: not counted
                               MOVE +
                               "menu Game/Restart\n" +  // given up by Restart
                               "menu Game/Save\nbutton 101\nkey Return\n" + MOVE +
                               "menu Game/Load\nbutton 101\n" +  // given up by Load
                               MOVE;                             // given up by Exit
    e2e::Run played = e2e::RunExtras(script, {}, folder.path, folder / "config");
    ASSERT_EQ(played.exitCode, 0) << played.stderrText;

    e2e::Run shown = e2e::RunExtras(std::string(DISMISS_NOTICE) + ShowStatistics("s.json"), {},
                                    folder.path, folder / "config");
    ASSERT_EQ(shown.exitCode, 0) << shown.stderrText;
    nlohmann::json dump = e2e::ReadJson(folder / "s.json");
    struct Expected {
        Row row;
        int setting;
        const char* text;
    };
    const Expected expected[] = {
        {PLAYED, 0, "1"},
        {WON, 0, "1"},
        {GIVEN_UP, 0, "0"},
        {WIN_RATE, 0, "100%"},
        {STREAK, 0, "1"},
        {LONGEST, 0, "1"},
        {BEST, 0, "144"},
        {PLAYED, 1, "4"},
        {WON, 1, "0"},
        {GIVEN_UP, 1, "4"},
        {WIN_RATE, 1, "0%"},
        {STREAK, 1, "0"},
        {PLAYED, 2, "0"},
        {WIN_RATE, 2, "-"},
        {BEST, 2, "-"},
        {PLAYED, 3, "0"},
        {WON_WITH_HINTS, 0, "0"},
    };
    for (const Expected& e : expected)
        EXPECT_EQ(Cell(dump, e.row, e.setting), e.text) << e.row << " " << e.setting;
    // The New given up was scored from its New: it has a score, the lower one.
    EXPECT_NE(Cell(dump, BEST, 1), "-");
}

// A game won by following the hints is counted apart: no win of its own, no streak, no best score.
TEST(Statistics, AGameWonWithHintsIsCountedApart) {
    e2e::KeptFolder folder;
    std::string script = DISMISS_NOTICE;
    for (int i = 0; i < 400; ++i)
        script += "key h\nkey space\n";
    script += "dump end.json\n";
    e2e::Run run = e2e::RunExtras(script, {"--screen", "1024x768", "--clock", "4"}, folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_EQ(e2e::StatusText(e2e::ReadJson(folder / "end.json")).rfind("YOU WIN !", 0), 0u);
    GameRecord record = FirstRecord(folder / "data");
    EXPECT_EQ(record.played, 1u);
    EXPECT_EQ(record.wonWithHints, 1u);
    EXPECT_EQ(record.won, 0u);
    EXPECT_EQ(record.currentStreak, 0u);
    EXPECT_FALSE(record.hasBestScore);
}

TEST(Statistics, ResetAsksFirstAndThenEmptiesThem) {
    e2e::KeptFolder folder;
    e2e::Run run =
        e2e::RunExtras(std::string(DISMISS_NOTICE) + MOVE + "key F2\n" + OPEN_STATISTICS +
                           "button 100\ndump asked.json\n"
                           "key Escape\ndump kept.json\n"
                           "button 100\nkey Return\ndump kept2.json\n"
                           "button 100\nbutton 1\ndump reset.json\nkey Return\n",
                       {}, folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    nlohmann::json asked = e2e::ReadJson(folder / "asked.json");
    ASSERT_EQ(asked.at("windows").size(), 3u);
    EXPECT_EQ(asked.at("windows")[2].at("title"), "Reset Statistics");
    EXPECT_EQ(Cell(e2e::ReadJson(folder / "kept.json"), GIVEN_UP, 0), "1");
    EXPECT_EQ(Cell(e2e::ReadJson(folder / "kept2.json"), GIVEN_UP, 0), "1")
        << "Return takes the default button, Cancel";
    EXPECT_EQ(Cell(e2e::ReadJson(folder / "reset.json"), GIVEN_UP, 0), "0");
    EXPECT_EQ(Cell(e2e::ReadJson(folder / "reset.json"), PLAYED, 0), "0");
    // The script's end closed the window with no move made after the Reset.
    EXPECT_EQ(StatisticsText(folder / "data"),
              "Morvaine statistics 1\n0 0 0 0 0 0 0 -\n1 0 0 0 0 0 0 -\n2 0 0 0 0 0 0 -\n"
              "3 0 0 0 0 0 0 -\n");
}

// Whatever lies where the file should be: a message and empty statistics, never a crash or a
// hang; a file that is only damaged is replaced by the next game counted, one that cannot be
// read (too large, no regular file) is left exactly as it is.
TEST(Statistics, ADamagedHugeOrHostileFileGivesEmptyStatisticsAndAMessage) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
        bool replaced;  // the next game counted writes fresh statistics over it
    };
    const Case cases[] = {
        {"garbage", [](const std::string& p) { std::ofstream(p) << "\x01\x02 not statistics"; },
         true},
        {"cut short",
         [](const std::string& p) { std::ofstream(p) << "Morvaine statistics 1\n0 5 2 1 2"; },
         true},
        {"figures that cannot belong together",
         [](const std::string& p) {
             std::ofstream(p) << "Morvaine statistics 1\n0 5 9 0 0 0 0 -\n1 0 0 0 0 0 0 -\n"
                                 "2 0 0 0 0 0 0 -\n3 0 0 0 0 0 0 -\n";
         },
         true},
        {"huge",
         [](const std::string& p) {
             std::ofstream(p) << "Morvaine statistics 1\n" << std::string(200000, '7');
         },
         false},
        {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, false},
        {"a folder", [](const std::string& p) { std::filesystem::create_directories(p); }, false},
    };
    for (const Case& c : cases) {
        e2e::KeptFolder folder;
        std::filesystem::create_directories(folder / "data");
        const std::string path = folder / "data/statistics";
        c.make(path);
        e2e::Run run = e2e::RunExtras(std::string(DISMISS_NOTICE) + OPEN_STATISTICS +
                                          "dump told.json\nkey Return\ndump shown.json\n"
                                          "key Return\n" +
                                          MOVE + "key F2\ndump counted.json\nkey Return\n",
                                      {}, folder.path);
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.stderrText;
        std::string told = MessageText(e2e::ReadJson(folder / "told.json"));
        EXPECT_NE(told.find(path), std::string::npos) << c.name << ": " << told;
        nlohmann::json shown = e2e::ReadJson(folder / "shown.json");
        EXPECT_EQ(Cell(shown, PLAYED, 0), "0") << c.name;
        EXPECT_EQ(Cell(shown, BEST, 0), "-") << c.name;
        // The game given up by F2 meets the same file.
        std::string counted = MessageText(e2e::ReadJson(folder / "counted.json"));
        EXPECT_NE(counted.find(path), std::string::npos) << c.name << ": " << counted;
        if (c.replaced) {
            GameRecord record = FirstRecord(folder / "data");
            EXPECT_EQ(record.played, 1u) << c.name;
            EXPECT_EQ(record.givenUp, 1u) << c.name;
        } else if (std::string(c.name) == "huge") {
            EXPECT_EQ(std::filesystem::file_size(path), 200022u);
        }
    }
}

// Two copies of the program count their games into one file at once: each count reads the file
// as the other left it, so neither loses a game of the other.
TEST(Statistics, TwoCopiesCountingAtOnceLoseNothing) {
    e2e::KeptFolder folder;
    std::filesystem::create_directories(folder / "one");
    std::filesystem::create_directories(folder / "two");
    std::filesystem::create_directories(folder / "config");
    const std::vector<std::string> args = {"--extras", "--data-dir", folder / "data"};
    e2e::InteractiveRun one(folder / "one", folder / "config", args);
    e2e::InteractiveRun two(folder / "two", folder / "config", args);
    constexpr int ROUNDS = 12;
    for (e2e::InteractiveRun* copy : {&one, &two})
        ASSERT_TRUE(copy->Send("key Return"));
    for (int round = 0; round < ROUNDS; ++round) {
        for (e2e::InteractiveRun* copy : {&one, &two}) {
            ASSERT_TRUE(copy->Send("click 40 160"));
            ASSERT_TRUE(copy->Send("key F2"));
        }
    }
    nlohmann::json dump;
    for (e2e::InteractiveRun* copy : {&one, &two})
        ASSERT_TRUE(copy->Send("dump done.json"));
    ASSERT_TRUE(one.AwaitDump("done.json", &dump));
    ASSERT_TRUE(two.AwaitDump("done.json", &dump));
    EXPECT_EQ(one.Finish(), 0);
    EXPECT_EQ(two.Finish(), 0);
    GameRecord record = FirstRecord(folder / "data");
    EXPECT_EQ(record.played, 2u * ROUNDS);
    EXPECT_EQ(record.givenUp, 2u * ROUNDS);
}

}  // namespace
