// file_test.cpp: OpenFile and the DOS-style handle calls over real files in a temporary folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kernel/kernel_internal.h"
#include "platform/win.h"
#include "tests/platform/kernel/temp_folder.h"

namespace {

// Opens, reads, writes, seeks and closes real files through the Windows calls, then looks at the
// folder with the standard library to see what truly happened. `OpenFile` reports a failure twice,
// as HFILE_ERROR and as a DOS error number in the shared `of`, while the handle calls have only
// their answer. `_lread` and `_lwrite` answer unsigned, so their failures are compared with
// HFILE_ERROR converted to UINT. A created file gets its name only at `_lclose`, so checks by name
// must come after the close.
constexpr UINT UINT_ERROR = static_cast<UINT>(HFILE_ERROR);

class Files : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so each starts in a folder of its own; the
    // test that counts the directory's entries relies on this.
    InTempFolder here;
    OFSTRUCT of{};

    // Asks for the current directory at the time of the call, so it is right only while the test's
    // folder is current.
    std::string FullPath(const std::string& name) const {
        return (std::filesystem::current_path() / name).string();
    }
};

TEST_F(Files, CreateOpensAnEmptyFileReadWriteThatTakesTheNameWhenClosed) {
    WriteWhole("morvsave.000", "an older saved game");
    HFILE file = OpenFile("morvsave.000", &of, OF_CREATE);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_GE(file, 0);
    EXPECT_EQ(of.cBytes, 136);
    EXPECT_EQ(of.nErrCode, 0);
    EXPECT_STREQ(of.szPathName, FullPath("morvsave.000").c_str());
    EXPECT_EQ(_llseek(file, 0, 2), 0) << "the created file starts empty";
    EXPECT_EQ(ReadWhole("morvsave.000"), "an older saved game")
        << "the old file stays until the close";

    EXPECT_EQ(_lwrite(file, "abcdef", 6), 6);
    EXPECT_EQ(_llseek(file, 0, 0), 0);
    char back[8] = {};
    EXPECT_EQ(_lread(file, back, 6), 6) << "a created file is open for reading too";
    EXPECT_STREQ(back, "abcdef");
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(ReadWhole("morvsave.000"), "abcdef");
}

TEST_F(Files, OpenFailuresReportDosErrors) {
    std::filesystem::create_directory("folder");
    ASSERT_EQ(::mkfifo("fifo", 0644), 0);  // opening it would wait for a writer or a reader
    struct Case {
        const char* name;
        UINT style;
        UINT dosError;
    };
    // The number tells what was wrong: 2 for a missing file or an empty name, 3 for a missing
    // folder, 5 for something that exists but is not a regular file.
    static const Case cases[] = {
        {"missing.sav", OF_READ, 2},
        {"missing.sav", OF_WRITE, 2},
        {"missing.sav", OF_READWRITE, 2},
        {"nofolder/x.sav", OF_READ, 3},
        {"nofolder/x.sav", OF_CREATE, 3},
        {"folder", OF_READ, 5},
        {"folder", OF_CREATE, 5},
        {"fifo", OF_READ, 5},
        {"fifo", OF_WRITE, 5},
        {"fifo", OF_CREATE, 5},
        {"/dev/null", OF_READ, 5},
        {"/dev/null", OF_CREATE, 5},
        {"", OF_READ, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " style " + std::to_string(c.style));
        EXPECT_EQ(OpenFile(c.name, &of, c.style), HFILE_ERROR);
        // `of` is reused for every case, so each failure has to store its own number over the last
        // one.
        EXPECT_EQ(of.nErrCode, c.dosError);
        EXPECT_EQ(of.cBytes, 136);
    }
    EXPECT_FALSE(std::filesystem::exists("missing.sav")) << "opening for writing creates nothing";
    EXPECT_EQ(kernel::OpenFileHandles(), 0);
}

TEST_F(Files, UnreadableFileIsAccessDenied) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    WriteWhole("locked.sav", "x");
    ::chmod("locked.sav", 0);
    EXPECT_EQ(OpenFile("locked.sav", &of, OF_READ), HFILE_ERROR);
    EXPECT_EQ(of.nErrCode, 5);
}

TEST_F(Files, BareNameIsLookedForInTheCurrentDirectoryOnly) {
    TempFolder elsewhere;
    WriteWhole(elsewhere / "onpath.sav", "x");
    const char* oldPath = std::getenv("PATH");
    // Copied before `setenv`, which may invalidate the pointer that `getenv` gave.
    const std::string saved = oldPath != nullptr ? oldPath : "";
    ::setenv("PATH", elsewhere.path().c_str(), 1);
    HFILE file = OpenFile("onpath.sav", &of, OF_READ);
    ::setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(file, HFILE_ERROR);
    EXPECT_EQ(of.nErrCode, 2);
    // The full path that was tried is reported even when the open fails.
    EXPECT_STREQ(of.szPathName, FullPath("onpath.sav").c_str());

    EXPECT_NE(OpenFile((elsewhere / "onpath.sav").c_str(), &of, OF_EXIST), HFILE_ERROR)
        << "a name with a folder is used as given";
}

TEST_F(Files, ExistProbeClosesTheFileAgain) {
    WriteWhole("morvsave.003", "x");
    EXPECT_NE(OpenFile("morvsave.003", &of, OF_READ | OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(kernel::OpenFileHandles(), 0);
    EXPECT_EQ(OpenFile("morvsave.004", &of, OF_READ | OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(of.nErrCode, 2);
    // A name that is there but is no file to read fails the probe as it fails the open, at once.
    std::filesystem::create_directory("morvsave.005");
    ASSERT_EQ(::mkfifo("morvsave.006", 0644), 0);
    EXPECT_EQ(OpenFile("morvsave.005", &of, OF_READ | OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(OpenFile("morvsave.006", &of, OF_READ | OF_EXIST), HFILE_ERROR);
    EXPECT_EQ(kernel::OpenFileHandles(), 0);
}

TEST_F(Files, ReadsAreShortAtTheEndThenZero) {
    WriteWhole("ten.bin", "0123456789");
    HFILE file = OpenFile("ten.bin", &of, OF_READ);
    char buffer[16] = {};
    EXPECT_EQ(_lread(file, buffer, 4), 4);
    // Ten bytes are asked for and six are left after the first read, so six are delivered; the end
    // of the file is no error.
    EXPECT_EQ(_lread(file, buffer, 10), 6);
    EXPECT_EQ(std::string(buffer, 6), "456789");
    EXPECT_EQ(_lread(file, buffer, 10), 0);
    EXPECT_EQ(_lread(file, buffer, 0), 0);
    _lclose(file);
}

TEST_F(Files, SeeksFromEachOrigin) {
    WriteWhole("ten.bin", "0123456789");
    HFILE file = OpenFile("ten.bin", &of, OF_READ);
    struct Case {
        LONG offset;
        int origin;
        LONG answer;    // -1: refused
        LONG position;  // where the file is afterwards
    };
    static const Case cases[] = {
        {3, 0, 3, 3},   {2, 1, 5, 5},     {-1, 1, 4, 4},    {-1, 2, 9, 9},  {0, 2, 10, 10},
        {5, 2, 15, 15}, {-20, 0, -1, 15}, {-20, 1, -1, 15}, {0, 3, -1, 15}, {0, -1, -1, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("offset " + std::to_string(c.offset) + " origin " + std::to_string(c.origin));
        EXPECT_EQ(_llseek(file, c.offset, c.origin), c.answer);
        EXPECT_EQ(_llseek(file, 0, 1), c.position);
    }
    _llseek(file, 7, 0);
    char c = 0;
    EXPECT_EQ(_lread(file, &c, 1), 1);
    EXPECT_EQ(c, '7');
    _lclose(file);
}

TEST_F(Files, WriteOfNothingSetsTheLengthToThePosition) {
    HFILE file = OpenFile("cut.bin", &of, OF_CREATE);
    _lwrite(file, "0123456789", 10);
    _llseek(file, 4, 0);
    // Writing zero bytes cuts the file at the position, here from 10 bytes to 4.
    EXPECT_EQ(_lwrite(file, "", 0), 0);
    EXPECT_EQ(_llseek(file, 0, 2), 4);
    _llseek(file, 8, 0);
    // From position 8 the same call lengthens the file from 4 bytes to 8, filling the gap with
    // zeros. No buffer is needed, as nothing is read from it.
    EXPECT_EQ(_lwrite(file, nullptr, 0), 0);
    EXPECT_EQ(_llseek(file, 0, 2), 8);
    _lclose(file);
    // The length is given because the expected contents hold NULs, at which a plain literal would
    // end.
    EXPECT_EQ(ReadWhole("cut.bin"), std::string("0123\0\0\0\0", 8));
}

TEST_F(Files, AccessModesAreEnforced) {
    WriteWhole("data.bin", "abc");
    char buffer[4] = {};
    HFILE reader = OpenFile("data.bin", &of, OF_READ);
    EXPECT_EQ(_lwrite(reader, "x", 1), UINT_ERROR);
    EXPECT_EQ(_lwrite(reader, "", 0), UINT_ERROR) << "a file open for reading cannot be cut";
    _lclose(reader);
    HFILE writer = OpenFile("data.bin", &of, OF_WRITE);
    ASSERT_NE(writer, HFILE_ERROR);
    EXPECT_EQ(_lread(writer, buffer, 3), UINT_ERROR);
    EXPECT_EQ(_lwrite(writer, "X", 1), 1);
    _lclose(writer);
    EXPECT_EQ(ReadWhole("data.bin"), "Xbc") << "OF_WRITE neither truncates nor creates";
    EXPECT_EQ(OpenFile("data.bin", &of, 3), HFILE_ERROR);
    EXPECT_EQ(OpenFile("data.bin", &of, 0x0200), HFILE_ERROR)
        << "a mode it does not offer is refused";
    EXPECT_EQ(ReadWhole("data.bin"), "Xbc");
}

TEST_F(Files, BadHandlesAnswerErrors) {
    // Nothing may be opened after this close: the lowest free number is given out again, and the
    // stale handle would become valid.
    HFILE closed = OpenFile("x.bin", &of, OF_CREATE);
    ASSERT_EQ(_lclose(closed), 0);
    char buffer[4];
    // 0, 1 and 2 are this process's own standard streams: they are no file the program opened.
    for (HFILE bad : {HFILE_ERROR, 0, 1, 2, closed, 4096}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(_lread(bad, buffer, 4), UINT_ERROR);
        EXPECT_EQ(_lwrite(bad, "x", 1), UINT_ERROR);
        EXPECT_EQ(_llseek(bad, 0, 0), HFILE_ERROR);
        EXPECT_EQ(_lclose(bad), HFILE_ERROR);
    }
    EXPECT_NE(::write(1, "", 0), -1) << "standard output is still open";
}

TEST_F(Files, HandlesAreSmallLowestFirstAndLimited) {
    HFILE a = OpenFile("a.bin", &of, OF_CREATE);
    HFILE b = OpenFile("b.bin", &of, OF_CREATE);
    EXPECT_GT(a, 0);
    EXPECT_LT(a, 256);
    EXPECT_NE(a, b);
    _lclose(a);
    EXPECT_EQ(OpenFile("c.bin", &of, OF_CREATE), a) << "the lowest free handle comes first";
    WriteWhole("c.bin", "x");

    std::vector<HFILE> open{a, b};
    HFILE next;
    while ((next = OpenFile("c.bin", &of, OF_READ)) != HFILE_ERROR && open.size() < 1000)
        open.push_back(next);
    EXPECT_EQ(next, HFILE_ERROR);
    EXPECT_EQ(of.nErrCode, 4) << "too many open files";
    for (HFILE f : open)
        _lclose(f);
    EXPECT_EQ(kernel::OpenFileHandles(), 0);
}

TEST_F(Files, CreatedFilesHonourTheUmask) {
    struct Case {
        mode_t umask;
        mode_t mode;
    };
    // Files are made with 0644 less the umask: 077 leaves 0600, and a umask of 0 still does not
    // give 0666.
    for (Case c : {Case{022, 0644}, Case{077, 0600}, Case{0, 0644}}) {
        // The umask belongs to the whole process, so it is changed for the open alone and put back
        // at once.
        mode_t previous = ::umask(c.umask);
        HFILE file = OpenFile("mode.bin", &of, OF_CREATE);
        ::umask(previous);
        _lclose(file);
        struct stat info {};
        ASSERT_EQ(::stat("mode.bin", &info), 0);
        EXPECT_EQ(info.st_mode & 0777, c.mode) << "umask " << std::oct << c.umask;
        std::filesystem::remove("mode.bin");
    }
}

TEST_F(Files, NamesAreWindows1252AndHostPathsUtf8) {
    HFILE file = OpenFile("caf\xE9.sav", &of, OF_CREATE);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_TRUE(std::filesystem::exists("caf\u00E9.sav"));
    EXPECT_STREQ(of.szPathName, (FullPath("caf") + "\xE9.sav").c_str());
    EXPECT_NE(OpenFile("caf\xE9.sav", &of, OF_READ | OF_EXIST), HFILE_ERROR);

    // Bytes that stand for no character of the code page name no file.
    for (const char* name : {"x\x81.sav", "x\x8D.sav", "x\x8F.sav", "x\x90.sav", "x\x9D.sav"}) {
        EXPECT_EQ(OpenFile(name, &of, OF_CREATE), HFILE_ERROR);
        EXPECT_EQ(of.nErrCode, 2);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(Files, LongPathsAreCutWithinTheStructure) {
    std::string name(150, 'p');
    HFILE file = OpenFile(name.c_str(), &of, OF_CREATE);
    // Only the reported path is cut; the file itself is opened under its full name.
    ASSERT_NE(file, HFILE_ERROR);
    _lclose(file);
    const std::string full = FullPath(name);
    // `strnlen` stops at the array's end, so a missing terminator would show as a length one too
    // large instead of a read beyond the array.
    EXPECT_EQ(::strnlen(of.szPathName, sizeof of.szPathName), sizeof of.szPathName - 1);
    EXPECT_EQ(full.compare(0, sizeof of.szPathName - 1, of.szPathName), 0);
}

}  // namespace
