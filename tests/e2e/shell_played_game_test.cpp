// shell_played_game_test.cpp: one game played through the whole program (scenarios/
// shell_played_game.script) and judged as the player sees it: the cards in the shots, the status
// bar's score, the menu, the saved file.
#include <gtest/gtest.h>

#include "resources/resource_ids.h"
#include "tests/e2e/shell_probes.h"

namespace shell_e2e {
namespace {

using e2e::FindWindow;
using e2e::MenuItemGreyed;

const nlohmann::json& Main(const nlohmann::json& dump) {
    const nlohmann::json* main = FindWindow(dump, "MainClass");
    if (main == nullptr) throw std::runtime_error("no main window in the dump");
    return *main;
}

class PlayedGame : public ShellScenario {};

TEST_F(PlayedGame, ScoreHistoryScrollingSizesAndFilesFollowThePlay) {
    Play(e2e::Scenario("shell_played_game.script"), {"--screen", "1024x768", "--clock", "4"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const TableMeasures& large = Measures(3);
    const TableMeasures& medium = Measures(2);

    // A click and a drag move cards between columns: no score, Undo offered.
    nlohmann::json clicked = Dump("clicked.json");
    EXPECT_EQ(e2e::StatusText(clicked), "Score: 0 ");
    EXPECT_FALSE(MenuItemGreyed(Main(clicked), IDM_UNDO));
    EXPECT_TRUE(MenuItemGreyed(Main(clicked), IDM_REDO));
    EXPECT_EQ(ColumnLengths(Shot("dragged.png"), large, 0, LARGE_STATUS_TOP),
              (std::vector<int>{4, 5, 5, 3, 4, 4, 4, 3, 4, 4}));

    // Eleven turns cost one each, the ace on its foundation earns two.
    EXPECT_EQ(e2e::StatusText(Dump("turned.json")), "Score: -11 ");
    nlohmann::json founded = Dump("founded.json");
    EXPECT_EQ(e2e::StatusText(founded), "Score: -9 ");
    EXPECT_TRUE(e2e::StatusVisible(founded));
    e2e::Picture foundedShot = Shot("founded.png");
    EXPECT_FALSE(FoundationEmpty(foundedShot, large, 0));
    for (int f = 1; f < 8; ++f)
        EXPECT_TRUE(FoundationEmpty(foundedShot, large, f)) << f;
    EXPECT_EQ(WasteCount(foundedShot, large), 10);

    // Undo takes the ace back and ends the scoring; Redo puts it up again and offers no second
    // step.
    nlohmann::json undone = Dump("undone.json");
    EXPECT_FALSE(e2e::StatusVisible(undone));
    EXPECT_EQ(e2e::StatusText(undone), "Score: -9 ");
    EXPECT_FALSE(MenuItemGreyed(Main(undone), IDM_UNDO));
    EXPECT_FALSE(MenuItemGreyed(Main(undone), IDM_REDO));
    e2e::Picture undoneShot = Shot("undone.png");
    EXPECT_TRUE(FoundationEmpty(undoneShot, large, 0));
    EXPECT_EQ(WasteCount(undoneShot, large), 11);
    nlohmann::json redone = Dump("redone.json");
    EXPECT_FALSE(e2e::StatusVisible(redone));
    EXPECT_FALSE(MenuItemGreyed(Main(redone), IDM_UNDO));
    EXPECT_TRUE(MenuItemGreyed(Main(redone), IDM_REDO));
    EXPECT_TRUE(SameRows(Shot("redone.png"), foundedShot, 0, LARGE_STATUS_TOP));

    // Turns and a card to a foundation after the undo are not scored.
    EXPECT_EQ(e2e::StatusText(Dump("unscored.json")), "Score: -9 ");
    e2e::Picture unscrolled = Shot("unscrolled.png");
    EXPECT_FALSE(FoundationEmpty(unscrolled, large, 1));
    EXPECT_EQ(WasteCount(unscrolled, large), 11);
    const std::vector<int> lengths = {4, 5, 5, 4, 2, 4, 4, 4, 3, 5};
    EXPECT_EQ(ColumnLengths(unscrolled, large, 0, LARGE_CLIENT_HEIGHT), lengths);

    // Three steps down: the upper rows stay, the tableau moves up by three column steps, down to
    // the bottom edge now that the status bar is hidden.
    EXPECT_EQ(Main(Dump("scrolled.json"))["vscroll"]["pos"], 3);
    e2e::Picture scrolled = Shot("scrolled.png");
    int shift = 3 * large.columnStep;
    EXPECT_TRUE(SameRows(scrolled, unscrolled, 0, large.tableauTop()));
    EXPECT_TRUE(
        RowsShifted(scrolled, unscrolled, large.tableauTop(), LARGE_CLIENT_HEIGHT - shift, shift));
    EXPECT_EQ(ColumnLengths(scrolled, large, 3, LARGE_CLIENT_HEIGHT), lengths);

    // The medium cards keep the scroll position, now in their own column steps.
    nlohmann::json resized = Dump("resized.json");
    EXPECT_EQ(Main(resized)["client"], nlohmann::json::array({600, 300}));
    EXPECT_EQ(Main(resized)["vscroll"]["pos"], 3);
    EXPECT_EQ(resized["resources"]["bitmaps"], 53);
    e2e::Picture resizedShot = Shot("resized.png");
    EXPECT_FALSE(FoundationEmpty(resizedShot, medium, 0));
    EXPECT_FALSE(FoundationEmpty(resizedShot, medium, 1));
    for (int f = 2; f < 8; ++f)
        EXPECT_TRUE(FoundationEmpty(resizedShot, medium, f)) << f;
    EXPECT_EQ(WasteCount(resizedShot, medium), 11);
    EXPECT_EQ(ColumnLengths(resizedShot, medium, 3, 300), lengths);

    // Back to the large cards, unscrolled: the table as before.
    e2e::Picture back = Shot("back.png");
    EXPECT_TRUE(SameRows(back, unscrolled, 0, LARGE_CLIENT_HEIGHT));

    nlohmann::json saved = Dump("saved.json");
    const nlohmann::json* box = FindWindow(saved, "messagebox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ((*box)["title"], "morvsave.000");
    EXPECT_EQ(e2e::FindChild(*box, -1)->at("text"), "File Saved Sucessfully.");
    EXPECT_TRUE(e2e::FileExists(folder + "/morvsave.000"));

    // Restart shows the deal again; Load brings back the saved game with its history.
    nlohmann::json restarted = Dump("restarted.json");
    EXPECT_TRUE(MenuItemGreyed(Main(restarted), IDM_UNDO));
    EXPECT_TRUE(SameRows(Shot("restarted.png"), Shot("deal.png"), 0, LARGE_STATUS_TOP));
    nlohmann::json loaded = Dump("loaded.json");
    EXPECT_FALSE(MenuItemGreyed(Main(loaded), IDM_UNDO));
    EXPECT_TRUE(MenuItemGreyed(Main(loaded), IDM_REDO));
    EXPECT_FALSE(e2e::StatusVisible(loaded));
    EXPECT_TRUE(SameRows(Shot("loaded.png"), back, 0, LARGE_CLIENT_HEIGHT));

    // New shows the score carried over and scores again.
    nlohmann::json fresh = Dump("new.json");
    EXPECT_TRUE(e2e::StatusVisible(fresh));
    EXPECT_EQ(e2e::StatusText(fresh), "Score: -9 ");
    EXPECT_EQ(e2e::StatusText(Dump("newturn.json")), "Score: -10 ");
}

}  // namespace
}  // namespace shell_e2e
