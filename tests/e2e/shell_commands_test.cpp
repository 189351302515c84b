// shell_commands_test.cpp: the menu as the player finds it after the start, New against Restart
// (deal, status bar, score), Help, commands chosen from the keyboard while a card is carried, and
// Exit ending the program just as the close box does.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/shell_probes.h"

namespace shell_e2e {
namespace {

using e2e::FindWindow;
using e2e::MenuItemGreyed;

constexpr int IDM_EXIT = 100, IDM_NEW = 101, IDM_RESTART = 102, IDM_ABOUT = 103, IDM_HELP = 104,
              IDM_UNDO = 105, IDM_SAVE = 106, IDM_LOAD = 107, IDM_VARIATIONS = 108, IDM_REDO = 109;

class Commands : public ShellScenario {};

TEST_F(Commands, AfterTheStartOnlyUndoAndRedoAreGreyed) {
    Play(
        "button 100\n"
        "dump start.json\n"
        "menu Information/Help\n"
        "dump help.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    nlohmann::json start = Dump("start.json");
    const nlohmann::json* main = FindWindow(start, "MainClass");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(MenuTexts(*main),
              (std::vector<std::string>{"&Game:", "&New", "&Restart", "&Save", "&Load",
                                        "&Variations", "-", "&Undo", "re&Do", "-", "&Exit",
                                        "&Information:", "&Help", "&About"}));
    for (int id :
         {IDM_NEW, IDM_RESTART, IDM_SAVE, IDM_LOAD, IDM_VARIATIONS, IDM_EXIT, IDM_HELP, IDM_ABOUT})
        EXPECT_FALSE(MenuItemGreyed(*main, id)) << id;
    EXPECT_TRUE(MenuItemGreyed(*main, IDM_UNDO));
    EXPECT_TRUE(MenuItemGreyed(*main, IDM_REDO));

    // Help opens the help file in a window of its own beside the game, which goes on.
    nlohmann::json help = Dump("help.json");
    ASSERT_EQ(help["windows"].size(), 2u);
    EXPECT_EQ(help["windows"][1]["title"], "morvaine.hlp");
    EXPECT_TRUE(FindWindow(help, "MainClass")->at("enabled").get<bool>());
}

TEST_F(Commands, RestartDealsTheSameAgainUnscoredAndNewGoesOnScoring) {
    Play(std::string("button 100\n"
                     "shot deal.png\n") +
             TURN_LARGE_STOCK +
             "dump turned.json\n"
             "shot turned.png\n"
             "menu Game/Restart\n"
             "dump restarted.json\n"
             "shot restarted.png\n" +
             TURN_LARGE_STOCK +
             "dump restartturn.json\n"
             "menu Game/New\n"
             "dump new.json\n"
             "shot new.png\n" +
             TURN_LARGE_STOCK + "dump newturn.json\n",
         {"--clock", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const TableMeasures& m = Measures(3);
    e2e::Picture deal = Shot("deal.png");

    nlohmann::json turned = Dump("turned.json");
    EXPECT_EQ(e2e::StatusText(turned), "Score: -1 ");
    EXPECT_FALSE(MenuItemGreyed(*FindWindow(turned, "MainClass"), IDM_UNDO));
    EXPECT_EQ(WasteCount(Shot("turned.png"), m), 1);

    // Restart: the same layout, the status bar hidden with its score kept, the history new.
    nlohmann::json restarted = Dump("restarted.json");
    EXPECT_FALSE(e2e::StatusVisible(restarted));
    EXPECT_EQ(e2e::StatusText(restarted), "Score: -1 ");
    const nlohmann::json* main = FindWindow(restarted, "MainClass");
    EXPECT_FALSE(MenuItemGreyed(*main, IDM_RESTART));
    EXPECT_TRUE(MenuItemGreyed(*main, IDM_UNDO));
    EXPECT_TRUE(MenuItemGreyed(*main, IDM_REDO));
    e2e::Picture restartedShot = Shot("restarted.png");
    EXPECT_TRUE(SameRows(restartedShot, deal, 0, LARGE_STATUS_TOP))
        << "the same deal, drawn the same";
    EXPECT_TRUE(AllGreen(restartedShot, LARGE_STATUS_TOP, restartedShot.height))
        << "the cloth where the bar was";
    EXPECT_EQ(e2e::StatusText(Dump("restartturn.json")), "Score: -1 ")
        << "a restarted game is not scored";

    // New: another layout, the bar shown again with the score carried over and running on.
    nlohmann::json fresh = Dump("new.json");
    EXPECT_TRUE(e2e::StatusVisible(fresh));
    EXPECT_EQ(e2e::StatusText(fresh), "Score: -1 ");
    EXPECT_TRUE(MenuItemGreyed(*FindWindow(fresh, "MainClass"), IDM_UNDO));
    e2e::Picture newShot = Shot("new.png");
    EXPECT_EQ(WasteCount(newShot, m), 0);
    EXPECT_EQ(ColumnLengths(newShot, m, 0, LARGE_STATUS_TOP), std::vector<int>(10, 4));
    EXPECT_TRUE(SameRows(newShot, deal, 0, m.tableauTop())) << "the upper rows are as dealt";
    EXPECT_FALSE(SameRows(newShot, deal, m.tableauTop(), LARGE_STATUS_TOP))
        << "the columns hold other cards";
    EXPECT_EQ(e2e::StatusText(Dump("newturn.json")), "Score: -2 ");
}

struct CarriedCase {
    const char* name;
    const char* before;  // a move made first, or nothing
    const char* lift;    // the press that lifts a column's top card
    const char* keys;    // the command chosen from the keyboard while the card is carried
    bool sameAsDeal;     // the table then shows the deal again
    bool redoOffered;
};

// New and Restart deal all 104 cards anew and drop the carried card's picture; Undo puts the card
// back on its column before it steps back. The button let go afterwards moves nothing.
const CarriedCase carriedCases[] = {
    {"New", "", "press 264 317", "key alt+g\nkey n", false, false},
    {"Restart", "", "press 264 317", "key alt+g\nkey r", true, false},
    {"Undo", "click 264 317", "press 189 337", "key alt+g\nkey u", true, true},
};

class CommandWhileCarrying : public ShellScenario,
                             public testing::WithParamInterface<CarriedCase> {};

TEST_P(CommandWhileCarrying, LeavesEveryCardOnceAndNoPictureBehind) {
    const CarriedCase& c = GetParam();
    Play(std::string("button 100\n"
                     "shot deal.png\n") +
             c.before + "\n" + c.lift +
             "\n"
             "move 300 250\n"
             "dump carrying.json\n" +
             c.keys +
             "\n"
             "release 300 250\n"
             "dump released.json\n"
             "shot released.png\n",
         {"--clock", "4"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(Dump("carrying.json")["resources"]["bitmaps"], 54)
        << "the card set and the carried card";
    nlohmann::json released = Dump("released.json");
    EXPECT_EQ(released["resources"]["bitmaps"], 53);
    const nlohmann::json* main = FindWindow(released, "MainClass");
    EXPECT_TRUE(MenuItemGreyed(*main, IDM_UNDO)) << "the release recorded no move";
    EXPECT_EQ(MenuItemGreyed(*main, IDM_REDO), !c.redoOffered);
    e2e::Picture shot = Shot("released.png");
    const TableMeasures& m = Measures(3);
    EXPECT_EQ(ColumnLengths(shot, m, 0, LARGE_STATUS_TOP), std::vector<int>(10, 4));
    EXPECT_EQ(WasteCount(shot, m), 0);
    if (c.sameAsDeal) {
        EXPECT_TRUE(SameRows(shot, Shot("deal.png"), 0, LARGE_STATUS_TOP));
    }
}

INSTANTIATE_TEST_SUITE_P(Keyboard, CommandWhileCarrying, testing::ValuesIn(carriedCases),
                         [](const testing::TestParamInfo<CarriedCase>& info) {
                             return std::string(info.param.name);
                         });

class EndCommand : public ShellScenario, public testing::WithParamInterface<const char*> {};

// Exit and the close box end a game in progress at once: nothing is asked, saved or written, and
// everything the program held is given back.
TEST_P(EndCommand, EndsWithZeroAskingNothing) {
    Play(std::string("button 100\n") + TURN_LARGE_STOCK + GetParam() + "\ndump end.json\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.stderrText, "");
    nlohmann::json end = Dump("end.json");
    EXPECT_TRUE(end["ended"].get<bool>());
    EXPECT_EQ(end["exit_code"], 0);
    EXPECT_TRUE(end["windows"].empty());
    EXPECT_EQ(
        end["resources"],
        nlohmann::json::parse(R"({"bitmaps": 0, "dcs": 0, "brushes": 0, "global_blocks": 0})"));
    EXPECT_TRUE(std::filesystem::is_empty(configDir)) << "no INI entry written";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().rfind("morvsave", 0), std::string::npos)
            << "no game saved";
}

INSTANTIATE_TEST_SUITE_P(Ends, EndCommand, testing::Values("menu Game/Exit", "close"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.index == 0 ? "Exit" : "CloseBox");
                         });

}  // namespace
}  // namespace shell_e2e
