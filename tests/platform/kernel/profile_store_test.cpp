// profile_store_test.cpp: where profile files live, and how they are replaced.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "platform/kernel/kernel_internal.h"
#include "platform/win.h"
#include "tests/platform/kernel/temp_folder.h"
#include "tests/platform/kernel/writers.h"

namespace {

// Points HOME and XDG_CONFIG_HOME at a test's own folder and puts them back afterwards.
class SettingsEnvironment : public ::testing::Test {
  protected:
    // Leaves each test with an empty HOME folder, no XDG_CONFIG_HOME and no chosen profile folder,
    // so that bare names resolve from the environment and the real settings of whoever runs the
    // tests are not touched.
    void SetUp() override {
        const char* oldHome = std::getenv("HOME");
        // The text is copied because setenv may invalidate the pointer from getenv, and a null
        // pointer must not reach std::string.
        savedHome_ = oldHome != nullptr ? oldHome : "";
        const char* config = std::getenv("XDG_CONFIG_HOME");
        // An unset variable and one set to an empty text are different states, which the saved
        // string alone could not tell apart.
        hadConfig_ = config != nullptr;
        if (hadConfig_) savedConfig_ = config;
        ::setenv("HOME", home.path().c_str(), 1);
        ::unsetenv("XDG_CONFIG_HOME");
        kernel::SetProfileDirectory(nullptr);
    }
    void TearDown() override {
        ::setenv("HOME", savedHome_.c_str(), 1);
        if (hadConfig_) ::setenv("XDG_CONFIG_HOME", savedConfig_.c_str(), 1);
        // The home folder is removed only after TearDown, so a folder chosen by the test is
        // dropped here before it disappears.
        kernel::SetProfileDirectory(nullptr);
    }
    // Gives the permission bits without the file type, following symbolic links. A failed stat
    // gives 0, which matches none of the modes the tests expect.
    static mode_t ModeOf(const std::string& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
    }
    // Lists bare names of one level, without descending. The set makes comparisons independent of
    // the directory's order, which is unspecified.
    std::set<std::string> Entries(const std::filesystem::path& folder) const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    TempFolder home;

  private:
    std::string savedHome_;
    std::string savedConfig_;
    bool hadConfig_ = false;
};

TEST_F(SettingsEnvironment, BareNameGoesToXdgConfigHomeCreatedPrivate) {
    // Neither "deeper" nor "config" exists yet, so the write below has to make several levels of
    // folders, not just the last one.
    const std::string config = home / "deeper/config";
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    EXPECT_EQ(kernel::ProfileDirectory(), config + "/morvaine");
    // The default 5 comes back because there is no file; the read must not prepare the folder on
    // the way.
    EXPECT_EQ(GetPrivateProfileInt("morvai_f", "Variation", 5, "tavrine.ini"), 5u);
    EXPECT_FALSE(std::filesystem::exists(config)) << "reading creates no folder";

    ASSERT_TRUE(WritePrivateProfileString("morvai_f", "Variation", "2", "tavrine.ini"));
    EXPECT_EQ(ReadWhole(config + "/morvaine/tavrine.ini"), "[morvai_f]\r\nVariation=2\r\n");
    EXPECT_EQ(ModeOf(config + "/morvaine"), 0700u);
    // The parent folders made along the way must be as private as the last one.
    EXPECT_EQ(ModeOf(home / "deeper"), 0700u);
    EXPECT_EQ(GetPrivateProfileInt("morvai_f", "Variation", 5, "tavrine.ini"), 2u);
}

TEST_F(SettingsEnvironment, WithoutXdgConfigHomeTheFolderIsUnderHome) {
    EXPECT_EQ(kernel::ProfileDirectory(), home / ".config/morvaine");
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(kernel::ProfileDirectory(), home / ".config/morvaine")
        << "a relative value is ignored";
    ASSERT_TRUE(WritePrivateProfileString("s", "k", "1", "tavrine.ini"));
    EXPECT_EQ(ReadWhole(home / ".config/morvaine/tavrine.ini"), "[s]\r\nk=1\r\n");
}

TEST_F(SettingsEnvironment, ControlOverridesTheSettingsFolder) {
    const std::string chosen = home / "chosen";
    kernel::SetProfileDirectory(chosen.c_str());
    // A chosen folder is used exactly as given: unlike the folders from the environment, it gets
    // no "morvaine" below it.
    EXPECT_EQ(kernel::ProfileDirectory(), chosen);
    ASSERT_TRUE(WritePrivateProfileString("s", "k", "1", "tavrine.ini"));
    EXPECT_EQ(ReadWhole(chosen + "/tavrine.ini"), "[s]\r\nk=1\r\n");
    EXPECT_FALSE(std::filesystem::exists(home / ".config"));
    kernel::SetProfileDirectory("");
    EXPECT_EQ(kernel::ProfileDirectory(), home / ".config/morvaine");
}

TEST_F(SettingsEnvironment, NameWithAFolderIsUsedAsGivenAndItsFolderNotMade) {
    // The names below are relative, so the test needs a current directory of its own to resolve
    // them against.
    InTempFolder here;
    std::filesystem::create_directory("sub");
    ASSERT_TRUE(WritePrivateProfileString("s", "k", "1", "sub/game.ini"));
    EXPECT_EQ(ReadWhole("sub/game.ini"), "[s]\r\nk=1\r\n");
    // Only the settings folder for bare names is created on demand; a missing folder in a given
    // path makes the write fail and stays missing.
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "1", "absent/game.ini"));
    EXPECT_FALSE(std::filesystem::exists("absent"));
    EXPECT_FALSE(std::filesystem::exists(home / ".config"));
}

TEST_F(SettingsEnvironment, ReplacementIsANewFileRenamedOverTheOld) {
    const std::string path = home / "tavrine.ini";
    WriteWhole(path, "[s]\r\nk=1\r\n");
    ::chmod(path.c_str(), 0640);
    // A second name for the old file shows whether it was rewritten in place or replaced.
    std::filesystem::create_hard_link(path, home / "old-copy.ini");
    ASSERT_TRUE(WritePrivateProfileString("s", "k", "2", path.c_str()));
    EXPECT_EQ(ReadWhole(path), "[s]\r\nk=2\r\n");
    EXPECT_EQ(ReadWhole(home / "old-copy.ini"), "[s]\r\nk=1\r\n")
        << "the old file was never opened for writing";
    EXPECT_EQ(ModeOf(path), 0640u) << "the replacement keeps the file's permissions";
    EXPECT_EQ(Entries(home.path()),
              (std::set<std::string>{"tavrine.ini", "tavrine.ini.lock", "old-copy.ini"}))
        << "no temporary file is left behind";
}

TEST_F(SettingsEnvironment, NewProfileFileHonoursTheUmask) {
    // With this mask a file requested with mode 0666 ends up as 0666 & ~027 = 0640. The mask
    // belongs to the whole process, so the old one is put back before the result is checked.
    mode_t previous = ::umask(027);
    ASSERT_TRUE(WritePrivateProfileString("s", "k", "1", (home / "a.ini").c_str()));
    ::umask(previous);
    EXPECT_EQ(ModeOf(home / "a.ini"), 0640u);
}

TEST_F(SettingsEnvironment, SymbolicLinkStaysALinkToTheUpdatedFile) {
    std::filesystem::create_directory(home / "dotfiles");
    WriteWhole(home / "dotfiles/tavrine.ini", "[s]\r\nk=1\r\n");
    std::filesystem::create_symlink(home / "dotfiles/tavrine.ini", home / "tavrine.ini");
    ASSERT_TRUE(WritePrivateProfileString("s", "k", "2", (home / "tavrine.ini").c_str()));
    // Renaming the new file over the link itself would turn it into a regular file and leave the
    // one in dotfiles stale; the replacement has to happen at the link's target.
    EXPECT_TRUE(std::filesystem::is_symlink(home / "tavrine.ini"));
    EXPECT_EQ(ReadWhole(home / "dotfiles/tavrine.ini"), "[s]\r\nk=2\r\n");
}

TEST_F(SettingsEnvironment, FileThatCannotBeReadIsNotReplaced) {
    // A directory under the profile's name stands for something that exists but cannot be read as
    // a file. The file inside it shows whether the failed write disturbed anything.
    std::filesystem::create_directory(home / "tavrine.ini");
    WriteWhole(home / "tavrine.ini/keep", "x");
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "1", (home / "tavrine.ini").c_str()));
    EXPECT_EQ(ReadWhole(home / "tavrine.ini/keep"), "x");
    EXPECT_TRUE(std::filesystem::is_directory(home / "tavrine.ini"));
}

// A settings file that is no file of settings (a device, a FIFO) is read as unreadable: every
// setting has its default, and it is never replaced.
TEST_F(SettingsEnvironment, WhatIsNoSettingsFileReadsAsDefaultsAndIsKept) {
    std::filesystem::create_symlink("/dev/zero", home / "zero.ini");
    ASSERT_EQ(::mkfifo((home / "fifo.ini").c_str(), 0644), 0);
    struct Case {
        const char* name;
        std::filesystem::file_type type;
    };
    for (const Case& c : {Case{"zero.ini", std::filesystem::file_type::symlink},
                          Case{"fifo.ini", std::filesystem::file_type::fifo}}) {
        SCOPED_TRACE(c.name);
        const std::string path = home / c.name;
        EXPECT_EQ(GetPrivateProfileInt("s", "k", 5, path.c_str()), 5u);
        EXPECT_FALSE(WritePrivateProfileString("s", "k", "9", path.c_str()));
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), c.type);
    }
}

// A settings file longer than 64 KiB is read as far as that, in whole lines, and never replaced.
TEST_F(SettingsEnvironment, ALongSettingsFileIsReadInItsFirst64KiBAndKept) {
    const std::string entry = "[morvai_f]\r\nVariation=3\r\n";
    const std::string atLimit = entry + std::string(64 * 1024 - entry.size(), '\n');
    WriteWhole(home / "limit.ini", atLimit);
    // A line that the limit cuts in two is not read: "late=12" would read as 1.
    const std::string longer = atLimit.substr(0, atLimit.size() - 6) + "late=12\r\n" +
                               std::string(10 * 1024, ';') + "\r\n";
    WriteWhole(home / "long.ini", longer);
    EXPECT_EQ(GetPrivateProfileInt("morvai_f", "Variation", 5, (home / "limit.ini").c_str()), 3u);
    const std::string path = home / "long.ini";
    EXPECT_EQ(GetPrivateProfileInt("morvai_f", "Variation", 5, path.c_str()), 3u);
    EXPECT_EQ(GetPrivateProfileInt("morvai_f", "late", 5, path.c_str()), 5u);
    EXPECT_FALSE(WritePrivateProfileString("morvai_f", "Variation", "1", path.c_str()));
    EXPECT_EQ(ReadWhole(path), longer);
}

// The lock every writer takes is a regular file of its own: a link planted at its name is not
// followed (its target is neither made nor opened), and anything else there refuses the write.
TEST_F(SettingsEnvironment, ALockThatIsNoRegularFileRefusesTheWrite) {
    std::filesystem::create_directory(home / "folder");
    struct Case {
        const char* what;
        std::function<void(const std::string& lock)> plant;
    };
    const Case cases[] = {
        {"a link to a file that is not there",
         [&](const std::string& lock) { std::filesystem::create_symlink(home / "made", lock); }},
        {"a link to a device",
         [](const std::string& lock) { std::filesystem::create_symlink("/dev/null", lock); }},
        {"a FIFO", [](const std::string& lock) { ::mkfifo(lock.c_str(), 0644); }},
        {"a folder", [](const std::string& lock) { std::filesystem::create_directory(lock); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string ini = home / "folder/tavrine.ini";
        c.plant(ini + ".lock");
        const auto type = std::filesystem::symlink_status(ini + ".lock").type();
        EXPECT_FALSE(WritePrivateProfileString("s", "k", "1", ini.c_str()));
        EXPECT_FALSE(std::filesystem::exists(home / "made"));
        EXPECT_FALSE(std::filesystem::exists(ini));
        EXPECT_EQ(std::filesystem::symlink_status(ini + ".lock").type(), type);
        std::filesystem::remove(ini + ".lock");
    }
}

// A link that leads nowhere as the settings file is refused, as a save refuses it: nothing is made
// where it points, and the link stays.
TEST_F(SettingsEnvironment, ADanglingLinkAsTheSettingsFileIsRefused) {
    std::filesystem::create_symlink(home / "absent/tavrine.ini", home / "tavrine.ini");
    std::filesystem::create_symlink(home / "gone.ini", home / "dangling.ini");
    for (const char* name : {"tavrine.ini", "dangling.ini"}) {
        SCOPED_TRACE(name);
        const std::string path = home / name;
        EXPECT_FALSE(WritePrivateProfileString("s", "k", "1", path.c_str()));
        EXPECT_TRUE(std::filesystem::is_symlink(path));
    }
    EXPECT_FALSE(std::filesystem::exists(home / "gone.ini"));
    EXPECT_FALSE(std::filesystem::exists(home / "absent"));
}

// A relative HOME is ignored like a relative XDG_CONFIG_HOME: the settings never go under the
// current folder.
TEST_F(SettingsEnvironment, ARelativeHomeIsIgnored) {
    ::setenv("HOME", "relative/home", 1);
    const std::string folder = kernel::ProfileDirectory();
    EXPECT_TRUE(folder.empty() || folder[0] == '/') << folder;
    EXPECT_EQ(folder.find("relative/home"), std::string::npos) << folder;
}

// A writer ended while writing leaves its temporary file; the next writer takes them away, and
// nothing that is not one of them: not another name's, not a live writer's.
TEST_F(SettingsEnvironment, TemporariesOfWritersThatWereKilledAreRemoved) {
    const LiveWriter running(home.path(), "tavrine.ini");
    // A temporary of a running process that it does not hold locked (it may be about to lock it).
    const std::string unlocked = TemporaryName("tavrine.ini", running.pid(), 1);
    const std::set<std::string> others = {
        "tavrine.ini.tmp-",    "tavrine.ini.tmp-12",
        "tavrine.ini.tmp-x-1", TemporaryName("other.ini", EndedProcessId()),
        "tavrine.ini.bak",     unlocked};
    for (const std::string& name : others)
        WriteWhole(home / name, "keep");
    // A link planted at a stale temporary's name is no temporary of the program's: it is neither
    // followed nor removed.
    WriteWhole(home / "victim", "keep");
    const std::string planted = TemporaryName("tavrine.ini", EndedProcessId(), 5);
    std::filesystem::create_symlink("victim", home / planted);
    for (const std::string& stale : {TemporaryName("tavrine.ini", EndedProcessId(), 2),
                                     TemporaryName("tavrine.ini", 4194304, 17)})
        WriteWhole(home / stale, "stale");
    ASSERT_TRUE(WritePrivateProfileString("s", "k", "1", (home / "tavrine.ini").c_str()));
    std::set<std::string> expected = others;
    expected.insert({"tavrine.ini", "tavrine.ini.lock", running.name(), "victim", planted});
    EXPECT_EQ(Entries(home.path()), expected);
    EXPECT_EQ(ReadWhole(home / "victim"), "keep");
}

TEST_F(SettingsEnvironment, UnwritableFolderFailsAndKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    const std::string folder = home / "readonly";
    std::filesystem::create_directory(folder);
    WriteWhole(folder + "/tavrine.ini", "[s]\r\nk=1\r\n");
    // The lock file is there beforehand, so the write cannot fail merely for want of creating it;
    // it has to fail where the replacement file needs a new entry in the folder.
    WriteWhole(folder + "/tavrine.ini.lock", "");
    ::chmod(folder.c_str(), 0500);
    // Mode 0500 lets files in the folder be opened but not created, renamed or removed. Full
    // access is given back afterwards so that the temporary folder can be deleted.
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "2", (folder + "/tavrine.ini").c_str()));
    ::chmod(folder.c_str(), 0700);
    EXPECT_EQ(ReadWhole(folder + "/tavrine.ini"), "[s]\r\nk=1\r\n");
}

}  // namespace
