// short_run_test.cpp: a short random run of the whole program, with a fixed seed, passes every
// check after every message; on a failure the monkey's report is shown.
#include <gtest/gtest.h>

#include <string>

#include "tests/command_output.h"

namespace {

CommandOutput RunMonkey(const std::string& arguments) {
    return RunCommand(std::string(MORVAINE_MONKEY) + " " + arguments);
}

// With this seed the player, as the monkey now plays, also exits once, so the program ends and
// starts again within the run and what an ended program leaves is checked; and the waste grows past
// its fan.
TEST(MonkeyRun, TwentyThousandRandomEventsBreakNothing) {
    CommandOutput run = RunMonkey("--seed 4 --events 20000");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("no failure"), std::string::npos) << run.output;
}

TEST(MonkeyRun, ABadOptionIsRefused) {
    CommandOutput run = RunMonkey("--events many");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("--events expects a number"), std::string::npos) << run.output;
}

}  // namespace
