// shell_fatal_test.cpp: the two fatal ends, too little memory at the window's creation and a card
// set that will not load (at the start, after a resize, when minimised): a message box captioned
// "FATAL ERROR", and after its OK the program ends with 0.
#include <gtest/gtest.h>

#include "tests/e2e/shell_probes.h"

namespace shell_e2e {
namespace {

using e2e::FindChild;
using e2e::FindWindow;

struct FatalCase {
    const char* name;
    std::vector<std::string> args;
    const char* trigger;  // what the player does after the notice
    const char* text;
    bool statusBar;      // whether the main window got its status bar before the failure
    const char* cursor;  // the cursor while the message box shows
    int historyBlocks;   // the history block, allocated only by a start that got the card set
};

const FatalCase fatalCases[] = {
    // The window is created but never gets its status bar, card set or history.
    {"TooLittleMemory", {"--free-memory", "100000"}, "", "Not Enough Memory.", false, "arrow", 0},
    // The start-up restores the arrow before it reports.
    {"CardAtStart",
     {"--missing-bitmap", "CARD312"},
     "",
     "Not enough system memory.",
     true,
     "arrow",
     0},
    // A size change reports with the hourglass still up.
    {"SmallCardOnResize",
     {"--missing-bitmap", "card112"},
     "resize 500 200",
     "Not enough system memory.",
     true,
     "wait",
     1},
    {"SmallCardWhenMinimised",
     {"--missing-bitmap", "CARD154"},
     "minimize",
     "Not enough system memory.",
     true,
     "wait",
     1},
    {"MediumCardOnResize",
     {"--missing-bitmap", "CARD254"},
     "resize 600 300",
     "Not enough system memory.",
     true,
     "wait",
     1},
};

class FatalEnd : public ShellScenario, public testing::WithParamInterface<FatalCase> {};

TEST_P(FatalEnd, MessageBoxThenTheProgramEndsWithZero) {
    const FatalCase& c = GetParam();
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--clock", "5"});
    Play(std::string("button 100\n") + c.trigger +
             "\n"
             "dump fatal.json\n"
             "button 1\n"
             "dump ended.json\n",
         args);
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;

    nlohmann::json fatal = Dump("fatal.json");
    EXPECT_FALSE(fatal["ended"].get<bool>());
    const nlohmann::json* box = FindWindow(fatal, "messagebox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ((*box)["title"], "FATAL ERROR");
    const nlohmann::json* text = FindChild(*box, -1);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ((*text)["text"], c.text);
    ASSERT_NE(FindChild(*box, 1), nullptr) << "one OK button";
    EXPECT_EQ((*box)["children"].size(), 2u);
    EXPECT_EQ((*box)["cursor"], c.cursor);

    const nlohmann::json* main = FindWindow(fatal, "MainClass");
    ASSERT_NE(main, nullptr) << "the main window is created before the failure";
    EXPECT_FALSE((*main)["enabled"].get<bool>()) << "the message box is modal";
    if (c.statusBar) {
        EXPECT_EQ(e2e::StatusText(fatal), "Score: 0 ") << "shown from the window's creation";
        EXPECT_TRUE(e2e::StatusVisible(fatal));
    } else {
        EXPECT_EQ(FindChild(*main, 0), nullptr);
    }
    EXPECT_EQ(fatal["resources"]["bitmaps"], 0) << "a card set that failed is given back whole";
    EXPECT_EQ(fatal["resources"]["global_blocks"], c.historyBlocks);

    nlohmann::json ended = Dump("ended.json");
    EXPECT_TRUE(ended["ended"].get<bool>());
    EXPECT_EQ(ended["exit_code"], 0);
    EXPECT_EQ(FindWindow(ended, "messagebox"), nullptr);
    EXPECT_EQ(ended["clock_ms"], fatal["clock_ms"].get<int>() + 300)
        << "OK ends it at once, nothing dealt";
}

// The message box's loop paints the main window, whose table was never dealt: it shows the cloth
// and empty places, no card and no stock count.
TEST_F(ShellScenario, TableBehindAFatalStartIsEmpty) {
    Play("button 100\nshot fatal.png\n", {"--missing-bitmap", "CARD312", "--clock", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    e2e::Picture shot = Shot("fatal.png");
    const uint32_t cloth = 0x007F00, white = 0xFFFFFF;
    EXPECT_EQ(shot.at(4 + 35, 108 + 48), cloth) << "no stock";
    EXPECT_EQ(shot.at(79 + 40, 108 + 48), cloth) << "no waste";
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(shot.at(4 + 75 * c + 35, 210 + 48), white) << "column " << c << " empty";
}

INSTANTIATE_TEST_SUITE_P(Failures, FatalEnd, testing::ValuesIn(fatalCases),
                         [](const testing::TestParamInfo<FatalCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace shell_e2e
