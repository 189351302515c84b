// card_images.cpp: loading, deleting, drawing and copying the card pictures. Every draw makes and
// deletes its own memory device context, so no context outlives a call.
#include "view/card_images.h"

namespace {

// "card", the class digit, two index digits and the terminator.
constexpr int CARD_NAME_LENGTH = 8;
constexpr int CLASS_DIGIT_AT = 4;
constexpr int TENS_DIGIT_AT = 5;
constexpr int UNITS_DIGIT_AT = 6;
constexpr int TERMINATOR_AT = 7;
// The two indices between the faces and the back have no picture.
constexpr uint8_t FIRST_UNUSED_INDEX = 52;
constexpr uint8_t LAST_UNUSED_INDEX = 53;

HINSTANCE cardImageInstance;
HBITMAP CardImages[CARD_IMAGE_COUNT];

// Block-copies width x height from (0, 0) of bitmap to (x, y) of dc through a memory context that
// lives for this copy only; the bitmap is selected out again before the context goes.
void BlitBitmap(HDC dc, HBITMAP bitmap, int16_t x, int16_t y, int16_t width, int16_t height) {
    // A picture wholly outside what the context may draw is skipped before any context is made.
    RECT place{x, y, x + width, y + height};
    if (!RectVisible(dc, &place)) return;
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(dc, x, y, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
}

}  // namespace

void SetCardImageInstance(HINSTANCE instance) {
    cardImageInstance = instance;
}

HBITMAP CardImageAt(uint8_t index) {
    return index < CARD_IMAGE_COUNT ? CardImages[index] : 0;
}

void ClearCardImages() {
    for (HBITMAP& image : CardImages)
        image = 0;
}

bool LoadCardImages(SizeClass sizeClass) {
    char name[CARD_NAME_LENGTH] = {'c', 'a', 'r', 'd'};
    name[CLASS_DIGIT_AT] = static_cast<char>('0' + sizeClass);
    name[TERMINATOR_AT] = '\0';
    for (int i = 0; i < CARD_IMAGE_COUNT; ++i) {
        if (i >= FIRST_UNUSED_INDEX && i <= LAST_UNUSED_INDEX) continue;
        name[TENS_DIGIT_AT] = static_cast<char>('0' + i / 10);
        name[UNITS_DIGIT_AT] = static_cast<char>('0' + i % 10);
        CardImages[i] = LoadBitmap(cardImageInstance, name);
        if (CardImages[i] == 0) return false;
    }
    return true;
}

void DeleteCardImages() {
    for (HBITMAP& image : CardImages) {
        if (image == 0) continue;
        DeleteObject(image);
        // The entry is emptied whether or not the deletion succeeded.
        image = 0;
    }
}

void DrawCardImage(HDC dc, uint8_t index, int16_t x, int16_t y) {
    BlitBitmap(dc, CardImages[index], x, y, cardMetrics.cardWidth, cardMetrics.cardHeight);
}

void DrawBitmapImage(HDC dc, HBITMAP bitmap, int16_t x, int16_t y, int16_t width, int16_t height) {
    BlitBitmap(dc, bitmap, x, y, width, height);
}

HBITMAP CopyCardImage(HWND window, uint8_t index) {
    HDC windowDC = GetDC(window);
    HDC source = CreateCompatibleDC(windowDC);
    HDC destination = CreateCompatibleDC(windowDC);
    // Compatible with the window's context, not with a fresh memory context, which would make it
    // monochrome.
    HBITMAP copy = CreateCompatibleBitmap(windowDC, cardMetrics.cardWidth, cardMetrics.cardHeight);
    HGDIOBJ previousDestination = SelectObject(destination, copy);
    HGDIOBJ previousSource = SelectObject(source, CardImages[index]);
    BitBlt(destination, 0, 0, cardMetrics.cardWidth, cardMetrics.cardHeight, source, 0, 0, SRCCOPY);
    SelectObject(destination, previousDestination);
    SelectObject(source, previousSource);
    DeleteDC(source);
    DeleteDC(destination);
    ReleaseDC(window, windowDC);
    return copy;
}
