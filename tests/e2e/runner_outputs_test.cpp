// runner_outputs_test.cpp: the files morvaine-headless writes for `shot` and `dump`, given names
// that are not what they seem, and its messages about lines that are not what they should be: a
// name that is no regular file the user may write is a script error at once (never a wait), a
// link is written through, a file past the file-size limit is a script error and not the end of
// the runner by a signal, and a message quotes at most a line's first 80 characters, escaped.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/hostile_files.h"

namespace {

namespace fs = std::filesystem;
using e2e::Describe;
using e2e::Tree;

constexpr int SCRIPT_ERROR = 2;
const char PNG_SIGNATURE[] = "\x89PNG";

class RunnerOutputs : public ::testing::Test {
  protected:
    void SetUp() override {
        if (e2e::AsRoot() && !e2e::CanRunAsNobody())
            GTEST_SKIP() << "run as root, and the user nobody cannot be taken on";
    }
};

TEST_F(RunnerOutputs, ShotAndDumpWriteOnlyARegularFileTheUserMayWrite) {
    for (const std::string command : {"shot", "dump"}) {
        SCOPED_TRACE(command);
        e2e::ExpectOutputsOnlyWhereAllowed(
            e2e::OutputNames(),
            [&](const std::string& folder, const e2e::OutputName& name) {
                e2e::RunLimits limits;
                limits.asNobody = name.asNobody;
                return e2e::RunRunner(folder, "button 100\n" + command + " " + name.named + "\n",
                                      limits);
            },
            command == "shot" ? PNG_SIGNATURE : "{", SCRIPT_ERROR,
            [&](const std::string& named) {
                return "scenario.script:2: " + command + " '" + named + "'";
            });
    }
}

// No save runs first: the runner itself deals with a write past the limit.
TEST_F(RunnerOutputs, AnOutputPastTheFileSizeLimitIsAScriptError) {
    for (const char* command : {"shot", "dump"}) {
        SCOPED_TRACE(command);
        e2e::KeptFolder folder;
        e2e::WriteFile(folder / "out", "the user's own bytes\n", 0644);
        const Tree before = e2e::Snapshot(folder.path);
        e2e::RunLimits limits;
        limits.fileSize = 1000;  // below a picture of the table and a dump, above a message
        const e2e::Outcome run =
            e2e::RunRunner(folder.path, "button 100\n" + std::string(command) + " out\n", limits);
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.signal, 0) << "ended by signal " << run.signal;
        EXPECT_EQ(run.exitCode, SCRIPT_ERROR) << run.stderrText;
        EXPECT_NE(run.stderrText.find("scenario.script:2:"), std::string::npos) << run.stderrText;
        EXPECT_EQ(e2e::Snapshot(folder.path), before) << Describe(e2e::Snapshot(folder.path));
    }
}

// A megabyte of a line, with bytes that would drive a terminal, in every place a message quotes.
TEST_F(RunnerOutputs, AMessageQuotesAtMostEightyCharactersOfALineEscaped) {
    const std::string flood = "\x1b[31m\xff" + std::string(1 << 20, 'x');
    const std::string lines[] = {
        "unknown" + flood,          "key " + flood,       "key " + flood + "+a",
        "click " + flood + " 1",    "menu Game/" + flood, "menu " + flood + "/New",
        "shot " + flood + "/s.png", "dump " + flood,
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line.substr(0, 12));
        e2e::KeptFolder folder;
        const e2e::Outcome run = e2e::RunRunner(folder.path, "button 100\n" + line + "\n");
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.exitCode, SCRIPT_ERROR);
        EXPECT_NE(run.stderrText.find("scenario.script:2:"), std::string::npos)
            << run.stderrText.substr(0, 300);
        EXPECT_LT(run.stderrText.size(), 400u) << run.stderrText.substr(0, 300);
        EXPECT_NE(run.stderrText.find("\\x1B[31m\\xFFxxx"), std::string::npos)
            << run.stderrText.substr(0, 300);
        for (char c : run.stderrText)
            ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F))
                << "a raw byte " << static_cast<int>(static_cast<unsigned char>(c));
    }
}

}  // namespace
