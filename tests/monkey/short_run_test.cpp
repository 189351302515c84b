// short_run_test.cpp: a short random run of the whole program, with a fixed seed, passes every check
// after every message; on a failure the monkey's report is shown.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

Outcome RunMonkey(const std::string& arguments) {
    Outcome outcome;
    std::string command = std::string(MORVAINE_MONKEY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, n);
    int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// With this seed the player, as the monkey now plays, also exits once, so the program ends and starts
// again within the run and what an ended program leaves is checked; and the waste grows past its fan.
TEST(MonkeyRun, TwentyThousandRandomEventsBreakNothing) {
    Outcome run = RunMonkey("--seed 4 --events 20000");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("no failure"), std::string::npos) << run.output;
}

TEST(MonkeyRun, ABadOptionIsRefused) {
    Outcome run = RunMonkey("--events many");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("--events expects a number"), std::string::npos) << run.output;
}

}  // namespace
