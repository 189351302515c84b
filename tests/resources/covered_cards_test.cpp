// covered_cards_test.cpp: a card that lies covered on the table still tells which card it is:
// the strip a column shows (the top rows down to the next card) and the strip a waste shows (the
// left columns up to the next card) each differ for all 52 faces and carry the suit's colour.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/resources/dib_reader.h"

namespace pictures_test {
namespace {

struct Showing {
    int sizeClass;
    int columnStep;  // rows of a covered column card that show
    int wasteStep;   // columns of a covered waste card that show
};
const Showing SHOWING[] = {{1, 10, 8}, {2, 16, 12}, {3, 20, 16}};

void PrintTo(const Showing& s, std::ostream* os) {
    *os << "class " << s.sizeClass << ", column step " << s.columnStep << ", waste step "
        << s.wasteStep;
}

std::vector<uint8_t> Strip(const Dib& face, int width, int height) {
    std::vector<uint8_t> strip;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            strip.push_back(face.At(x, y));
    return strip;
}

// Whether colour appears in the rectangle, which lies inside the card's outline.
bool HasInk(const Dib& face, int x0, int y0, int x1, int y1, uint8_t colour) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (face.At(x, y) == colour) return true;
    return false;
}

class CoveredCards : public testing::TestWithParam<Showing> {};

TEST_P(CoveredCards, ShowEnoughToTellEveryFaceApart) {
    const Showing s = GetParam();
    std::map<std::vector<uint8_t>, int> columnStrips, wasteStrips;
    for (int code = 0; code < 52; ++code) {
        SCOPED_TRACE(CardName(s.sizeClass, code));
        const Dib face = ReadDib(*FindPicture(CardName(s.sizeClass, code)));
        ASSERT_FALSE(face.pixels.empty());
        const std::vector<uint8_t> column = Strip(face, face.width, s.columnStep);
        const std::vector<uint8_t> waste = Strip(face, s.wasteStep, face.height);
        const auto [c, columnNew] = columnStrips.emplace(column, code);
        EXPECT_TRUE(columnNew) << "in a column it looks like card " << c->second;
        const auto [w, wasteNew] = wasteStrips.emplace(waste, code);
        EXPECT_TRUE(wasteNew) << "in the waste it looks like card " << w->second;

        const uint8_t ink = code / 13 == 1 || code / 13 == 2 ? RED : BLACK;
        EXPECT_TRUE(HasInk(face, 1, 1, face.width - 1, s.columnStep, ink))
            << "suit colour in the column strip";
        EXPECT_TRUE(HasInk(face, 1, 1, s.wasteStep, face.height - 1, ink))
            << "suit colour in the waste strip";
    }
}

INSTANTIATE_TEST_SUITE_P(AllSizes, CoveredCards, testing::ValuesIn(SHOWING),
                         [](const testing::TestParamInfo<Showing>& info) {
                             return "Class" + std::to_string(info.param.sizeClass);
                         });

}  // namespace
}  // namespace pictures_test
