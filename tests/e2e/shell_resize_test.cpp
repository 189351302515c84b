// shell_resize_test.cpp: the window followed through resizes across the three size classes, resizes
// that keep the class, and minimising and restoring, judged by the client size, the status bar and
// the card places in shots.
#include <gtest/gtest.h>

#include "tests/e2e/shell_probes.h"

namespace shell_e2e {
namespace {

using e2e::FindChild;
using e2e::FindWindow;

// Checks the table dealt at the start, drawn in `sizeClass` over a client area of w x h with the
// status bar along its bottom.
void ExpectDealtTable(const nlohmann::json& dump, const e2e::Picture& shot, int sizeClass, int w,
                      int h) {
    const nlohmann::json* main = FindWindow(dump, "MainClass");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ((*main)["client"], nlohmann::json::array({w, h}));
    EXPECT_EQ((*main)["cursor"], "arrow");
    const nlohmann::json* bar = FindChild(*main, 0);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ((*bar)["rect"], nlohmann::json::array({0, h - MENU_HEIGHT, w, h}));
    EXPECT_TRUE((*bar)["visible"].get<bool>());
    EXPECT_EQ(dump["resources"]["bitmaps"], 53) << "one card set is held at a time";
    EXPECT_EQ(dump["resources"]["dcs"], 0);
    EXPECT_EQ(dump["resources"]["brushes"], 0);

    ASSERT_EQ(shot.width, w);
    ASSERT_EQ(shot.height, h);
    const TableMeasures& m = Measures(sizeClass);
    for (int f = 0; f < 8; ++f)
        EXPECT_TRUE(EmptyPlaceAt(shot, m.foundationLeft(f), m.topMargin, m.cardWidth, m.cardHeight))
            << f;
    EXPECT_EQ(WasteCount(shot, m), 0);
    if (m.tableauTop() + 3 * m.columnStep + m.cardHeight < h - MENU_HEIGHT) {
        EXPECT_EQ(ColumnLengths(shot, m, 0, h - MENU_HEIGHT), std::vector<int>(10, 4));
    }
}

struct ResizeStep {
    int width, height;
    int sizeClass;
};

// From the large cards at 766 x 410: class 3 needs 754 x 384, class 2 576 x 280; some steps keep
// the class and only repaint.
const ResizeStep resizeSteps[] = {
    {600, 300, 2}, {576, 280, 2}, {575, 700, 1}, {500, 200, 1},
    {754, 384, 3}, {753, 700, 2}, {900, 600, 3}, {800, 500, 3},
};

class Resizing : public ShellScenario {};

TEST_F(Resizing, ResizesAcrossTheClassesDrawTheCardsOfEachClass) {
    std::string script = "button 100\n";
    for (size_t i = 0; i < std::size(resizeSteps); ++i) {
        std::string n = std::to_string(i);
        script += "resize " + std::to_string(resizeSteps[i].width) + " " +
                  std::to_string(resizeSteps[i].height) + "\ndump step" + n + ".json\nshot step" +
                  n + ".png\n";
    }
    Play(script, {"--clock", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    for (size_t i = 0; i < std::size(resizeSteps); ++i) {
        const ResizeStep& s = resizeSteps[i];
        SCOPED_TRACE("resize " + std::to_string(s.width) + " x " + std::to_string(s.height));
        std::string n = std::to_string(i);
        ExpectDealtTable(Dump("step" + n + ".json"), Shot("step" + n + ".png"), s.sizeClass,
                         s.width, s.height);
    }
}

struct StartClass {
    const char* screen;
    int sizeClass;
};

class MinimiseAndRestore : public ShellScenario, public testing::WithParamInterface<StartClass> {};

// Minimised, the client area is empty, so the small set is loaded in place of the set in use; the
// restored window chooses and loads its own class again.
TEST_P(MinimiseAndRestore, TheClassComesBackWithTheWindow) {
    const StartClass& c = GetParam();
    Play(
        "button 100\n"
        "dump before.json\n"
        "minimize\n"
        "dump minimised.json\n"
        "restore\n"
        "dump restored.json\n"
        "shot restored.png\n",
        {"--screen", c.screen, "--clock", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    nlohmann::json before = Dump("before.json");
    nlohmann::json client = FindWindow(before, "MainClass")->at("client");
    nlohmann::json minimised = Dump("minimised.json");
    EXPECT_EQ(minimised["resources"]["bitmaps"], 53);
    EXPECT_EQ(minimised["resources"]["dcs"], 0);
    const nlohmann::json* bar = FindChild(*FindWindow(minimised, "MainClass"), 0);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ((*bar)["rect"][2], 0) << "the status bar follows the empty client area";

    ExpectDealtTable(Dump("restored.json"), Shot("restored.png"), c.sizeClass, client[0],
                     client[1]);
}

INSTANTIATE_TEST_SUITE_P(Starts, MinimiseAndRestore,
                         testing::Values(StartClass{"1024x768", 3}, StartClass{"640x480", 2}),
                         [](const testing::TestParamInfo<StartClass>& info) {
                             return "Class" + std::to_string(info.param.sizeClass);
                         });

}  // namespace
}  // namespace shell_e2e
