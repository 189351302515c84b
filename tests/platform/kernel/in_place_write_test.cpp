// in_place_write_test.cpp: a save killed at any point leaves the old file or the new one, never
// a torn one or a temporary; a file of more than one name, or of an owner or group the writer may
// not give, is written in place under a lock and stays one file with its owner and group; two
// writers in place at once never mix their bytes.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/kernel/kernel_internal.h"
#include "platform/win.h"
#include "tests/platform/kernel/temp_folder.h"
#include "tests/platform/kernel/writers.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t NOBODY = 65534;
constexpr int CHUNKS = 4;
const std::string OLD_BYTES(3000, 'o');

// The new file, written in CHUNKS writes.
std::string NewBytes(char fill) {
    return std::string(CHUNKS * 1000, fill);
}

// Saves `bytes` to `name` as the game does: create, write in chunks, close; 0 when it succeeded.
// With `killAfter` at 0 or more the process is killed after that many chunks, before the close.
int Save(const std::string& name, const std::string& bytes, int killAfter = -1) {
    OFSTRUCT of{};
    HFILE file = OpenFile(name.c_str(), &of, OF_CREATE);
    if (file == HFILE_ERROR) return 1;
    const size_t chunk = bytes.size() / CHUNKS;
    for (int i = 0; i < CHUNKS; ++i) {
        if (i == killAfter) ::raise(SIGKILL);
        if (_lwrite(file, bytes.data() + i * chunk, static_cast<UINT>(chunk)) != chunk) return 2;
    }
    if (killAfter == CHUNKS) ::raise(SIGKILL);
    return _lclose(file) == 0 ? 0 : 3;
}

// What the program reads of `name` through OpenFile, "<not opened>" when it cannot open it.
std::string Load(const std::string& name) {
    OFSTRUCT of{};
    HFILE file = OpenFile(name.c_str(), &of, OF_READ);
    if (file == HFILE_ERROR) return "<not opened>";
    std::string bytes;
    char chunk[4096];
    for (UINT got; (got = _lread(file, chunk, sizeof chunk)) > 0 && got != UINT(HFILE_ERROR);)
        bytes.append(chunk, got);
    _lclose(file);
    return bytes;
}

// Runs `body` in a child process as `user` (the test's own when 0); its exit status, or -signal.
template <typename Body>
int InChild(Body body, uid_t user = 0) {
    pid_t pid = ::fork();
    if (pid == 0) {
        if (user != 0 && (::setgid(user) != 0 || ::setuid(user) != 0)) _exit(126);
        _exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

class InPlaceWrites : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(here.folder() / "settings");
        kernel::SetProfileDirectory((here.folder() / "settings").c_str());
    }
    void TearDown() override { kernel::SetProfileDirectory(nullptr); }

    // Every entry of the folder and of the settings folder's journals, but the settings folder.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(here.folder().path()))
            if (entry.path().filename() != "settings" &&
                entry.path().filename() != "unfinished-writes")
                names.insert(fs::relative(entry.path(), here.folder().path()).string());
        return names;
    }
    static ino_t InodeOf(const std::string& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
    }

    InTempFolder here;
};

// A kill after the open, after each write and before the close: the program then loads the old
// bytes, and the next save leaves nothing behind but the file (and a live writer's temporary).
TEST_F(InPlaceWrites, AKilledSaveLeavesTheOldFileAndTheNextSaveNothingElse) {
    struct Way {
        const char* what;
        bool secondName;  // a file of two names is written in place
    };
    for (const Way way : {Way{"replaced", false}, Way{"in place", true}}) {
        for (int killAfter = 0; killAfter <= CHUNKS; ++killAfter) {
            SCOPED_TRACE(std::string(way.what) + ", killed after " + std::to_string(killAfter) +
                         " writes");
            WriteWhole("game.sav", OLD_BYTES);
            if (way.secondName) fs::create_hard_link("game.sav", "other-name.sav");
            const std::set<std::string> before = Entries();
            const int ended = InChild([&] { return Save("game.sav", NewBytes('n'), killAfter); });
            ASSERT_EQ(ended, -SIGKILL);
            EXPECT_EQ(Load("game.sav"), OLD_BYTES);
            if (way.secondName) EXPECT_EQ(ReadWhole("other-name.sav"), OLD_BYTES);

            const LiveWriter running(here.folder().path(), "game.sav");
            EXPECT_EQ(Save("game.sav", NewBytes('m')), 0);
            EXPECT_EQ(ReadWhole("game.sav"), NewBytes('m'));
            if (way.secondName) EXPECT_EQ(ReadWhole("other-name.sav"), NewBytes('m'));
            std::set<std::string> expected = before;
            expected.insert(running.name());
            EXPECT_EQ(Entries(), expected);
            const fs::path journals = here.folder() / "settings/unfinished-writes";
            EXPECT_TRUE(!fs::exists(journals) || fs::is_empty(journals)) << "no journal is left";
            fs::remove(running.name());
            fs::remove("game.sav");
            fs::remove("other-name.sav");
        }
    }
}

// The old bytes come back when the killed writer's file is next opened by any copy of the
// program, even one that only probes or reads it.
TEST_F(InPlaceWrites, AnotherCopyPutsTheOldBytesBackBeforeItReads) {
    WriteWhole("game.sav", OLD_BYTES);
    fs::create_hard_link("game.sav", "other-name.sav");
    ASSERT_EQ(InChild([&] { return Save("game.sav", NewBytes('n'), 2); }), -SIGKILL);
    EXPECT_NE(ReadWhole("game.sav"), OLD_BYTES) << "the file itself is half written";
    EXPECT_EQ(InChild([&] { return Load("other-name.sav") == OLD_BYTES ? 0 : 1; }), 0);
    EXPECT_EQ(ReadWhole("game.sav"), OLD_BYTES);
}

// A file of two names stays one file, its mode kept.
TEST_F(InPlaceWrites, AFileOfTwoNamesStaysOneFile) {
    WriteWhole("game.sav", OLD_BYTES);
    ::chmod("game.sav", 0640);
    fs::create_hard_link("game.sav", "other-name.sav");
    const ino_t inode = InodeOf("game.sav");
    ASSERT_EQ(Save("game.sav", NewBytes('n')), 0);
    EXPECT_EQ(InodeOf("game.sav"), inode);
    EXPECT_EQ(InodeOf("other-name.sav"), inode);
    EXPECT_EQ(ReadWhole("other-name.sav"), NewBytes('n'));
    EXPECT_EQ(fs::status("game.sav").permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The superuser gives the new file the old one's owner and group; a member of the group, who may
// not, writes the file in place: owner, group and the group's write permission stay.
TEST_F(InPlaceWrites, OwnerAndGroupAreKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "files of another user are made by the superuser only";
    WriteWhole("others.sav", OLD_BYTES);
    ASSERT_EQ(::chown("others.sav", NOBODY, NOBODY), 0);
    ASSERT_EQ(Save("others.sav", NewBytes('r')), 0) << "the superuser saves over nobody's file";
    struct stat info {};
    ASSERT_EQ(::stat("others.sav", &info), 0);
    EXPECT_EQ(info.st_uid, NOBODY);
    EXPECT_EQ(info.st_gid, NOBODY);

    // A file of root's, group-writable by nobody's group, in a folder nobody may write.
    WriteWhole("shared.sav", OLD_BYTES);
    ASSERT_EQ(::chown("shared.sav", 0, NOBODY), 0);
    ::chmod("shared.sav", 0664);
    ASSERT_EQ(::chown(here.folder().path().c_str(), NOBODY, NOBODY), 0);
    ASSERT_EQ(::chown((here.folder() / "settings").c_str(), NOBODY, NOBODY), 0);
    const ino_t inode = InodeOf("shared.sav");
    const int saved = InChild([&] { return Save("shared.sav", NewBytes('g')); }, NOBODY);
    if (saved == 126) GTEST_SKIP() << "the user nobody cannot be taken on here";
    EXPECT_EQ(saved, 0);
    ASSERT_EQ(::stat("shared.sav", &info), 0);
    EXPECT_EQ(info.st_uid, 0u);
    EXPECT_EQ(info.st_gid, NOBODY);
    EXPECT_EQ(info.st_mode & 07777, 0664u);
    EXPECT_EQ(info.st_ino, inode);
    EXPECT_EQ(ReadWhole("shared.sav"), NewBytes('g'));
}

// Two copies saving one name in place at once, over and over: every save says it succeeded, and
// the file is always one writer's whole file, never a mix.
TEST_F(InPlaceWrites, TwoWritersInPlaceAtOnceNeverMixTheirBytes) {
    constexpr int SAVES = 150;
    WriteWhole("game.sav", NewBytes('a'));
    fs::create_hard_link("game.sav", "other-name.sav");
    pid_t writers[2];
    const char fills[2] = {'a', 'b'};
    for (int w = 0; w < 2; ++w) {
        writers[w] = ::fork();
        if (writers[w] == 0) {
            for (int i = 0; i < SAVES; ++i)
                if (Save("game.sav", NewBytes(fills[w])) != 0) _exit(1);
            _exit(0);
        }
    }
    for (pid_t pid : writers) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
    const std::string last = ReadWhole("game.sav");
    EXPECT_TRUE(last == NewBytes('a') || last == NewBytes('b')) << last.substr(0, 40);
}

}  // namespace
