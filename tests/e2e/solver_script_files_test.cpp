// solver_script_files_test.cpp: morvaine-solver --script FILE given names that are not what they
// seem: only a regular file the user may write is replaced (a link's target, the link kept), a
// link planted beside the name is never written through, and whatever fails ends promptly with a
// message, every old entry as it was and nothing left behind.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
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

void WriteFile(const std::string& path, const std::string& bytes, mode_t mode) {
    std::ofstream(path, std::ios::binary) << bytes;
    ::chmod(path.c_str(), mode);
}

e2e::Outcome Solve(const std::string& folder, const std::string& script, e2e::RunLimits limits) {
    return e2e::RunHostile(
        folder, {MORVAINE_SOLVER, "--game", std::to_string(WON_GAME), "--script", script}, limits);
}

struct ScriptCase {
    const char* what;
    std::function<bool(const std::string& folder)> plant;  // false: cannot be set up here
    std::string named;                                     // the name given to --script
    std::string written;  // the entry that holds the script afterwards, "" when none may change
    bool asNobody = true;
};

const std::vector<ScriptCase>& ScriptCases() {
    static const std::vector<ScriptCase> cases = {
        {"no file", [](const std::string&) { return true; }, "won.script", "won.script"},
        {"a file of the user's",
         [](const std::string& f) {
             WriteFile(f + "/won.script", OLD_BYTES, 0640);
             return true;
         },
         "won.script", "won.script"},
        {"a FIFO", [](const std::string& f) { return ::mkfifo((f + "/fifo").c_str(), 0666) == 0; },
         "fifo", ""},
        {"a folder", [](const std::string& f) { return fs::create_directory(f + "/folder"); },
         "folder", ""},
        {"a read-only file",
         [](const std::string& f) {
             WriteFile(f + "/readonly.script", OLD_BYTES, 0444);
             return true;
         },
         "readonly.script", ""},
        {"a link to a file",
         [](const std::string& f) {
             WriteFile(f + "/target.script", OLD_BYTES, 0644);
             fs::create_symlink("target.script", f + "/link.script");
             return true;
         },
         "link.script", "target.script"},
        {"a link that leads nowhere",
         [](const std::string& f) {
             fs::create_symlink("absent.script", f + "/dangling");
             return true;
         },
         "dangling", ""},
        {"a link planted at the old temporary name",
         [](const std::string& f) {
             WriteFile(f + "/victim", OLD_BYTES, 0644);
             fs::create_symlink("victim", f + "/decoy.script.partial");
             return true;
         },
         "decoy.script", "decoy.script"},
        // Only the superuser may make a device node, and only it could replace one.
        {"a device node, run as root",
         [](const std::string& f) {
             return e2e::AsRoot() &&
                    ::mknod((f + "/device").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
         },
         "device", "", false},
    };
    return cases;
}

TEST(SolverScriptFiles, OnlyARegularFileTheUserMayWriteIsReplaced) {
    if (e2e::AsRoot() && !e2e::CanRunAsNobody())
        GTEST_SKIP() << "run as root, and the user nobody cannot be taken on";
    for (const ScriptCase& c : ScriptCases()) {
        SCOPED_TRACE(c.what);
        e2e::KeptFolder folder;
        if (!c.plant(folder.path)) {
            std::printf("skipped \"%s\": it cannot be set up by this user\n", c.what);
            continue;
        }
        const Tree before = e2e::Snapshot(folder.path);
        e2e::RunLimits limits;
        limits.asNobody = c.asNobody;
        const e2e::Outcome run = Solve(folder.path, c.named, limits);
        ASSERT_TRUE(run.ended) << "still running after " << e2e::TIME_ALLOWED.count() << " s";
        Tree after = e2e::Snapshot(folder.path);
        if (!c.written.empty()) {
            EXPECT_EQ(run.exitCode, 0) << run.stderrText;
            ASSERT_TRUE(after.count(c.written)) << Describe(after);
            EXPECT_EQ(after[c.written].type, 'f');
            EXPECT_EQ(after[c.written].content.rfind("# ", 0), 0u) << "a script";
            if (before.count(c.written)) {
                EXPECT_EQ(after[c.written].mode, before.at(c.written).mode);
            }
            after.erase(c.written);
        } else {
            EXPECT_EQ(run.exitCode, EXIT_ERROR);
            EXPECT_NE(run.stderrText.find("cannot write " + c.named), std::string::npos)
                << run.stderrText;
        }
        Tree unchanged = before;
        unchanged.erase(c.written);
        EXPECT_EQ(after, unchanged) << "before:\n"
                                    << Describe(unchanged) << "after:\n"
                                    << Describe(after);
    }
}

// Past the file-size limit the script cannot be written: a message, not the end of the program by
// a signal, and the old file as it was.
TEST(SolverScriptFiles, AScriptPastTheFileSizeLimitFailsAndKeepsTheOldFile) {
    if (e2e::AsRoot() && !e2e::CanRunAsNobody())
        GTEST_SKIP() << "run as root, and the user nobody cannot be taken on";
    e2e::KeptFolder folder;
    WriteFile(folder / "won.script", OLD_BYTES, 0644);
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
