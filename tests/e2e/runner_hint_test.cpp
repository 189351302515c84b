// runner_hint_test.cpp: hints through morvaine-headless: in extras mode H and Space, asked again
// and again from the deal, win the game with the win announced and the hint's words on the game
// line; the classic program answers H with nothing and shows nothing new.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/e2e_support.h"

namespace {

const std::vector<std::string> GAME_7 = {"--screen", "1024x768", "--clock", "4"};

// The text of the main window's child that starts with `start`, "" when there is none.
std::string ChildTextStarting(const nlohmann::json& dump, const std::string& start) {
    const nlohmann::json* main = e2e::FindWindow(dump, "MainClass");
    if (main == nullptr) return "";
    for (const nlohmann::json& child : main->at("children")) {
        std::string text = child.at("text").get<std::string>();
        if (text.rfind(start, 0) == 0) return text;
    }
    return "";
}

TEST(RunnerHint, HintsFollowedFromTheDealWinTheGameInExtrasMode) {
    e2e::KeptFolder folder;
    std::string script = "key Return\nkey h\ndump first.json\nkey space\ndump moved.json\n";
    for (int i = 0; i < 400; ++i)
        script += "key h\nkey space\n";
    script += "dump end.json\n";
    std::vector<std::string> args = GAME_7;
    args.push_back("--extras");
    e2e::Run run = e2e::RunScript(script, args, folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    std::string first = ChildTextStarting(e2e::ReadJson(folder / "first.json"), " Game 7: ");
    EXPECT_TRUE(first.rfind(" Game 7: Move the ", 0) == 0 || first == " Game 7: Turn the stock" ||
                first.rfind(" Game 7: Send the ", 0) == 0)
        << first;
    // The move made, the line shows what is known of the table reached: a step of the line.
    EXPECT_EQ(ChildTextStarting(e2e::ReadJson(folder / "moved.json"), " Game 7: "),
              " Game 7: winnable");
    EXPECT_EQ(e2e::StatusText(e2e::ReadJson(folder / "end.json")).rfind("YOU WIN !", 0), 0u)
        << e2e::StatusText(e2e::ReadJson(folder / "end.json"));
}

// The game line holds a hint's words whole; where the small cards leave it too narrow, the words
// leave out where the card comes from, which the lifted card shows.
TEST(RunnerHint, AHintsWordsFitTheGameLineAtEveryCardSize) {
    const struct {
        const char* screen;
        const char* line;
    } cases[] = {
        {"1024x768", " Game 7: Move the Three of Clubs from column 8 onto the Four of Clubs"},
        {"640x480", " Game 7: Move the Three of Clubs onto the Four of Clubs"},
    };
    for (const auto& c : cases) {
        e2e::KeptFolder folder;
        e2e::Run run =
            e2e::RunScript("key Return\nkey h\ndump hint.json\n",
                           {"--screen", c.screen, "--game", "7", "--extras"}, folder.path);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        EXPECT_EQ(ChildTextStarting(e2e::ReadJson(folder / "hint.json"), " Game 7: "), c.line)
            << c.screen;
    }
}

// From the menu on a deal the solver wins, Undo to Winnable undoes nothing and says so; Send Safe
// Cards Home is a check item, off at first.
TEST(RunnerHint, TheMenuItemsDoWhatTheySay) {
    e2e::KeptFolder folder;
    std::vector<std::string> args = GAME_7;
    args.push_back("--extras");
    e2e::Run run = e2e::RunScript(
        "key Return\ndump dealt.json\nmenu Extras/Undo to Winnable\n"
        "dump undone.json\nmenu Extras/Send Safe Cards Home\n"
        "dump checked.json\n",
        args, folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(ChildTextStarting(e2e::ReadJson(folder / "undone.json"), " Game 7: "),
              " Game 7: Can be won from here");
    auto checked = [&](const char* dump) {
        nlohmann::json windows = e2e::ReadJson(folder / dump);
        const nlohmann::json* main = e2e::FindWindow(windows, "MainClass");
        for (const nlohmann::json& bar : main->at("menu"))
            for (const nlohmann::json& item : bar.at("items"))
                if (item.value("id", 0) == 126) return item.value("checked", false);
        ADD_FAILURE() << "no Send Safe Cards Home";
        return false;
    };
    EXPECT_FALSE(checked("dealt.json"));
    EXPECT_TRUE(checked("checked.json"));
}

TEST(RunnerHint, TheClassicProgramAnswersHWithNothing) {
    e2e::KeptFolder folder;
    e2e::Run run = e2e::RunScript(
        "key Return\nshot before.png\ndump before.json\nkey h\nshot after.png\ndump after.json\n",
        GAME_7, folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    e2e::Picture before, after;
    ASSERT_TRUE(e2e::ReadPng(folder / "before.png", &before));
    ASSERT_TRUE(e2e::ReadPng(folder / "after.png", &after));
    EXPECT_EQ(before.pixels, after.pixels);
    nlohmann::json dumpBefore = e2e::ReadJson(folder / "before.json");
    nlohmann::json dumpAfter = e2e::ReadJson(folder / "after.json");
    dumpBefore.erase("clock_ms");
    dumpAfter.erase("clock_ms");
    EXPECT_EQ(dumpBefore, dumpAfter);
    EXPECT_EQ(ChildTextStarting(dumpAfter, " Game"), "") << "no game line";
    EXPECT_EQ(e2e::ReadFile(folder / "before.json").find("Hint"), std::string::npos);
}

}  // namespace
