// load_failure_test.cpp: a card set with a missing picture. Its own program, since a bitmap made to
// fail stays failing for the rest of the process.
#include <gtest/gtest.h>

#include "platform/inspect.h"
#include "view/card_images.h"

namespace {

TEST(CardImageLoadFailure, StopsAtTheFirstMissingPicture) {
    inspect::FailBitmapLoad("CARD312");
    SetCardImageInstance(1);
    ClearCardImages();
    int before = inspect::Resources().bitmaps;
    EXPECT_FALSE(LoadCardImages(SIZE_LARGE));
    for (int i = 0; i < 12; ++i)
        EXPECT_NE(CardImageAt(static_cast<uint8_t>(i)), 0) << i;
    for (int i = 12; i < CARD_IMAGE_COUNT; ++i)
        EXPECT_EQ(CardImageAt(static_cast<uint8_t>(i)), 0) << i;
    // The pictures after the missing one were never loaded.
    EXPECT_EQ(inspect::Resources().bitmaps, before + 12);
    DeleteCardImages();
    EXPECT_EQ(inspect::Resources().bitmaps, before);
    // The other classes are whole.
    EXPECT_TRUE(LoadCardImages(SIZE_MEDIUM));
    DeleteCardImages();
}

}  // namespace
