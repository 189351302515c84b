// objects_test.cpp: handles, stock objects, selection, deletion rules and the live counts.
#include <gtest/gtest.h>

#include "gdi_test_support.h"

using gditest::SurfaceDC;

namespace {

// Exercises the lifetime rules of GDI handles through the API itself: stock objects, selection
// into a DC, deletion and the counts of live objects. A DC made on a surface acts as a window's
// DC, while CreateCompatibleDC gives a memory DC, and the two differ in the bitmaps they accept
// and the call that frees them. An object selected in a DC cannot be deleted, so the tests select
// another in its place, or delete a memory DC, before they delete their own objects.
TEST(GdiObjects, StockObjectsAreStableAndSurviveDeletion) {
    for (int stock : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH,
                      WHITE_PEN, BLACK_PEN, NULL_PEN, SYSTEM_FONT}) {
        HGDIOBJ h = GetStockObject(stock);
        ASSERT_NE(h, 0) << stock;
        EXPECT_EQ(GetStockObject(stock), h);
        // Deletion answers success for a stock object but leaves it in place, so code may delete a
        // handle without first asking whether it is stock.
        EXPECT_TRUE(DeleteObject(h));
        EXPECT_EQ(GetStockObject(stock), h) << "a stock object is never really deleted";
    }
    EXPECT_EQ(GetStockObject(SYSTEM_FONT), gdi::SystemFont());
    EXPECT_NE(gdi::DialogFont(), gdi::SystemFont());
    EXPECT_EQ(GetStockObject(9), 0) << "an index with no stock object";
}

// A class brush of 1..21 names a system colour, so no GDI object may have such a handle.
TEST(GdiObjects, HandlesLieAboveTheSystemColourBrushes) {
    // Covers each index from 0 through SYSTEM_FONT; one that answers 0, such as 9, has no object
    // and is passed over.
    for (int i = 0; i <= SYSTEM_FONT; ++i) {
        if (HGDIOBJ stock = GetStockObject(i)) {
            EXPECT_GT(stock, 21) << "stock object " << i;
        }
    }
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HDC dc = CreateCompatibleDC(0);
    EXPECT_GT(brush, 21);
    EXPECT_GT(dc, 21);
    DeleteDC(dc);
    DeleteObject(brush);
}

// SelectObject and the Set calls answer the value they replace, so the first call for each
// property reads the default of a fresh DC: white brush, black pen, system font, and black text on
// opaque white.
TEST(GdiObjects, NewDcSelectsTheDefaults) {
    SurfaceDC s(4, 4);
    HGDIOBJ brush = CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_EQ(SelectObject(s.dc, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(s.dc, GetStockObject(NULL_PEN)), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(s.dc, gdi::DialogFont()), gdi::SystemFont());
    EXPECT_EQ(SetTextColor(s.dc, RGB(9, 9, 9)), RGB(0, 0, 0));
    EXPECT_EQ(SetBkColor(s.dc, RGB(9, 9, 9)), RGB(255, 255, 255));
    EXPECT_EQ(SetBkMode(s.dc, TRANSPARENT), OPAQUE);
    // Answers the test's own brush, which shows that the first selection took hold, and releases
    // it so that the deletion below can succeed.
    EXPECT_EQ(SelectObject(s.dc, GetStockObject(WHITE_BRUSH)), brush);
    EXPECT_TRUE(DeleteObject(brush));
}

TEST(GdiObjects, ObjectSelectedIntoADcIsNotDeleted) {
    HDC mem = CreateCompatibleDC(0);
    HBITMAP bitmap = CreateCompatibleBitmap(mem, 8, 8);
    HBRUSH brush = CreateSolidBrush(RGB(0, 127, 0));
    // Kept because selecting it again is how the bitmap gets out of the DC. The brush needs no
    // such variable: a new DC holds the stock white brush, which can be fetched again at any time.
    HBITMAP original = SelectObject(mem, bitmap);
    SelectObject(mem, brush);
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_FALSE(DeleteObject(brush));
    BITMAP info{};
    EXPECT_GT(GetObject(bitmap, sizeof info, &info), 0) << "the refused bitmap is still there";

    // With both objects replaced in the DC, the same two deletions that were refused above must
    // now succeed.
    SelectObject(mem, original);
    SelectObject(mem, GetStockObject(WHITE_BRUSH));
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(bitmap)) << "already gone";
    EXPECT_TRUE(DeleteDC(mem));
}

TEST(GdiObjects, BitmapGoesIntoOneMemoryDcAtATime) {
    SurfaceDC screen(4, 4);
    HDC a = CreateCompatibleDC(screen.dc);
    HDC b = CreateCompatibleDC(screen.dc);
    HBITMAP bitmap = CreateCompatibleBitmap(screen.dc, 4, 4);
    EXPECT_EQ(SelectObject(screen.dc, bitmap), 0) << "not into a window's DC";
    HGDIOBJ original = SelectObject(a, bitmap);
    EXPECT_NE(original, 0);
    // DC a still holds the bitmap, so b must refuse it with 0.
    EXPECT_EQ(SelectObject(b, bitmap), 0);
    // Deleting the DC frees the bitmap for another DC, and does not delete it.
    EXPECT_TRUE(DeleteDC(a));
    EXPECT_NE(SelectObject(b, bitmap), 0);
    SelectObject(b, original);
    EXPECT_TRUE(DeleteDC(b));
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(GdiObjects, CompatibleBitmapTakesTheFormatOfTheSelectedBitmap) {
    SurfaceDC screen(4, 4);
    HDC mem = CreateCompatibleDC(screen.dc);
    HBITMAP mono = CreateCompatibleBitmap(mem, 17, 3);  // the fresh DC holds a monochrome bitmap
    HBITMAP color = CreateCompatibleBitmap(screen.dc, 17, 3);
    BITMAP m{}, c{};
    ASSERT_EQ(GetObject(mono, sizeof m, &m), static_cast<int>(sizeof m));
    ASSERT_EQ(GetObject(color, sizeof c, &c), static_cast<int>(sizeof c));
    EXPECT_EQ(m.bmWidth, 17);
    EXPECT_EQ(m.bmHeight, 3);
    EXPECT_EQ(m.bmBitsPixel, 1);
    EXPECT_EQ(m.bmPlanes, 1);
    EXPECT_EQ(m.bmWidthBytes, 4) << "17 pixels take two words";
    EXPECT_EQ(c.bmBitsPixel, 32);
    EXPECT_EQ(c.bmWidthBytes, 68);
    EXPECT_EQ(c.bmWidthBytes % 2, 0);
    // Once a colour bitmap is selected the memory DC makes colour bitmaps.
    HGDIOBJ original = SelectObject(mem, color);
    HBITMAP second = CreateCompatibleBitmap(mem, 2, 2);
    BITMAP s{};
    GetObject(second, sizeof s, &s);
    EXPECT_EQ(s.bmBitsPixel, 32);
    SelectObject(mem, original);
    DeleteDC(mem);
    for (HBITMAP b : {mono, color, second})
        EXPECT_TRUE(DeleteObject(b));
    EXPECT_EQ(CreateCompatibleBitmap(screen.dc, 0, 5), 0);
    EXPECT_EQ(CreateCompatibleBitmap(screen.dc, 100000, 5), 0);
}

TEST(GdiObjects, ResourceCountsReturnToZero) {
    // Baselines are taken first because other objects may already be alive in the process; the
    // test then compares differences only.
    const int bitmaps = gdi::LiveBitmaps(), dcs = gdi::LiveDCs(), brushes = gdi::LiveBrushes();
    gdi::Surface window(20, 20);
    for (int round = 0; round < 50; ++round) {
        HDC screen = gdi::CreateSurfaceDC(&window, 0, 0, gdi::Region(RECT{0, 0, 20, 20}));
        HDC mem = CreateCompatibleDC(screen);
        HBITMAP card = CreateCompatibleBitmap(screen, 5, 5);
        // The resource table spells this name SMALL, so the lookup has to ignore case for the
        // count below to rise by two.
        HBITMAP loaded = LoadBitmap(0, "small");
        HBRUSH green = CreateSolidBrush(RGB(0, 127, 0));
        // Two bitmaps are the card and the loaded one. The monochrome bitmap that a new memory DC
        // starts with must not add to the count.
        EXPECT_EQ(gdi::LiveBitmaps(), bitmaps + 2);
        EXPECT_EQ(gdi::LiveDCs(), dcs + 2);
        EXPECT_EQ(gdi::LiveBrushes(), brushes + 1);
        HGDIOBJ original = SelectObject(mem, card);
        BitBlt(screen, 0, 0, 5, 5, mem, 0, 0, SRCCOPY);
        // Takes the card out of the memory DC, so that no DC holds it when DeleteObject is called
        // on it.
        SelectObject(mem, original);
        EXPECT_TRUE(DeleteDC(mem));
        EXPECT_TRUE(gdi::DeleteSurfaceDC(screen));
        EXPECT_TRUE(DeleteObject(card));
        EXPECT_TRUE(DeleteObject(loaded));
        EXPECT_TRUE(DeleteObject(green));
    }
    EXPECT_EQ(gdi::LiveBitmaps(), bitmaps);
    EXPECT_EQ(gdi::LiveDCs(), dcs);
    EXPECT_EQ(gdi::LiveBrushes(), brushes);
}

// Each kind of DC has one call that frees it: DeleteDC for a memory DC, DeleteSurfaceDC for one on
// a surface. The wrong call must answer FALSE and leave the DC alive, as the later successful
// DeleteDC on the same handle shows.
TEST(GdiObjects, DcsAreFreedOnlyByTheirOwnCall) {
    SurfaceDC s(4, 4);
    HDC mem = CreateCompatibleDC(s.dc);
    EXPECT_FALSE(DeleteDC(s.dc)) << "a window's DC goes back through ReleaseDC or EndPaint";
    EXPECT_FALSE(gdi::DeleteSurfaceDC(mem));
    EXPECT_FALSE(DeleteObject(mem));
    EXPECT_TRUE(DeleteDC(mem));
    EXPECT_FALSE(DeleteDC(mem));
    EXPECT_EQ(SelectObject(mem, GetStockObject(BLACK_PEN)), 0) << "a dead handle";
}

}  // namespace
