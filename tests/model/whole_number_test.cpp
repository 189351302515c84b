// whole_number_test.cpp: the reader of whole numbers that the command lines share takes decimal
// digits alone, up to its limit, and refuses what lies past 64 bits instead of reading a largest
// number.
#include <gtest/gtest.h>

#include <cstdint>

#include "model/whole_number.h"

namespace {

TEST(WholeNumber, DigitsUpToTheLimitAreReadAndAnythingElseIsRefused) {
    const struct {
        const char* text;
        uint64_t limit;
        bool read;
        uint64_t value;
    } cases[] = {
        {"0", 10, true, 0},
        {"65535", 65535, true, 65535},
        {"0042", 100, true, 42},
        {"18446744073709551615", UINT64_MAX, true, UINT64_MAX},
        {"65536", 65535, false, 0},
        {"18446744073709551616", UINT64_MAX, false, 0},  // one past 64 bits
        {"99999999999999999999999", UINT64_MAX, false, 0},
        {"", 10, false, 0},
        {"-1", UINT64_MAX, false, 0},
        {"+1", 10, false, 0},
        {" 1", 10, false, 0},
        {"1 ", 10, false, 0},
        {"1x", 10, false, 0},
        {"0x1", 10, false, 0},
    };
    for (const auto& c : cases) {
        uint64_t value = 7;
        EXPECT_EQ(ParseWholeNumber(c.text, c.limit, &value), c.read) << '"' << c.text << '"';
        EXPECT_EQ(value, c.read ? c.value : 7) << '"' << c.text << '"';
    }
}

// Files that write each number one way only refuse a leading zero, and keep every other rule.
TEST(WholeNumber, AWrittenNumberHasNoLeadingZero) {
    const struct {
        const char* text;
        bool read;
    } cases[] = {{"0", true}, {"70", true}, {"07", false}, {"00", false}, {"65536", false}};
    for (const auto& c : cases) {
        uint64_t value = 0;
        EXPECT_EQ(ParseWrittenWholeNumber(c.text, 65535, &value), c.read) << '"' << c.text << '"';
    }
}

}  // namespace
