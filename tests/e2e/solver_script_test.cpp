// solver_script_test.cpp: a win morvaine-solver finds, written with --script, played through
// morvaine-headless with the options its own first lines name, ends with the win announced.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <regex>
#include <sstream>

#include "tests/e2e/e2e_support.h"

namespace {

using nlohmann::json;

TEST(SolverScript, TheSolversWinPlaysThroughTheRunnerToTheWinAnnounced) {
    e2e::KeptFolder folder;
    std::string script = folder / "won.script";
    std::string command = std::string(MORVAINE_SOLVER) + " --game 1 --script " + script + " > " +
                          (folder / "verdict.txt") + " 2>&1";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << e2e::ReadFile(folder / "verdict.txt");
    std::string text = e2e::ReadFile(script);
    // The script says how it is run: "# Run: morvaine-headless --screen WxH --game N SCRIPT ...".
    std::smatch run;
    ASSERT_TRUE(std::regex_search(
        text, run, std::regex("# Run: morvaine-headless (--screen \\S+) (--game 1) ")))
        << text.substr(0, 400);
    std::vector<std::string> args;
    for (std::string part : {run[1].str(), run[2].str()}) {
        std::istringstream words(part);
        for (std::string w; words >> w;)
            args.push_back(w);
    }
    e2e::Run played = e2e::RunScript(text, args, folder.path);
    ASSERT_EQ(played.exitCode, 0) << played.stderrText;
    json dump = e2e::ReadJson(folder / "won.json");
    const json* window = e2e::FindWindow(dump, "MainClass");
    ASSERT_NE(window, nullptr);
    const json* statusBar = e2e::FindChild(*window, 0);
    ASSERT_NE(statusBar, nullptr);
    EXPECT_EQ(statusBar->at("text"), "YOU WIN !   Score: 144 ");
}

}  // namespace
