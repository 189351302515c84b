// command_line_test.cpp: the real program's own options, answered without a display: --help says
// what a game number is and how to ask the solver about a saved game, --version, and a line the
// program cannot follow is one line of error and exit status 2.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/e2e/e2e_support.h"

namespace {

struct Answer {
    int status = -1;
    std::string out, err;
};

// Runs the program with `arguments` and no display at all.
Answer RunProgram(const std::string& arguments) {
    std::string folder = e2e::MakeTempFolder();
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(MORVAINE_PROGRAM) +
                          " " + arguments + " >" + folder + "/out 2>" + folder + "/err";
    Answer a;
    int raw = std::system(command.c_str());
    a.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    a.out = e2e::ReadFile(folder + "/out");
    a.err = e2e::ReadFile(folder + "/err");
    e2e::RemoveFolder(folder);
    return a;
}

TEST(CommandLine, HelpTellsWhatAGameNumberIsAndHowToAskTheSolver) {
    Answer help = RunProgram("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    for (const char* text : {"usage: morvaine [--game N] [--winnable]",
                             "A game number is the seed of the shuffle, 0 to 65535",
                             "morvaine-solver --saved FILE --hint", "--winnable", "--extras",
                             "--classic", "$XDG_DATA_HOME/morvaine/statistics"})
        EXPECT_NE(help.out.find(text), std::string::npos) << text << "\n" << help.out;
    Answer version = RunProgram("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "morvaine 1.0\n");
}

TEST(CommandLine, ALineThatCannotBeFollowedIsOneLineAndStatusTwo) {
    const char* lines[] = {"--bogus",   "--game",   "--game 65536", "--game twelve",
                           "--game -1", "file.sav", "--game 5 -x"};
    for (const char* line : lines) {
        Answer a = RunProgram(line);
        EXPECT_EQ(a.status, 2) << line;
        EXPECT_EQ(a.out, "") << line;
        ASSERT_FALSE(a.err.empty()) << line;
        EXPECT_EQ(a.err.find('\n'), a.err.size() - 1) << line << ": " << a.err;
        EXPECT_EQ(a.err.rfind("morvaine: ", 0), 0u) << a.err;
    }
}

}  // namespace
