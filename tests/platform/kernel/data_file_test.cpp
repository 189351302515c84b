// data_file_test.cpp: the data folder, and data files read whole and edited under the lock.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/kernel/kernel_internal.h"
#include "platform/win.h"
#include "tests/platform/kernel/temp_folder.h"

namespace {

// Points HOME and XDG_DATA_HOME at a test's own folder and puts them back afterwards.
class DataFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* oldHome = std::getenv("HOME");
        savedHome_ = oldHome != nullptr ? oldHome : "";
        const char* data = std::getenv("XDG_DATA_HOME");
        hadData_ = data != nullptr;
        if (hadData_) savedData_ = data;
        ::setenv("HOME", home.path().c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
        kernel::SetDataDirectory(nullptr);
    }
    void TearDown() override {
        ::setenv("HOME", savedHome_.c_str(), 1);
        if (hadData_) ::setenv("XDG_DATA_HOME", savedData_.c_str(), 1);
        kernel::SetDataDirectory(nullptr);
    }
    static std::string Read(LPCSTR name) {
        std::string buffer(DATA_FILE_LIMIT, '\0');
        int length = ReadDataFile(name, buffer.data(), DATA_FILE_LIMIT);
        return length >= 0 ? buffer.substr(0, static_cast<size_t>(length))
                           : "<" + std::to_string(length) + ">";
    }
    TempFolder home;

  private:
    std::string savedHome_, savedData_;
    bool hadData_ = false;
};

// Appends `data` (a C string) to the text; a null `data` leaves the file as it is.
int Append(LPCSTR text, int length, LPSTR out, int outSize, LPVOID data) {
    if (data == nullptr) return -1;
    std::string next = std::string(text, static_cast<size_t>(length)) + static_cast<char*>(data);
    if (static_cast<int>(next.size()) > outSize) return -1;
    next.copy(out, next.size());
    return static_cast<int>(next.size());
}

TEST_F(DataFiles, TheFolderFollowsXdgDataHomeElseHome) {
    char folder[512];
    ASSERT_GT(GetDataFolder(folder, sizeof folder), 0);
    EXPECT_EQ(std::string(folder), home / ".local/share/morvaine");
    ::setenv("XDG_DATA_HOME", (home / "xdg").c_str(), 1);
    ASSERT_GT(GetDataFolder(folder, sizeof folder), 0);
    EXPECT_EQ(std::string(folder), home / "xdg/morvaine");
    ::setenv("XDG_DATA_HOME", "relative", 1);
    ASSERT_GT(GetDataFolder(folder, sizeof folder), 0);
    EXPECT_EQ(std::string(folder), home / ".local/share/morvaine");
    EXPECT_EQ(GetDataFolder(folder, 4), 0) << "a buffer too small is refused";
}

TEST_F(DataFiles, AnEditMakesThePrivateFolderAndReplacesTheFileWhole) {
    ::setenv("XDG_DATA_HOME", (home / "xdg").c_str(), 1);
    EXPECT_EQ(Read("stats"), "<-1>");
    EXPECT_FALSE(std::filesystem::exists(home / "xdg")) << "reading makes no folder";
    char first[] = "one\n", second[] = "two\n";
    ASSERT_TRUE(EditDataFile("stats", Append, first));
    ASSERT_TRUE(EditDataFile("stats", Append, second));
    EXPECT_EQ(Read("stats"), "one\ntwo\n");
    EXPECT_TRUE(EditDataFile("stats", Append, nullptr)) << "leaving the file is no failure";
    EXPECT_EQ(Read("stats"), "one\ntwo\n");
    struct stat info {};
    ASSERT_EQ(::stat((home / "xdg/morvaine").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
}

// Names outside the folder, files too large and files that are no regular files are refused and
// left as they are.
TEST_F(DataFiles, HostileNamesAndFilesAreRefusedUntouched) {
    kernel::SetDataDirectory((home / "data").c_str());
    std::filesystem::create_directories(home / "data");
    char text[] = "x";
    for (LPCSTR name : {"", ".", "..", "../escape", "a/b"}) {
        EXPECT_FALSE(EditDataFile(name, Append, text)) << name;
        EXPECT_EQ(Read(name), "<-2>") << name;
    }
    EXPECT_FALSE(std::filesystem::exists(home / "escape"));

    std::string huge(DATA_FILE_LIMIT + 1, 'h');
    std::ofstream(home / "data/huge", std::ios::binary) << huge;
    EXPECT_EQ(Read("huge"), "<-2>");
    EXPECT_FALSE(EditDataFile("huge", Append, text));
    EXPECT_EQ(std::filesystem::file_size(home / "data/huge"), huge.size());

    ASSERT_EQ(::mkfifo((home / "data/fifo").c_str(), 0600), 0);
    EXPECT_EQ(Read("fifo"), "<-2>");
    std::filesystem::create_directories(home / "data/folder");
    EXPECT_EQ(Read("folder"), "<-2>");
    EXPECT_FALSE(EditDataFile("folder", Append, text));

    char small[4];
    std::ofstream(home / "data/five", std::ios::binary) << "12345";
    EXPECT_EQ(ReadDataFile("five", small, sizeof small), DATA_FILE_UNREADABLE);
}

}  // namespace
