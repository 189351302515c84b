// wsprintf_test.cpp: the formatter's conversions, 16-bit truncation and its 1024-byte limit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "platform/win.h"

namespace {

// Checks what wsprintf writes and the count it returns. A table covers conversions of a single
// integer, including those that keep only 16 bits; separate tests cover strings, several arguments
// in one call and the limit of 1024 bytes. Buffers are filled with 'Z' beforehand where a missing
// terminator or a write past the limit has to show.
struct IntCase {
    const char* format;
    int arg;
    const char* expected;
};

// Without an l, numbers are cut to 16 bits: 70000 prints as 4464, 40000 as 40000 - 65536 = -25536,
// and 0xABCDE as bcde. With l all 32 bits count. An unknown conversion prints its letter and takes
// no argument, so in "%q%d" the 3 is still there for %d. A format that ends inside a conversion
// prints nothing for it.
const IntCase INT_CASES[] = {
    {"%d", 42, "42"},
    {"%d", -42, "-42"},
    {"%i", -1, "-1"},
    {"%03d", 7, "007"},
    {"%03d", 1234, "1234"},
    {"%03d", -7, "-07"},
    {"Score: %d ", 150, "Score: 150 "},
    {"Score: %d ", -5, "Score: -5 "},
    {"YOU WIN !   Score: %d ", 5200, "YOU WIN !   Score: 5200 "},
    {"%5d|", 42, "   42|"},
    {"%-5d|", 42, "42   |"},
    {"%-05d|", 42, "42   |"},
    {"%05d", -42, "-0042"},
    {"%.3d", 5, "005"},
    {"%d", 70000, "4464"},
    {"%d", 40000, "-25536"},
    {"%hd", 70000, "4464"},
    {"%u", -1, "65535"},
    {"%u", 70000, "4464"},
    {"%x", 0xABCDE, "bcde"},
    {"%X", 255, "FF"},
    {"%04x", 10, "000a"},
    {"%#x", 255, "0xff"},
    {"%#X", 255, "0XFF"},
    {"%#x", 0, "0"},
    {"%ld", 70000, "70000"},
    {"%ld", -70000, "-70000"},
    {"%ld", INT32_MIN, "-2147483648"},
    {"%lu", -1, "4294967295"},
    {"%lx", 0x12345678, "12345678"},
    {"%c", 'A', "A"},
    {"%3c|", 'x', "  x|"},
    {"%-3c|", 'x', "x  |"},
    {"100%%", 0, "100%"},
    {"%q%d", 3, "q3"},
    {"%", 0, ""},
    {"ab%5", 0, "ab"},
};

void PrintTo(const IntCase& c, std::ostream* os) {
    *os << '"' << c.format << "\" with " << c.arg;
}

class WsprintfInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(WsprintfInt, FormatsAsTheOldFormatter) {
    const IntCase& c = GetParam();
    char out[64];
    // Were the terminator not stored, the comparison would run on into the 'Z' bytes and fail.
    std::memset(out, 'Z', sizeof out);
    const int stored = wsprintf(out, c.format, c.arg);
    EXPECT_STREQ(out, c.expected) << "format \"" << c.format << "\"";
    // The returned count leaves out the terminator.
    EXPECT_EQ(stored, static_cast<int>(std::strlen(c.expected)));
}

INSTANTIATE_TEST_SUITE_P(Cases, WsprintfInt, ::testing::ValuesIn(INT_CASES),
                         [](const ::testing::TestParamInfo<IntCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

TEST(Wsprintf, Strings) {
    struct Case {
        const char* format;
        const char* arg;
        const char* expected;
    };
    static const Case cases[] = {
        {"%s", "abc", "abc"},        {"[%5s]", "ab", "[   ab]"},
        {"[%-5s]", "ab", "[ab   ]"}, {"%.2s", "abcdef", "ab"},
        {"%.9s", "abc", "abc"},      {"%s", nullptr, "(null)"},
        {"%05s", "ab", "   ab"},     {"%s", "", ""},
    };
    for (const Case& c : cases) {
        char out[64];
        EXPECT_EQ(wsprintf(out, c.format, c.arg), static_cast<int>(std::strlen(c.expected)));
        EXPECT_STREQ(out, c.expected) << "format \"" << c.format << "\"";
    }
}

TEST(Wsprintf, SeveralArgumentsOfMixedSizes) {
    char out[64];
    // The same value is passed twice: %d prints it cut to 4464, and %ld after it must still pick
    // up its own argument in full. The text is 2 + 4 + 1 + 5 + 1 + 1 = 14 characters.
    EXPECT_EQ(wsprintf(out, "%s=%d,%ld,%c", "k", 70000, 70000, 'z'), 14);
    EXPECT_STREQ(out, "k=4464,70000,z");
}

TEST(Wsprintf, StoresAtMost1024BytesWithTheTerminator) {
    char out[1100];
    const std::string longText(2000, 'x');
    const std::string longFormat(1500, 'f');
    struct Case {
        const char* note;
        std::function<int(char*)> call;
    };
    const Case cases[] = {
        {"long string argument", [&](char* o) { return wsprintf(o, "%s", longText.c_str()); }},
        {"long literal format", [&](char* o) { return wsprintf(o, longFormat.c_str()); }},
        {"huge width", [](char* o) { return wsprintf(o, "%99999d", 1); }},
        {"huge precision", [](char* o) { return wsprintf(o, "%.5000d", 1); }},
        {"many conversions", [](char* o) { return wsprintf(o, "%600d%600d%600s", 1, 2, "three"); }},
    };
    for (const Case& c : cases) {
        std::memset(out, 'Z', sizeof out);
        EXPECT_EQ(c.call(out), 1023) << c.note;
        EXPECT_EQ(out[1023], '\0') << c.note;
        EXPECT_EQ(std::strlen(out), 1023u) << c.note;
        for (size_t i = 1024; i < sizeof out; ++i)
            ASSERT_EQ(out[i], 'Z') << c.note << " wrote past the limit";
    }
}

}  // namespace
