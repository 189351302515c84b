// in_place_write_test.cpp: a save killed at any point leaves the old file or the new one, never
// a torn one or a temporary; a file of more than one name, or of an owner or group the writer may
// not give, is written in place under a lock and stays one file with its owner and group; a second
// writer in place never writes into the middle of the first one's file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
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
// `between(n)` runs after n chunks are written, from 0 to all of them, before the close.
int Save(
    const std::string& name, const std::string& bytes,
    const std::function<void(int)>& between = [](int) {}) {
    OFSTRUCT of{};
    HFILE file = OpenFile(name.c_str(), &of, OF_CREATE);
    if (file == HFILE_ERROR) return 1;
    const size_t chunk = bytes.size() / CHUNKS;
    for (int i = 0; i < CHUNKS; ++i) {
        between(i);
        if (_lwrite(file, bytes.data() + i * chunk, static_cast<UINT>(chunk)) != chunk) return 2;
    }
    between(CHUNKS);
    return _lclose(file) == 0 ? 0 : 3;
}

// A `between` that kills the process after `chunks` chunks.
std::function<void(int)> KillAfter(int chunks) {
    return [chunks](int written) {
        if (written == chunks) ::raise(SIGKILL);
    };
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
            const int ended =
                InChild([&] { return Save("game.sav", NewBytes('n'), KillAfter(killAfter)); });
            ASSERT_EQ(ended, -SIGKILL);
            EXPECT_EQ(Load("game.sav"), OLD_BYTES);
            if (way.secondName) {
                EXPECT_EQ(ReadWhole("other-name.sav"), OLD_BYTES);
            }

            const LiveWriter running(here.folder().path(), "game.sav");
            EXPECT_EQ(Save("game.sav", NewBytes('m')), 0);
            EXPECT_EQ(ReadWhole("game.sav"), NewBytes('m'));
            if (way.secondName) {
                EXPECT_EQ(ReadWhole("other-name.sav"), NewBytes('m'));
            }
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
    ASSERT_EQ(InChild([&] { return Save("game.sav", NewBytes('n'), KillAfter(2)); }), -SIGKILL);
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

// A second copy saving the same name in place while the first is half way through (a file in a
// folder they may not write): it waits for the first, or says it failed, and never writes into the
// middle of the first one's file.
TEST_F(InPlaceWrites, ASecondWriterInPlaceNeverWritesIntoTheFirstOnesFile) {
    WriteWhole("game.sav", OLD_BYTES);
    // Permissions do not bind the superuser: run as root, the writers are the user nobody.
    const uid_t writer = ::geteuid() == 0 ? NOBODY : 0;
    if (writer != 0) {
        ASSERT_EQ(::chown("game.sav", NOBODY, NOBODY), 0);
        ASSERT_EQ(::chown((here.folder() / "settings").c_str(), NOBODY, NOBODY), 0);
        ASSERT_EQ(::chown(here.folder().path().c_str(), NOBODY, NOBODY), 0);
    }
    ::chmod(here.folder().path().c_str(), 0555);
    int halfWay[2], resume[2];
    ASSERT_EQ(::pipe(halfWay), 0);
    ASSERT_EQ(::pipe(resume), 0);
    // The first writer stops after half its chunks until it is told to go on.
    const pid_t first = ::fork();
    if (first == 0) {
        if (writer != 0 && (::setgid(writer) != 0 || ::setuid(writer) != 0)) _exit(126);
        _exit(Save("game.sav", NewBytes('a'), [&](int written) {
            if (written != CHUNKS / 2) return;
            char byte = 'h';
            (void)!::write(halfWay[1], &byte, 1);
            (void)!::read(resume[0], &byte, 1);
        }));
    }
    char byte = 0;
    ::close(halfWay[1]);
    if (::read(halfWay[0], &byte, 1) != 1) {
        ::waitpid(first, nullptr, 0);
        ::chmod(here.folder().path().c_str(), 0755);
        GTEST_SKIP() << "the user nobody cannot be taken on here";
    }
    // The second writer saves while the first stands half way, and ends (done, or given up).
    const int second = InChild([&] { return Save("game.sav", NewBytes('b')); }, writer);
    (void)!::write(resume[1], &byte, 1);
    int status = 0;
    ::waitpid(first, &status, 0);
    ::chmod(here.folder().path().c_str(), 0755);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first save failed";
    const std::string file = ReadWhole("game.sav");
    EXPECT_TRUE(file == NewBytes('a') || (second == 0 && file == NewBytes('b')))
        << "the second save " << (second == 0 ? "succeeded" : "failed") << "; the file begins "
        << file.substr(0, 8) << " and is " << file.size() << " bytes";
    const fs::path journals = here.folder() / "settings/unfinished-writes";
    EXPECT_TRUE(!fs::exists(journals) || fs::is_empty(journals)) << "no journal is left";
}

}  // namespace
