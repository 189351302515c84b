// codepage_test.cpp: Windows-1252 text to UTF-8 and back.
#include <gtest/gtest.h>

#include <string>

#include "platform/common/codepage.h"

namespace platform {
namespace {

TEST(Codepage, EveryByteSurvivesTheWayToUtf8AndBack) {
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    std::string utf8 = Utf8FromWindows1252(all);
    EXPECT_EQ(CodePointsFromUtf8(utf8).size(), all.size());
    EXPECT_EQ(Windows1252FromUtf8(utf8), all);
}

TEST(Codepage, CharactersOfTheHighRowAreTheirUnicodeOnes) {
    struct Case {
        std::string windows1252;
        std::string utf8;
    };
    const Case cases[] = {
        {"Caf\xE9", "Caf\u00E9"}, {"\x80", "\u20AC"},
        {"\x85", "\u2026"},       {"\x93quoted\x94", "\u201Cquoted\u201D"},
        {"\x9F", "\u0178"},       {"\xFF", "\u00FF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8FromWindows1252(c.windows1252), c.utf8);
        EXPECT_EQ(Windows1252FromUtf8(c.utf8), c.windows1252);
    }
}

TEST(Codepage, WhatTheCodePageLacksOrIsMalformedBecomesAQuestionMark) {
    struct Case {
        std::string utf8;
        std::string windows1252;
    };
    const Case cases[] = {
        {"\u2603 snow", "? snow"},  // not in the code page
        {"\xC3", "?"},              // cut short
        {"a\xC0\xAF"
         "b",
         "a??b"},                      // overlong
        {"\xED\xA0\x80", "???"},       // a surrogate
        {"\xF4\x90\x80\x80", "????"},  // past U+10FFFF
        {"\x80x", "?x"},               // a continuation byte alone
        {"\xF0\x9F\x82\xA1", "?"},     // a playing card, outside the code page
    };
    for (const Case& c : cases)
        EXPECT_EQ(Windows1252FromUtf8(c.utf8), c.windows1252) << c.utf8;
    EXPECT_EQ(Windows1252FromCodePoint(U'\u20AC'), 0x80);
    EXPECT_EQ(Windows1252FromCodePoint(U'\u0100'), 0);
}

}  // namespace
}  // namespace platform
