// runner_hostile_names_test.cpp: Save and Load given names that are not what they seem (FIFOs,
// devices, folders, links that lead nowhere or in a loop, files of other permissions, planted
// temporary names, a folder that cannot be written) and a file-size limit, through the real
// commands: each run ends within seconds with the message the player should see, every old file
// keeps its bytes and its mode, and nothing is left behind.
//
// Permissions do not bind the superuser: run as root, the program is run as the user nobody.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/hostile_files.h"

namespace {

namespace fs = std::filesystem;
using e2e::Describe;
using e2e::Entry;
using e2e::Outcome;
using e2e::RunLimits;
using e2e::RunRunner;
using e2e::Snapshot;
using e2e::TIME_ALLOWED;
using e2e::Tree;
using e2e::WriteFile;
using nlohmann::json;

constexpr int RECORD_SIZE = 126;
constexpr uint8_t MAGIC = 0x92;

const char SAVED[] = "File Saved Sucessfully.";
const char NOT_SAVED[] = "Error writing file! Game NOT saved.";
const char NOT_OPENED[] = "Fail to open file.";
const char NOT_A_GAME[] = "Data read error.";
const char LOADED[] = "";  // no message box: the game is on the table

// The text of the message box on top of a dump, "" when no message box is there.
std::string MessageOf(const std::string& dumpPath) {
    if (!e2e::FileExists(dumpPath)) return "<no dump>";
    const json dump = e2e::ReadJson(dumpPath);
    const json& top = dump.at("windows").back();
    if (top.at("class") != "messagebox") return LOADED;
    const json* text = e2e::FindChild(top, -1);
    return text != nullptr ? text->at("text").get<std::string>() : "<no text>";
}

bool IsSavedGame(const Entry& entry) {
    return entry.type == 'f' && entry.content.size() >= 2u * RECORD_SIZE &&
           entry.content.size() % RECORD_SIZE == 0 &&
           static_cast<uint8_t>(entry.content[1]) == MAGIC;
}

class HostileNames : public ::testing::Test {
  protected:
    void SetUp() override {
        if (e2e::AsRoot() && !e2e::CanRunAsNobody())
            GTEST_SKIP() << "run as root, and the user nobody cannot be taken on";
    }
};

struct NameCase {
    const char* what;
    std::function<void(const std::string& folder)> plant;
    std::string typed;  // the name typed into the Save and Load boxes
    const char* saveMessage;
    const char* loadMessage;
    std::string written;  // the entry that holds the saved game afterwards, "" when none may change
    bool stdinOpenPipe = false;
};

const std::string OLD_BYTES = "the user's own bytes, not a saved game\n";

const std::vector<NameCase>& NameCases() {
    static const std::vector<NameCase> cases = {
        {"a FIFO", [](const std::string& f) { ::mkfifo((f + "/fifo").c_str(), 0644); }, "fifo",
         NOT_SAVED, NOT_OPENED, ""},
        {"a device", [](const std::string&) {}, "/dev/null", NOT_SAVED, NOT_OPENED, ""},
        {"standard input, an open pipe", [](const std::string&) {}, "/dev/stdin", NOT_SAVED,
         NOT_OPENED, "", true},
        {"a folder", [](const std::string& f) { fs::create_directory(f + "/folder"); }, "folder",
         NOT_SAVED, NOT_OPENED, ""},
        {"a link that leads nowhere",
         [](const std::string& f) { fs::create_symlink("absent.sav", f + "/dangling"); },
         "dangling", NOT_SAVED, NOT_OPENED, ""},
        {"links in a loop",
         [](const std::string& f) {
             fs::create_symlink("loop2", f + "/loop1");
             fs::create_symlink("loop1", f + "/loop2");
         },
         "loop1", NOT_SAVED, NOT_OPENED, ""},
        {"a read-only file",
         [](const std::string& f) { WriteFile(f + "/readonly.sav", OLD_BYTES, 0444); },
         "readonly.sav", NOT_SAVED, NOT_A_GAME, ""},
        {"a private file",
         [](const std::string& f) { WriteFile(f + "/private.sav", OLD_BYTES, 0600); },
         "private.sav", SAVED, LOADED, "private.sav"},
        {"a link to a file",
         [](const std::string& f) {
             WriteFile(f + "/target.sav", OLD_BYTES, 0640);
             fs::create_symlink("target.sav", f + "/link.sav");
         },
         "link.sav", SAVED, LOADED, "target.sav"},
        {"a file planted at a temporary name",
         [](const std::string& f) { WriteFile(f + "/planted.sav.$$$", OLD_BYTES, 0644); },
         "planted.sav", SAVED, LOADED, "planted.sav"},
        {"a link planted at a temporary name",
         [](const std::string& f) {
             WriteFile(f + "/victim", OLD_BYTES, 0644);
             fs::create_symlink("victim", f + "/decoy.sav.$$$");
         },
         "decoy.sav", SAVED, LOADED, "decoy.sav"},
        {"a writable file in a folder that cannot be written",
         [](const std::string& f) {
             fs::create_directory(f + "/locked");
             WriteFile(f + "/locked/game.sav", OLD_BYTES, 0644);
             ::chmod((f + "/locked").c_str(), 0555);
         },
         "locked/game.sav", SAVED, LOADED, "locked/game.sav"},
    };
    return cases;
}

// Saves the game under the case's name and loads it back, each time with the typed name.
void SaveAndLoad(const NameCase& c) {
    e2e::KeptFolder folder;
    c.plant(folder.path);
    const Tree before = Snapshot(folder.path);
    const std::string script = "button 100\nclick 264 317\nmenu Game/Save\ntype " + c.typed +
                               "\nbutton 101\ndump save.json\nkey Return\nmenu Game/Load\ntype " +
                               c.typed + "\nbutton 101\ndump load.json\n";
    RunLimits limits;
    limits.stdinOpenPipe = c.stdinOpenPipe;
    const Outcome run = RunRunner(folder.path, script, limits);
    ASSERT_TRUE(run.ended) << "still running after " << TIME_ALLOWED.count() << " s";
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(MessageOf(folder / "save.json"), c.saveMessage);
    EXPECT_EQ(MessageOf(folder / "load.json"), c.loadMessage);

    Tree after = Snapshot(folder.path);
    if (!c.written.empty()) {
        ASSERT_TRUE(after.count(c.written)) << Describe(after);
        EXPECT_TRUE(IsSavedGame(after[c.written])) << c.written;
        if (before.count(c.written)) {
            EXPECT_EQ(after[c.written].mode, before.at(c.written).mode)
                << "the saved game's permissions";
        } else {
            EXPECT_EQ(after[c.written].mode & 0002, 0u);
        }
        after.erase(c.written);
    }
    Tree unchanged = before;
    unchanged.erase(c.written);
    EXPECT_EQ(after, unchanged) << "before:\n"
                                << Describe(unchanged) << "after:\n"
                                << Describe(after);
    ::chmod((folder / "locked").c_str(), 0755);  // so that the folder can be removed
}

TEST_F(HostileNames, SaveAndLoadEndPromptlyAndKeepEveryOldFile) {
    for (const NameCase& c : NameCases()) {
        SCOPED_TRACE(c.what);
        SaveAndLoad(c);
    }
}

// The proposal probes each numbered name with the reader's own open: a name that is no file to
// read (a FIFO, a folder) fails it at once, never waited on, and so ends the proposal there.
TEST_F(HostileNames, ANumberedNameThatIsNoFileEndsTheProposalWithoutAWait) {
    struct Case {
        const char* what;
        std::function<void(const std::string& folder)> plant;
        const char* saveProposal;
        const char* loadProposal;
    };
    const Case cases[] = {
        {"a FIFO at the first number",
         [](const std::string& f) { ::mkfifo((f + "/morvsave.000").c_str(), 0644); },
         "morvsave.000", ""},
        {"a folder after a saved game",
         [](const std::string& f) {
             WriteFile(f + "/morvsave.000", OLD_BYTES, 0644);
             fs::create_directory(f + "/morvsave.001");
             WriteFile(f + "/morvsave.002", OLD_BYTES, 0644);
         },
         "morvsave.001", "morvsave.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::KeptFolder folder;
        c.plant(folder.path);
        const Tree before = Snapshot(folder.path);
        const Outcome run = RunRunner(folder.path,
                                      "button 100\nmenu Game/Save\ndump save.json\nbutton 102\n"
                                      "menu Game/Load\ndump load_dialog.json\nbutton 102\n");
        ASSERT_TRUE(run.ended) << "still running after " << TIME_ALLOWED.count() << " s";
        EXPECT_EQ(run.exitCode, 0) << run.stderrText;
        auto proposal = [&](const std::string& dump) {
            const json windows = e2e::ReadJson(folder / dump).at("windows");
            const json* box = e2e::FindChild(windows.back(), 100);
            return box != nullptr ? box->at("text").get<std::string>() : "<no name box>";
        };
        EXPECT_EQ(proposal("save.json"), c.saveProposal);
        EXPECT_EQ(proposal("load_dialog.json"), c.loadProposal);
        EXPECT_EQ(Snapshot(folder.path), before);
    }
}

// A settings file that is a FIFO is read as no file and never replaced.
TEST_F(HostileNames, AFifoAsTheSettingsFileIsNeitherWaitedOnNorReplaced) {
    e2e::KeptFolder folder;
    fs::create_directories(folder / "config");
    ASSERT_EQ(::mkfifo((folder / "config/tavrine.ini").c_str(), 0644), 0);
    const Outcome run = RunRunner(
        folder.path, "button 100\nmenu Game/Variations\nbutton 102\nbutton 103\ndump new.json\n");
    ASSERT_TRUE(run.ended) << "still running after " << TIME_ALLOWED.count() << " s";
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(fs::symlink_status(folder / "config/tavrine.ini").type(), fs::file_type::fifo);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "config"), fs::directory_iterator()), 2)
        << "the FIFO and the writers' lock, nothing else";
}

// A save past the file-size limit is a failed write, not the end of the program; the old file
// stays as it was, whether the game was written beside it or (in a folder that cannot be written)
// in its place.
TEST_F(HostileNames, ASavePastTheFileSizeLimitFailsAndKeepsTheOldFile) {
    constexpr rlim_t LIMIT = 6000;  // above a dump, below a game of 64 stock turns (66 records)
    for (const std::string name : {"game.sav", "locked/game.sav"}) {
        SCOPED_TRACE(name);
        e2e::KeptFolder folder;
        fs::create_directory(folder / "locked");
        WriteFile(folder / name, OLD_BYTES, 0644);
        ::chmod((folder / "locked").c_str(), 0555);
        const Tree before = Snapshot(folder.path);
        std::string script = "button 100\n";
        for (int turn = 0; turn < 64; ++turn)
            script += "click 39 155\n";
        script += "menu Game/Save\ntype " + name + "\nbutton 101\ndump save.json\n";
        RunLimits limits;
        limits.fileSize = LIMIT;
        const Outcome run = RunRunner(folder.path, script, limits);
        const Tree after = Snapshot(folder.path);
        ::chmod((folder / "locked").c_str(), 0755);  // so that the folder can be removed
        ASSERT_TRUE(run.ended) << "still running after " << TIME_ALLOWED.count() << " s";
        EXPECT_EQ(run.signal, 0) << "ended by signal " << run.signal;
        EXPECT_EQ(run.exitCode, 0) << run.stderrText;
        EXPECT_EQ(MessageOf(folder / "save.json"), NOT_SAVED);
        EXPECT_EQ(after, before) << Describe(after);
    }
}

}  // namespace
