// profile_write_test.cpp: what WritePrivateProfileString makes of a file, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "platform/win.h"
#include "tests/platform/kernel/temp_folder.h"

namespace {

struct WriteCase {
    const char* note;
    const char* before;  // nullptr: no file yet
    const char* section;
    const char* key;
    const char* value;
    const char* after;  // "<missing>": still no file
};

const WriteCase WRITE_CASES[] = {
    {"new file", nullptr, "morvai_f", "Variation", "3", "[morvai_f]\r\nVariation=3\r\n"},
    {"empty file gets no blank line", "", "s", "k", "1", "[s]\r\nk=1\r\n"},
    {"value replaced in place with the file's spelling of the key",
     "[MORVAI_F]\r\n  VARIATION = 1\r\nother=2\r\n", "morvai_f", "Variation", "2",
     "[MORVAI_F]\r\nVARIATION=2\r\nother=2\r\n"},
    {"new key after the section's last entry, before the blank line",
     "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n", "a", "z", "3", "[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n"},
    {"new key right after a header with no entry", "[a]\r\n; about a\r\n", "a", "x", "1",
     "[a]\r\nx=1\r\n; about a\r\n"},
    {"new section at the end after a blank line", "[a]\r\nx=1\r\n", "b", "y", "2",
     "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n"},
    {"no second blank line", "[a]\r\nx=1\r\n\r\n", "b", "y", "2",
     "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n"},
    {"last line without an ending", "[a]\r\nx=1", "a", "y", "2", "[a]\r\nx=1\r\ny=2\r\n"},
    {"a line that begins with the mark's bytes is not made the first",
     "[a]\r\nx=1\r\n\xEF\xBB\xBF[b]\r\n", "a", nullptr, nullptr, "\r\n\xEF\xBB\xBF[b]\r\n"},
    {"a byte-order mark stays, and its first section is found", "\xEF\xBB\xBF[a]\r\nx=1\r\n", "a",
     "x", "2", "\xEF\xBB\xBF[a]\r\nx=2\r\n"},
    {"a CR LF cut short after the last line is completed", "[a]\r\nx=1\r", "a", "y", "2",
     "[a]\r\nx=1\r\ny=2\r\n"},
    {"LF file stays LF", "[a]\nx=1\n", "a", "y", "2", "[a]\nx=1\ny=2\n"},
    {"trailing spaces of the value cut", nullptr, "s", "k", "7  \t ", "[s]\r\nk=7\r\n"},
    {"comments, stray lines and order kept",
     "; top\r\n[a]\r\n; c\r\nx=1\r\nstray line\r\n[b]\r\n\xE9t\xE9=1\r\n", "a", "x", "2",
     "; top\r\n[a]\r\n; c\r\nx=2\r\nstray line\r\n[b]\r\n\xE9t\xE9=1\r\n"},
    {"first of duplicate sections gets the new key", "[a]\r\nx=1\r\n[b]\r\n[a]\r\ny=1\r\n", "a",
     "z", "3", "[a]\r\nx=1\r\nz=3\r\n[b]\r\n[a]\r\ny=1\r\n"},
    {"NULL value deletes the key", "[a]\r\nx=1\r\ny=2\r\n[b]\r\nx=3\r\n", "a", "X", nullptr,
     "[a]\r\ny=2\r\n[b]\r\nx=3\r\n"},
    {"deleting a missing key changes nothing", "[a]\r\nx=1\r\n", "a", "q", nullptr,
     "[a]\r\nx=1\r\n"},
    {"deleting in a missing file makes none", nullptr, "a", "q", nullptr, "<missing>"},
    {"NULL key deletes the section, keeping its comments",
     "[a]\r\n;note\r\nx=1\r\n\r\n[b]\r\ny=2\r\n", "A", nullptr, nullptr,
     ";note\r\n\r\n[b]\r\ny=2\r\n"},
    {"value with a line break refused", "[a]\r\nx=1\r\n", "a", "x", "1\r\n[evil]",
     "[a]\r\nx=1\r\n"},
    {"key with '=' refused", "[a]\r\nx=1\r\n", "a", "x=y", "1", "[a]\r\nx=1\r\n"},
    {"key that reads as a header refused", "[a]\r\nx=1\r\n", "a", "[b", "1", "[a]\r\nx=1\r\n"},
    {"section with ']' refused", "[a]\r\nx=1\r\n", "a]x", "x", "1", "[a]\r\nx=1\r\n"},
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.note;
}

class ProfileWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, EditsOnlyWhatItIsAskedTo) {
    const WriteCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder / "tavrine.ini";
    if (c.before != nullptr) WriteWhole(path, c.before);
    const bool refused = std::string(c.note).find("refused") != std::string::npos;
    EXPECT_EQ(WritePrivateProfileString(c.section, c.key, c.value, path.c_str()),
              refused ? FALSE : TRUE)
        << c.note;
    EXPECT_EQ(ReadWhole(path), c.after) << c.note;
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileWrite, ::testing::ValuesIn(WRITE_CASES),
                         [](const ::testing::TestParamInfo<WriteCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

TEST(ProfileWriteSequence, WritesReadBackAndKeepEachOther) {
    TempFolder folder;
    const std::string path = folder / "tavrine.ini";
    ASSERT_TRUE(WritePrivateProfileString("morvai_f", "Variation", "1", path.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("other", "Size", "2", path.c_str()));
    // The section being changed is no longer the last one, so this replacement and the insertion
    // after it must leave the following section intact.
    ASSERT_TRUE(WritePrivateProfileString("morvai_f", "Variation", "3", path.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("morvai_f", "Extra", "4", path.c_str()));
    EXPECT_EQ(GetPrivateProfileInt("morvai_f", "Variation", 0, path.c_str()), 3u);
    EXPECT_EQ(GetPrivateProfileInt("other", "Size", 0, path.c_str()), 2u);
    // Extra lands after Variation and before the blank line, which was added when the section
    // "other" was appended.
    EXPECT_EQ(ReadWhole(path), "[morvai_f]\r\nVariation=3\r\nExtra=4\r\n\r\n[other]\r\nSize=2\r\n");
}

TEST(ProfileWriteSequence, CallsWithoutSectionOrFileWriteNothing) {
    TempFolder folder;
    const std::string path = folder / "tavrine.ini";
    // With all three texts null there is nothing to name a section, so the call fails instead of
    // clearing the file.
    EXPECT_FALSE(WritePrivateProfileString(nullptr, nullptr, nullptr, path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString(nullptr, "k", "v", path.c_str()));
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", nullptr));
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", ""));
    // The first two calls had a usable path, so a file here would mean that it was created before
    // the arguments were checked.
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
