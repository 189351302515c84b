// card_images_test.cpp: loading and deleting the card set, drawing a picture, copying one.
#include "platform/inspect.h"
#include "tests/view/placeholder_cards.h"
#include "tests/view/table_window.h"
#include "view/card_images.h"

namespace {

using CardImages = TableWindowTest;

TEST_F(CardImages, LoadedSetHoldsFacesAndBackButNeverTheTwoUnusedIndices) {
    for (SizeClass c : {SIZE_SMALL, SIZE_MEDIUM, SIZE_LARGE, SIZE_MEDIUM}) {
        UseSizeClass(c);
        for (int i = 0; i < CARD_IMAGE_COUNT; ++i) {
            if (i == 52 || i == 53)
                EXPECT_EQ(CardImageAt(static_cast<uint8_t>(i)), 0) << i;
            else
                EXPECT_NE(CardImageAt(static_cast<uint8_t>(i)), 0) << i;
        }
    }
}

TEST_F(CardImages, EachLoadHoldsExactlyOneSet) {
    DeleteCardImages();
    int before = inspect::Resources().bitmaps;
    ASSERT_TRUE(LoadCardImages(SIZE_MEDIUM));
    EXPECT_EQ(inspect::Resources().bitmaps, before + 53);
    DeleteCardImages();
    EXPECT_EQ(inspect::Resources().bitmaps, before);
    // On an empty table, and a second time in a row, there is nothing to delete.
    DeleteCardImages();
    EXPECT_EQ(inspect::Resources().bitmaps, before);
    for (int i = 0; i < CARD_IMAGE_COUNT; ++i)
        EXPECT_EQ(CardImageAt(static_cast<uint8_t>(i)), 0);
}

TEST_F(CardImages, DrawnPicturesAreTheNamedBitmapsOfTheClass) {
    UseSizeClass(SIZE_MEDIUM);
    HDC dc = GetDC(window);
    DrawCardImage(dc, CARD_BACK, 10, 20);
    DrawCardImage(dc, 37, 100, 20);
    ReleaseDC(window, dc);
    Settle();
    // CARD254 and CARD237, pixel for pixel at the class's card size.
    EXPECT_EQ(CardMismatches(54, 10, 20), 0);
    EXPECT_EQ(CardMismatches(37, 100, 20), 0);
    // Nothing beyond the card size is drawn.
    EXPECT_NE(Pixel(10 + 51, 20), PlaceholderPixel(SIZE_MEDIUM, 54, 50, 0));
}

TEST_F(CardImages, CopyIsAPrivateBitmapOfTheCardAndLeavesNoContext) {
    UseSizeClass(SIZE_SMALL);
    int bitmaps = inspect::Resources().bitmaps;
    int dcs = inspect::Resources().dcs;
    HBITMAP copy = CopyCardImage(window, 44);
    ASSERT_NE(copy, 0);
    EXPECT_EQ(inspect::Resources().bitmaps, bitmaps + 1);
    EXPECT_EQ(inspect::Resources().dcs, dcs);
    BITMAP info{};
    ASSERT_NE(GetObject(copy, sizeof info, &info), 0);
    EXPECT_EQ(info.bmWidth, 39);
    EXPECT_EQ(info.bmHeight, 27);

    HDC dc = GetDC(window);
    DrawBitmapImage(dc, copy, 30, 40, cardMetrics.cardWidth, cardMetrics.cardHeight);
    ReleaseDC(window, dc);
    Settle();
    EXPECT_EQ(CardMismatches(44, 30, 40), 0);
    EXPECT_EQ(inspect::Resources().dcs, dcs);
    EXPECT_TRUE(DeleteObject(copy));
    EXPECT_EQ(inspect::Resources().bitmaps, bitmaps);
    // The table's own picture is still there to draw.
    EXPECT_NE(CardImageAt(44), 0);
}

}  // namespace
