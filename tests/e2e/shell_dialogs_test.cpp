// shell_dialogs_test.cpp: the Variations dialog (its boxes, what New and Restart write and deal,
// what Cancel, the close box, Escape and Return leave alone) and where the About dialog is placed,
// on screens small enough to push it against each edge.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/e2e/shell_probes.h"

namespace shell_e2e {
namespace {

using e2e::FindChild;
using e2e::FindWindow;

constexpr int STOCK_CARDS = 64;

struct ConfirmCase {
    const char* name;
    std::optional<std::string> ini;
    const char* toggles;  // clicks on the check boxes
    const char* button;   // "103" New or "104" Restart
    const char* written;  // the value then in the INI file
    bool reuseOnce, fromFoundation;
};

const ConfirmCase confirmCases[] = {
    {"BothCheckedNew", std::nullopt, "button 102\nbutton 106\n", "103", "3", true, true},
    {"BothClearedRestart", "[keep]\r\nthis=1\r\n[morvai_f]\r\nVariation=3\r\n",
     "button 102\nbutton 106\n", "104", "0", false, false},
    {"UnchangedNew", std::nullopt, "", "103", "0", false, false},
    {"ReuseOnceRestart", "[morvai_f]\r\nVariation=2\r\n", "button 102\nbutton 106\n", "104", "1",
     true, false},
};

class VariationsConfirmed : public ShellScenario,
                            public testing::WithParamInterface<ConfirmCase> {};

// The flags are stored and written at once, then the chosen game starts once the dialog is gone;
// turning the whole stock shows whether the one redeal is now on offer.
TEST_P(VariationsConfirmed, WritesTheFlagsThenDealsOrRestarts) {
    const ConfirmCase& c = GetParam();
    Prepare(c.ini);
    std::string turnAll;
    for (int i = 0; i < STOCK_CARDS; ++i)
        turnAll += TURN_LARGE_STOCK;
    Play(std::string("button 100\n"
                     "shot deal.png\n") +
             TURN_LARGE_STOCK + "menu Game/Variations\n" + c.toggles + "button " + c.button +
             "\n"
             "dump after.json\n"
             "shot after.png\n"
             "menu Game/Variations\n"
             "dump reopened.json\n"
             "button 105\n" +
             turnAll + "shot stockturned.png\n",
         {"--clock", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    std::string ini = IniText();
    EXPECT_EQ(IniValue(ini, "morvai_f", "Variation"), c.written);
    if (c.ini && c.ini->find("[keep]") != std::string::npos) {
        EXPECT_EQ(IniValue(ini, "keep", "this"), "1") << "other sections stay";
    }

    nlohmann::json after = Dump("after.json");
    EXPECT_EQ(FindWindow(after, "dialog"), nullptr);
    const nlohmann::json* main = FindWindow(after, "MainClass");
    EXPECT_TRUE(e2e::MenuItemGreyed(*main, 105)) << "a game just started has nothing to undo";
    const TableMeasures& m = Measures(3);
    e2e::Picture deal = Shot("deal.png");
    e2e::Picture shot = Shot("after.png");
    EXPECT_EQ(WasteCount(shot, m), 0);
    bool isNew = std::string(c.button) == "103";
    EXPECT_EQ(e2e::StatusVisible(after), isNew) << "New scores, Restart does not";
    if (isNew) {
        EXPECT_FALSE(SameRows(shot, deal, m.tableauTop(), LARGE_STATUS_TOP)) << "a fresh deal";
    } else {
        EXPECT_TRUE(SameRows(shot, deal, 0, LARGE_STATUS_TOP)) << "the same deal again";
    }

    nlohmann::json reopened = Dump("reopened.json");
    EXPECT_EQ(DialogBoxChecked(reopened, 102), c.reuseOnce);
    EXPECT_EQ(DialogBoxChecked(reopened, 106), c.fromFoundation);

    e2e::Picture turned = Shot("stockturned.png");
    EXPECT_EQ(WasteCount(turned, m), 35) << "the waste shows its top 35 cards";
    int stockTop = m.secondRowTop();
    if (c.reuseOnce) {
        EXPECT_TRUE(EmptyPlaceAt(turned, m.gap, stockTop, m.cardWidth, m.cardHeight))
            << "a redeal to come";
    } else {
        EXPECT_EQ(turned.at(m.gap + m.cardWidth / 2, stockTop + m.cardHeight / 2), 0x007F00u)
            << "no stock left";
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, VariationsConfirmed, testing::ValuesIn(confirmCases),
                         [](const testing::TestParamInfo<ConfirmCase>& info) {
                             return std::string(info.param.name);
                         });

struct LeaveCase {
    const char* name;
    const char* action;
    bool stillOpen;  // Escape and Return do nothing at all here
};

const LeaveCase leaveCases[] = {
    {"Cancel", "button 105", false},
    {"CloseBox", "close", false},
    {"Escape", "key Escape", true},
    {"ReturnOnACheckBox", "key Return", true},
};

class VariationsLeft : public ShellScenario, public testing::WithParamInterface<LeaveCase> {};

TEST_P(VariationsLeft, ChangeNoFlagNoFileAndNoDeal) {
    const LeaveCase& c = GetParam();
    const std::string ini = "[morvai_f]\r\nVariation=1\r\n";
    Prepare(ini);
    Play(std::string("button 100\n") + TURN_LARGE_STOCK +
             "shot before.png\n"
             "menu Game/Variations\n"
             "button 102\n"
             "button 106\n" +
             c.action +
             "\n"
             "dump after.json\n"
             "shot after.png\n" +
             (c.stillOpen ? "button 105\n" : "") +
             "menu Game/Variations\n"
             "dump reopened.json\n"
             "button 105\n",
         {"--clock", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    nlohmann::json after = Dump("after.json");
    const nlohmann::json* dialog = FindWindow(after, "dialog");
    if (c.stillOpen) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(DialogBoxChecked(after, 102));
        EXPECT_TRUE(DialogBoxChecked(after, 106));
        EXPECT_TRUE(FindChild(*dialog, 106)->value("focus", false)) << "Return went to a check box";
    } else {
        EXPECT_EQ(dialog, nullptr);
    }
    EXPECT_TRUE(SameRows(Shot("after.png"), Shot("before.png"), 0, 410)) << "nothing dealt";
    EXPECT_FALSE(e2e::MenuItemGreyed(*FindWindow(after, "MainClass"), 105))
        << "the game goes on with its history";

    nlohmann::json reopened = Dump("reopened.json");
    EXPECT_TRUE(DialogBoxChecked(reopened, 102));
    EXPECT_FALSE(DialogBoxChecked(reopened, 106));
    EXPECT_EQ(IniText(), ini);
}

INSTANTIATE_TEST_SUITE_P(Ways, VariationsLeft, testing::ValuesIn(leaveCases),
                         [](const testing::TestParamInfo<LeaveCase>& info) {
                             return std::string(info.param.name);
                         });

// A settings folder that cannot be written (here a file stands where the folder should be): the
// write is not reported, and the flags still hold for the running program.
TEST_F(VariationsLeft, UnwritableSettingsKeepTheNewFlagsForThisRun) {
    folder = e2e::MakeTempFolder();
    configDir = folder + "/not-a-folder";
    std::ofstream(configDir) << "a file\n";
    Play(
        "button 100\n"
        "menu Game/Variations\n"
        "button 102\n"
        "button 106\n"
        "button 103\n"
        "dump after.json\n"
        "menu Game/Variations\n"
        "dump reopened.json\n"
        "button 105\n",
        {"--clock", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    nlohmann::json after = Dump("after.json");
    EXPECT_EQ(after["windows"].size(), 1u) << "no message about the file";
    EXPECT_TRUE(e2e::StatusVisible(after)) << "the new game was dealt";
    nlohmann::json reopened = Dump("reopened.json");
    EXPECT_TRUE(DialogBoxChecked(reopened, 102));
    EXPECT_TRUE(DialogBoxChecked(reopened, 106));
    EXPECT_EQ(e2e::ReadFile(configDir), "a file\n");
}

enum class Edge { None, Left, Top, Bottom, RightAndBottom };

struct PlaceCase {
    const char* name;
    const char* screen;
    int screenWidth, screenHeight;
    const char* resize;  // the main window, made small so that its centre moves
    Edge edge;
    const char* closeWith;  // every way closes the About dialog
};

// The main window is centred across the screen, so only a window made small and off the screen
// pulls the dialog off the left; a short window pulls it off the top; a low screen pushes it up;
// a screen smaller than the dialog puts its right and bottom edges on the limits, last.
const PlaceCase placeCases[] = {
    {"Centred", "1024x768", 1024, 768, "", Edge::None, "key Escape"},
    {"Left", "300x480", 300, 480, "resize 100 300", Edge::Left, "close"},
    {"Top", "1024x768", 1024, 768, "resize 600 10", Edge::Top, "button 100"},
    {"Bottom", "1024x200", 1024, 200, "", Edge::Bottom, "key Return"},
    {"LargerThanTheScreen", "200x100", 200, 100, "", Edge::RightAndBottom, "key Escape"},
};

class AboutPlaced : public ShellScenario, public testing::WithParamInterface<PlaceCase> {};

TEST_P(AboutPlaced, OverTheMainWindowAndOnTheScreen) {
    const PlaceCase& c = GetParam();
    Play(std::string("button 100\n") + c.resize +
             "\n"
             "menu Information/About\n"
             "dump about.json\n" +
             c.closeWith + "\ndump closed.json\n",
         {"--screen", c.screen, "--clock", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    nlohmann::json about = Dump("about.json");
    const nlohmann::json* dialog = FindWindow(about, "dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ((*dialog)["title"], "About Morvaine");
    EXPECT_TRUE(FindChild(*dialog, 100)->value("focus", false));
    std::vector<int> d = (*dialog)["rect"].get<std::vector<int>>();
    std::vector<int> m = FindWindow(about, "MainClass")->at("rect").get<std::vector<int>>();
    int dw = d[2] - d[0], dh = d[3] - d[1];
    int fullWidth = c.screenWidth, fullHeight = c.screenHeight - 20;
    int centredX = (m[0] + m[2] - dw) / 2, centredY = (m[1] + m[3] - dh) / 2;
    switch (c.edge) {
    case Edge::None:
        EXPECT_EQ(d[0], centredX);
        EXPECT_EQ(d[1], centredY);
        break;
    case Edge::Left:
        ASSERT_LT(centredX, 0);
        EXPECT_EQ(d[0], 0);
        EXPECT_EQ(d[1], centredY);
        break;
    case Edge::Top:
        ASSERT_LT(centredY, 0);
        EXPECT_EQ(d[0], centredX);
        EXPECT_EQ(d[1], 0);
        break;
    case Edge::Bottom:
        ASSERT_GT(centredY + dh, fullHeight);
        EXPECT_EQ(d[0], centredX);
        EXPECT_EQ(d[3], fullHeight);
        break;
    case Edge::RightAndBottom:
        ASSERT_GT(dw, fullWidth);
        EXPECT_EQ(d[2], fullWidth);
        EXPECT_EQ(d[3], fullHeight);
        EXPECT_LT(d[0], 0);
        EXPECT_LT(d[1], 0);
        break;
    }
    nlohmann::json closed = Dump("closed.json");
    EXPECT_EQ(FindWindow(closed, "dialog"), nullptr) << c.closeWith << " closes the About dialog";
    EXPECT_TRUE(FindWindow(closed, "MainClass")->at("enabled").get<bool>());
}

INSTANTIATE_TEST_SUITE_P(Screens, AboutPlaced, testing::ValuesIn(placeCases),
                         [](const testing::TestParamInfo<PlaceCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace shell_e2e
