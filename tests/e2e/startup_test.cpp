// startup_test.cpp: the program's start as a person sees it: the notice first, then the main window
// with its status bar, the splash, and the first deal.
#include <gtest/gtest.h>

#include "tests/e2e/e2e_support.h"

namespace {

using e2e::FindChild;
using e2e::FindWindow;
using e2e::ReadJson;

TEST(Startup, NoticeComesBeforeTheMainWindowAndTheDealFollowsTheSplash) {
    e2e::Run run = e2e::RunScript(
        "dump notice.json\n"
        "button 100\n"
        "dump dealt.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    nlohmann::json notice = ReadJson(run.folder + "/notice.json");
    ASSERT_EQ(notice["windows"].size(), 1u);
    const nlohmann::json& dialog = notice["windows"][0];
    EXPECT_EQ(dialog["class"], "dialog");
    EXPECT_EQ(dialog["title"], "FREEWARE NOTICE");
    const nlohmann::json* first = FindChild(dialog, 101);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((*first)["text"],
              "Morvaine is free software. You may play it, copy it and give it away,");
    const nlohmann::json* ok = FindChild(dialog, 100);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE((*ok).value("focus", false));

    nlohmann::json dealt = ReadJson(run.folder + "/dealt.json");
    const nlohmann::json* main = FindWindow(dealt, "MainClass");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ((*main)["title"], "Morvaine (Forty Thieves)");
    EXPECT_EQ((*main)["client"][0], 766);
    EXPECT_EQ((*main)["client"][1], 410);
    EXPECT_EQ((*main)["cursor"], "arrow");
    EXPECT_EQ((*main)["vscroll"]["min"], 0);
    EXPECT_EQ((*main)["vscroll"]["max"], 15);
    EXPECT_EQ(e2e::StatusText(dealt), "Score: 0 ");
    EXPECT_TRUE(e2e::StatusVisible(dealt));
    EXPECT_GE(dealt["clock_ms"].get<int>() - notice["clock_ms"].get<int>(), 3000);
    EXPECT_FALSE(e2e::MenuItemGreyed(*main, 102));  // Restart, once the first game is dealt
    EXPECT_TRUE(e2e::MenuItemGreyed(*main, 105));   // Undo
    EXPECT_TRUE(e2e::MenuItemGreyed(*main, 109));   // Redo
    EXPECT_EQ(dealt["resources"]["bitmaps"], 53);
    EXPECT_EQ(dealt["resources"]["dcs"], 0);
    EXPECT_EQ(dealt["resources"]["global_blocks"], 1);
}

}  // namespace
