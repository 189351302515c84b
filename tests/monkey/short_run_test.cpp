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

TEST(MonkeyRun, ABadNumberIsRefused) {
    const struct {
        const char* arguments;
        const char* said;
    } cases[] = {
        {"--events many", "--events expects a number"},
        {"--events 99999999999999999999999", "--events expects a number"},  // past 64 bits
        {"--report-every -1", "--report-every expects a number"},
        {"--seed 4294967296", "--seed expects a number"},
    };
    for (const auto& c : cases) {
        CommandOutput run = RunMonkey(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << c.arguments << ": " << run.output;
    }
}

}  // namespace
