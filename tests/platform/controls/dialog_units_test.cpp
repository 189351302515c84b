// dialog_units_test.cpp: dialog units to pixels and the mnemonic of a control's text.
#include "platform/user/dialog_mnemonic.h"
#include "platform/user/dialog_units.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogUnits, RoundToTheNearestPixel) {
    const gdi::BaseUnits helv{6, 13};
    const gdi::BaseUnits system{8, 16};
    struct Case {
        int units;
        int helvX, helvY, systemX, systemY;
    };
    static const Case cases[] = {
        {0, 0, 0, 0, 0},           {1, 2, 2, 2, 2},         // 1.5 and 1.625 round up
        {4, 6, 7, 8, 8},                                    // 6.5 rounds up
        {154, 231, 250, 308, 308}, {60, 90, 98, 120, 120},  // 97.5 rounds up
        {-1, -1, -1, -1, -1},  // half a unit back toward zero: -2 would be a whole unit
        {-4, -5, -6, -7, -7},  // even a whole -8 comes out -7, as the old dialog manager placed it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(user::DialogXToPixels(c.units, helv), c.helvX) << c.units;
        EXPECT_EQ(user::DialogYToPixels(c.units, helv), c.helvY) << c.units;
        EXPECT_EQ(user::DialogXToPixels(c.units, system), c.systemX) << c.units;
        EXPECT_EQ(user::DialogYToPixels(c.units, system), c.systemY) << c.units;
    }
}

TEST(DialogMnemonic, TheFirstSingleAmpersandMarksIt) {
    struct Case {
        const char* text;
        char mnemonic;
    };
    static const Case cases[] = {
        {"&New", 'n'}, {"Re&start", 's'}, {"A&&B &Cancel", 'c'}, {"&& only", 0},
        {"none", 0},   {"& x", 'x'},      {"trailing&", 0},      {"\xC9&\xC9t\xE9", '\xE9'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(user::MnemonicOf(c.text), c.mnemonic) << c.text;
    EXPECT_EQ(user::MnemonicOf(nullptr), 0);
    EXPECT_EQ(user::FoldMnemonic('N'), 'n');
}

}  // namespace
