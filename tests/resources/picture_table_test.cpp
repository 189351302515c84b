// picture_table_test.cpp: the program's pictures are all there, named and sized as the game loads
// them, each a 4-bit uncompressed DIB with the 16 VGA colours in order and an exact size.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "resources/pictures.h"
#include "tests/resources/dib_reader.h"

namespace pictures_test {
namespace {

struct Size {
    int width, height;
};
const Size CARD_SIZES[] = {{39, 27}, {51, 70}, {71, 96}};  // size classes 1, 2, 3

// Every picture the program loads, with its type and size.
struct Expected {
    std::string name;
    WORD type;
    Size size;
};

std::vector<Expected> ExpectedPictures() {
    std::vector<Expected> all;
    for (int sizeClass = 1; sizeClass <= 3; ++sizeClass) {
        for (int index = 0; index < 52; ++index)
            all.push_back({CardName(sizeClass, index), RT_BITMAP, CARD_SIZES[sizeClass - 1]});
        all.push_back({CardName(sizeClass, 54), RT_BITMAP, CARD_SIZES[sizeClass - 1]});
    }
    all.push_back({"LOGO", RT_BITMAP, {216, 260}});
    all.push_back({"MORVAINE", RT_ICON, {32, 32}});
    return all;
}

TEST(PictureTable, HoldsExactlyThePicturesTheProgramLoads) {
    const std::vector<Expected> expected = ExpectedPictures();
    ASSERT_EQ(expected.size(), 161u);
    EXPECT_EQ(pictureResourceCount, 161);
    std::set<std::string> names;
    for (int i = 0; i < pictureResourceCount; ++i) {
        EXPECT_TRUE(names.insert(pictureResources[i].name).second)
            << "twice: " << pictureResources[i].name;
    }
    for (const Expected& e : expected)
        EXPECT_EQ(names.count(e.name), 1u) << "missing: " << e.name;
    for (const char* absent : {"CARD152", "CARD153", "CARD252", "CARD253", "CARD352", "CARD353"})
        EXPECT_EQ(FindPicture(absent), nullptr) << absent;
}

TEST(PictureTable, EveryPictureIsAFourBitDibOfItsSize) {
    for (const Expected& e : ExpectedPictures()) {
        SCOPED_TRACE(e.name);
        const RESOURCEENTRY* entry = FindPicture(e.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->type, e.type);
        const Dib dib = ReadDib(*entry);
        EXPECT_EQ(dib.headerSize, 40u);
        EXPECT_EQ(dib.width, e.size.width);
        EXPECT_EQ(dib.height, e.size.height);  // positive: stored bottom-up
        EXPECT_EQ(dib.planes, 1);
        EXPECT_EQ(dib.bitCount, 4);
        EXPECT_EQ(dib.compression, 0u);
        EXPECT_TRUE(dib.colourCount == 0 || dib.colourCount == 16) << dib.colourCount;
        EXPECT_EQ(entry->size, 40 + 16 * 4 + PixelBytes(e.size.width, e.size.height));
        ASSERT_EQ(dib.colourTable.size(), 64u);
        for (int i = 0; i < VGA_COLOURS; ++i) {
            EXPECT_EQ(dib.colourTable[i * 4 + 0], VGA_PALETTE[i][2]) << "blue of colour " << i;
            EXPECT_EQ(dib.colourTable[i * 4 + 1], VGA_PALETTE[i][1]) << "green of colour " << i;
            EXPECT_EQ(dib.colourTable[i * 4 + 2], VGA_PALETTE[i][0]) << "red of colour " << i;
            EXPECT_EQ(dib.colourTable[i * 4 + 3], 0) << "reserved byte of colour " << i;
        }
    }
}

// The stock's count is written over the back in the system font, 16 pixels high, black on white,
// starting one row above the middle less half its height and centred across: every pixel where
// two digits can fall is white.
TEST(CardBack, LeavesPlainWhiteWhereTheStockCountIsWritten) {
    constexpr int TEXT_HEIGHT = 16;
    constexpr int TWO_DIGITS_WIDTH = 16;
    for (int sizeClass = 1; sizeClass <= 3; ++sizeClass) {
        SCOPED_TRACE(sizeClass);
        const Dib back = ReadDib(*FindPicture(CardName(sizeClass, 54)));
        ASSERT_FALSE(back.pixels.empty());
        const int top = back.height / 2 - TEXT_HEIGHT / 2 - 1;
        const int left = (back.width - TWO_DIGITS_WIDTH) / 2;
        for (int y = top; y < top + TEXT_HEIGHT; ++y)
            for (int x = left; x < left + TWO_DIGITS_WIDTH; ++x)
                ASSERT_EQ(back.At(x, y), WHITE) << "at " << x << ", " << y;
        int blue = 0;
        for (uint8_t c : back.pixels)
            blue += c == BLUE;
        EXPECT_GT(blue, back.width * 2) << "the back is patterned around the panel";
    }
}

}  // namespace
}  // namespace pictures_test
