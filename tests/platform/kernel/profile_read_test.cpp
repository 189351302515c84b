// profile_read_test.cpp: how GetPrivateProfileInt reads keys and values out of a profile file.
#include <gtest/gtest.h>

#include <string>

#include "platform/kernel/kernel_internal.h"
#include "platform/win.h"
#include "tests/platform/kernel/temp_folder.h"

namespace {

// Runs GetPrivateProfileInt over small profile texts written to a fresh temporary folder. Each row
// pairs a file's text with the section, key and default to ask for and the number that must come
// back; the parameterized test writes the text, reads once and compares. Two plain tests then
// cover the path argument: files that cannot be read and null arguments, and a bare name looked up
// in the settings folder. That folder is state kept between calls, so the last test clears it
// again.
struct ReadCase {
    const char* note;
    const char* text;
    const char* section;
    const char* key;
    int defaultValue;
    UINT expected;
};

const ReadCase READ_CASES[] = {
    {"plain number", "[morvai_f]\r\nVariation=3\r\n", "morvai_f", "Variation", 0, 3},
    {"leading digits only", "[s]\r\nk=40two\r\n", "s", "k", 9, 40},
    {"minus wraps into 16 bits", "[s]\r\nk=-1\r\n", "s", "k", 9, 65535},
    {"large values wrap", "[s]\r\nk=70000\r\n", "s", "k", 9, 4464},
    {"no leading digit", "[s]\r\nk=x1\r\n", "s", "k", 9, 0},
    {"a plus sign is no digit", "[s]\r\nk=+1\r\n", "s", "k", 9, 0},
    {"empty value", "[s]\r\nk=\r\n", "s", "k", 9, 0},
    {"quotes are not removed", "[s]\r\nk=\"7\"\r\n", "s", "k", 9, 0},
    {"spaces around key and value", "[s]\r\n  k  =   12  \r\n", "s", "k", 9, 12},
    {"tab before the value", "[s]\r\nk=\t5\r\n", "s", "k", 9, 5},
    {"key case", "[morvai_f]\r\nVARIATION=2\r\n", "morvai_f", "variation", 0, 2},
    {"section case", "[MORVAI_F]\r\nVariation=2\r\n", "Morvai_F", "Variation", 0, 2},
    {"spaces inside the brackets", "[ s ]\r\nk=6\r\n", "s", "k", 9, 6},
    {"key ends at the first '='", "[s]\r\nk=5=6\r\n", "s", "k", 9, 5},
    {"a semicolon after the value is part of it", "[s]\r\nk=5 ; five\r\n", "s", "k", 9, 5},
    {"commented-out key", "[s]\r\n;k=5\r\n", "s", "k", 9, 9},
    {"indented comment", "[s]\r\n  ;k=5\r\n", "s", "k", 9, 9},
    {"missing key", "[s]\r\nother=5\r\n", "s", "k", 9, 9},
    {"missing section", "[t]\r\nk=5\r\n", "s", "k", 9, 9},
    {"a byte-order mark before the first section", "\xEF\xBB\xBF[s]\r\nk=4\r\n", "s", "k", 9, 4},
    {"key of another section", "[t]\r\nk=5\r\n[s]\r\nj=1\r\n", "s", "k", 9, 9},
    {"entry before every section", "k=5\r\n[s]\r\n", "s", "k", 9, 9},
    {"first of two entries wins", "[s]\r\nk=1\r\nk=2\r\n", "s", "k", 9, 1},
    {"key prefix is not the key", "[s]\r\nkey=5\r\n", "s", "k", 9, 9},
    {"LF line endings", "[s]\nk=8\n", "s", "k", 9, 8},
    {"last line without an ending", "[s]\r\nk=8", "s", "k", 9, 8},
    {"empty file", "", "s", "k", 9, 9},
    {"default is 16 bits too", "", "s", "k", -1, 65535},
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.note;
}

class ProfileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, ReadsTheValueAsTheOldReaderDid) {
    const ReadCase& c = GetParam();
    TempFolder folder;
    // The path includes a folder, so the settings folder plays no part in these cases.
    const std::string path = folder / "tavrine.ini";
    WriteWhole(path, c.text);
    EXPECT_EQ(GetPrivateProfileInt(c.section, c.key, c.defaultValue, path.c_str()), c.expected)
        << c.note;
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileRead, ::testing::ValuesIn(READ_CASES),
                         [](const ::testing::TestParamInfo<ReadCase>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so the row's index is used and not its note.
                             return "Case" + std::to_string(info.index);
                         });

TEST(ProfileReadFile, MissingOrUnreadableFileGivesTheDefault) {
    TempFolder folder;
    EXPECT_EQ(GetPrivateProfileInt("s", "k", 7, (folder / "none.ini").c_str()), 7u);
    EXPECT_EQ(GetPrivateProfileInt("s", "k", 7, folder.path().c_str()), 7u)
        << "a folder is no file";
    EXPECT_EQ(GetPrivateProfileInt("s", "k", 7, (folder / "no/such.ini").c_str()), 7u);
    EXPECT_EQ(GetPrivateProfileInt(nullptr, "k", 7, "tavrine.ini"), 7u);
    EXPECT_EQ(GetPrivateProfileInt("s", nullptr, 7, "tavrine.ini"), 7u);
    EXPECT_EQ(GetPrivateProfileInt("s", "k", 7, nullptr), 7u);
}

TEST(ProfileReadFile, BareNameIsReadFromTheSettingsFolderOnly) {
    InTempFolder here;
    TempFolder settings;
    WriteWhole("tavrine.ini", "[morvai_f]\r\nVariation=1\r\n");
    kernel::SetProfileDirectory(settings.path().c_str());
    // The default 0 differs from the 1 stored in the current directory, so reading the wrong copy
    // would show.
    EXPECT_EQ(GetPrivateProfileInt("morvai_f", "Variation", 0, "tavrine.ini"), 0u)
        << "the copy in the current directory is not read";
    // The same name was just looked up without success; the next read must find the new file, so a
    // failed lookup may not be remembered.
    WriteWhole(settings / "tavrine.ini", "[morvai_f]\r\nVariation=2\r\n");
    EXPECT_EQ(GetPrivateProfileInt("morvai_f", "Variation", 0, "tavrine.ini"), 2u);
    // Without this, later tests in the same process would look for bare names in a folder that is
    // removed when this test ends.
    kernel::SetProfileDirectory(nullptr);
}

}  // namespace
