// runner_play_test.cpp: the deal of seed 7 played through the runner's pointer and scroll-bar
// commands: the table each way of moving leaves, undo and redo runs, and the scrolled tableau.
#include <gtest/gtest.h>

#include <string>

#include "resources/resource_ids.h"
#include "tests/e2e/e2e_support.h"

namespace {

using nlohmann::json;

// The large cards' tableau: its top edge, the column step, and the top of the status bar.
constexpr int TABLEAU_TOP = 210;
constexpr int COLUMN_STEP = 20;
constexpr int STATUS_TOP = 392;
constexpr int EVENT_MS = 100;

using e2e::SEED_7;

struct Played {
    e2e::Run run;
    e2e::KeptFolder folder;
    json Dump(const std::string& name) const { return e2e::ReadJson(run.folder + "/" + name); }
    e2e::Picture Shot(const std::string& name) const {
        e2e::Picture picture;
        EXPECT_TRUE(e2e::ReadPng(run.folder + "/" + name, &picture)) << name;
        return picture;
    }
};

Played Play(const std::string& scenario) {
    e2e::Run run = e2e::RunScript(e2e::Scenario(scenario), SEED_7);
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    return Played{run, e2e::KeptFolder(run.folder)};
}

// Rows [from, to) of `shifted` equal the rows `by` pixels lower in `original`.
::testing::AssertionResult RowsShiftedUp(const e2e::Picture& original, const e2e::Picture& shifted,
                                         int from, int to, int by) {
    if (original.width != shifted.width || original.height != shifted.height)
        return ::testing::AssertionFailure() << "the pictures differ in size";
    for (int y = from; y < to; ++y)
        for (int x = 0; x < shifted.width; ++x)
            if (shifted.at(x, y) != original.at(x, y + by))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is not the one " << by << " rows lower";
    return ::testing::AssertionSuccess();
}

// The table above the status bar's strip, which shows or hides with the scoring.
::testing::AssertionResult SameTable(const e2e::Picture& a, const e2e::Picture& b) {
    return RowsShiftedUp(a, b, 0, STATUS_TOP, 0);
}

int ClockMs(const json& dump) {
    return dump.at("clock_ms").get<int>();
}
int ScrollPos(const json& dump) {
    return e2e::FindWindow(dump, "MainClass")->at("vscroll").at("pos").get<int>();
}
int Bitmaps(const json& dump) {
    return dump.at("resources").at("bitmaps").get<int>();
}

TEST(RunnerPlay, EveryPointerCommandMovesTheCardAlike) {
    Played p = Play("runner_pointer.script");
    e2e::Picture deal = p.Shot("deal.png");
    e2e::Picture moved = p.Shot("click.png");
    EXPECT_FALSE(SameTable(deal, moved)) << "the click moved nothing";
    EXPECT_TRUE(SameTable(deal, p.Shot("restart.png")));
    for (const char* shot : {"press_move_release.png", "drag8.png", "drag3.png", "came_back.png"})
        EXPECT_TRUE(SameTable(moved, p.Shot(shot))) << shot;

    // A drag is a move to its start, the press, STEPS moves and the release, each 100 ms.
    EXPECT_EQ(ClockMs(p.Dump("drag8_after.json")) - ClockMs(p.Dump("drag8_before.json")),
              (1 + 1 + 8 + 1) * EVENT_MS);
    EXPECT_EQ(ClockMs(p.Dump("drag3_after.json")) - ClockMs(p.Dump("drag3_before.json")),
              (1 + 1 + 3 + 1) * EVENT_MS);
}

TEST(RunnerPlay, ACardLetGoOutsideStaysUntilThePointerComesBack) {
    Played p = Play("runner_pointer.script");
    e2e::Picture carried = p.Shot("carried.png");
    EXPECT_FALSE(SameTable(p.Shot("deal.png"), carried));
    EXPECT_TRUE(SameTable(carried, p.Shot("let_go_outside.png")));
    // The carried card keeps its private picture until it is dropped.
    EXPECT_EQ(Bitmaps(p.Dump("carried.json")), 54);
    EXPECT_EQ(Bitmaps(p.Dump("let_go_outside.json")), 54);
    EXPECT_EQ(Bitmaps(p.Dump("came_back.json")), 53);
    EXPECT_FALSE(
        e2e::MenuItemGreyed(*e2e::FindWindow(p.Dump("came_back.json"), "MainClass"), IDM_UNDO));
}

TEST(RunnerPlay, ADoubleClickOnTheStockTurnsTwoCards) {
    Played p = Play("runner_pointer.script");
    e2e::Picture twice = p.Shot("dblclick.png");
    EXPECT_FALSE(SameTable(p.Shot("deal.png"), twice));
    EXPECT_TRUE(SameTable(twice, p.Shot("two_clicks.png")));
}

TEST(RunnerPlay, TwoUndosAndOneRedo) {
    Played p = Play("runner_undo_redo.script");
    e2e::Picture deal = p.Shot("deal.png"), move1 = p.Shot("move1.png"),
                 move2 = p.Shot("move2.png");
    ASSERT_FALSE(SameTable(move1, move2));
    struct Step {
        const char* name;
        const e2e::Picture& table;
        bool undoGreyed, redoGreyed, statusVisible;
    };
    const Step steps[] = {
        {"move2", move2, false, true, true},       {"undo1", move1, false, false, false},
        {"undo2", deal, true, false, false},       {"redo", move1, false, true, false},
        {"redo_again", move1, false, true, false},  // Redo is greyed: choosing it does nothing
        {"new_move", move1, false, true, false},    // after an undo, a move greys Redo again
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        json dump = p.Dump(std::string(step.name) + ".json");
        const json& main = *e2e::FindWindow(dump, "MainClass");
        EXPECT_EQ(e2e::MenuItemGreyed(main, IDM_UNDO), step.undoGreyed);
        EXPECT_EQ(e2e::MenuItemGreyed(main, IDM_REDO), step.redoGreyed);
        EXPECT_EQ(e2e::StatusVisible(dump), step.statusVisible);
        EXPECT_TRUE(SameTable(step.table, p.Shot(std::string(step.name) + ".png")));
    }
    EXPECT_FALSE(
        e2e::MenuItemGreyed(*e2e::FindWindow(p.Dump("undo3.json"), "MainClass"), IDM_REDO));
}

TEST(RunnerPlay, TheScrollBarShiftsTheTableauByColumnSteps) {
    Played p = Play("runner_scroll.script");
    e2e::Picture top = p.Shot("top.png");
    const struct {
        const char* name;
        int pos;
    } positions[] = {{"up_at_top", 0}, {"down", 1},     {"paged", 1},        {"up", 0},
                     {"thumb3", 3},    {"thumb15", 15}, {"down_at_end", 15}, {"thumb0", 0}};
    for (const auto& at : positions) {
        SCOPED_TRACE(at.name);
        EXPECT_EQ(ScrollPos(p.Dump(std::string(at.name) + ".json")), at.pos);
        e2e::Picture shot = p.Shot(std::string(at.name) + ".png");
        // The upper rows stay; the tableau is the unscrolled one moved up by whole column steps.
        EXPECT_TRUE(RowsShiftedUp(top, shot, 0, TABLEAU_TOP, 0));
        int shift = at.pos * COLUMN_STEP;
        if (TABLEAU_TOP + shift < STATUS_TOP) {
            EXPECT_TRUE(RowsShiftedUp(top, shot, TABLEAU_TOP, STATUS_TOP - shift, shift));
        }
    }
    EXPECT_FALSE(SameTable(top, p.Shot("down.png")));
    EXPECT_TRUE(SameTable(p.Shot("down.png"), p.Shot("paged.png")));  // page clicks are ignored
    EXPECT_TRUE(SameTable(p.Shot("thumb15.png"), p.Shot("down_at_end.png")));

    // Fifteen steps down, the dealt columns are out of sight: the tableau shows only the cloth
    // (right of the black line the table's rectangle draws down the left edge).
    e2e::Picture end = p.Shot("thumb15.png");
    uint32_t cloth = end.at(1, TABLEAU_TOP);
    for (int y = TABLEAU_TOP; y < STATUS_TOP; ++y)
        for (int x = 1; x < end.width; ++x)
            ASSERT_EQ(end.at(x, y), cloth) << x << ", " << y;
}

}  // namespace
