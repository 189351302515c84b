// card_images.h: the card pictures of the current size class, held as bitmaps ready for the
// display, drawn by block copies at 1:1 scale.
#pragma once

#include <cstdint>

#include "platform/win.h"
#include "view/geometry.h"

// Image indices 0..51 are the faces (index = card code), 52 and 53 are never loaded.
constexpr int CARD_IMAGE_COUNT = 55;
constexpr uint8_t CARD_BACK = 54;

// The shell names the program instance, whose resources hold the card bitmaps, before the first
// LoadCardImages.
void SetCardImageInstance(HINSTANCE instance);
// The handle held at index, 0 for none; the bitmap stays owned by the table.
HBITMAP CardImageAt(uint8_t index);

// Sets every entry to none; once, at instance start, before anything is loaded.
void ClearCardImages();
// Loads "card" + class digit + two-digit index for 0..51 and 54 into an empty table; true when the
// whole set loaded, false at the first bitmap that fails (the entries before it stay loaded).
bool LoadCardImages(SizeClass sizeClass);
// Deletes every bitmap the table holds and sets its entry to none; safe on an empty table.
void DeleteCardImages();
// Copies the picture at index, cardWidth x cardHeight, to (x, y) of dc.
void DrawCardImage(HDC dc, uint8_t index, int16_t x, int16_t y);
// Copies width x height of bitmap to (x, y) of dc.
void DrawBitmapImage(HDC dc, HBITMAP bitmap, int16_t x, int16_t y, int16_t width, int16_t height);
// A new bitmap of cardWidth x cardHeight, compatible with the window, holding the picture at index;
// the caller owns it and frees it with DeleteObject.
HBITMAP CopyCardImage(HWND window, uint8_t index);
