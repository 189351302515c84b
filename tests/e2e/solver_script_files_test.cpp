// solver_script_files_test.cpp: morvaine-solver --script FILE given names that are not what they
// seem: only a regular file the user may write is replaced (a link's target, the link kept), a
// link planted beside the name is never written through, and whatever fails ends promptly with a
// message, every old entry as it was and nothing left behind.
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

constexpr int WON_GAME = 7;  // won in a few hundredths of a second
constexpr int EXIT_ERROR = 3;
const std::string OLD_BYTES = "the user's own bytes\n";

e2e::Outcome Solve(const std::string& folder, const std::string& script, e2e::RunLimits limits) {
    return e2e::RunHostile(
        folder, {MORVAINE_SOLVER, "--game", std::to_string(WON_GAME), "--script", script}, limits);
}

// The names every output treats with care, and two of a script's own: no file yet, and a link
// planted at the name an earlier solver wrote its script under before renaming it.
std::vector<e2e::OutputName> ScriptNames() {
    std::vector<e2e::OutputName> names = e2e::OutputNames();
    names.push_back(
        {"no file", [](const std::string&) { return true; }, "won.script", "won.script"});
    names.push_back({"a link planted at the old temporary name",
                     [](const std::string& f) {
                         e2e::WriteFile(f + "/victim", OLD_BYTES, 0644);
                         fs::create_symlink("victim", f + "/decoy.script.partial");
                         return true;
                     },
                     "decoy.script", "decoy.script"});
    return names;
}

TEST(SolverScriptFiles, OnlyARegularFileTheUserMayWriteIsReplaced) {
    if (e2e::AsRoot() && !e2e::CanRunAsNobody())
        GTEST_SKIP() << "run as root, and the user nobody cannot be taken on";
    e2e::ExpectOutputsOnlyWhereAllowed(
        ScriptNames(),
        [](const std::string& folder, const e2e::OutputName& name) {
            e2e::RunLimits limits;
            limits.asNobody = name.asNobody;
            return Solve(folder, name.named, limits);
        },
        "# ", EXIT_ERROR, [](const std::string& named) { return "cannot write " + named; });
}

// Past the file-size limit the script cannot be written: a message, not the end of the program by
// a signal, and the old file as it was.
TEST(SolverScriptFiles, AScriptPastTheFileSizeLimitFailsAndKeepsTheOldFile) {
    if (e2e::AsRoot() && !e2e::CanRunAsNobody())
        GTEST_SKIP() << "run as root, and the user nobody cannot be taken on";
    e2e::KeptFolder folder;
    e2e::WriteFile(folder / "won.script", OLD_BYTES, 0644);
    const Tree before = e2e::Snapshot(folder.path);
    e2e::RunLimits limits;
    limits.fileSize = 4096;  // a won game's script is several times that
    const e2e::Outcome run = Solve(folder.path, "won.script", limits);
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.signal, 0) << "ended by signal " << run.signal;
    EXPECT_EQ(run.exitCode, EXIT_ERROR) << run.stderrText;
    EXPECT_NE(run.stderrText.find("cannot write won.script"), std::string::npos) << run.stderrText;
    EXPECT_EQ(e2e::Snapshot(folder.path), before) << Describe(e2e::Snapshot(folder.path));
}

}  // namespace
