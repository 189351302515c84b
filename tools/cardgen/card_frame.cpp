// card_frame.cpp: the card outline, with corners rounded by two pixels.
#include "tools/cardgen/card_frame.h"

namespace cardgen {

namespace {

// One corner of the outline, top-left as drawn; the other three are its mirror images.
// 'o' lies outside the card, '#' is the outline, 'w' is the inner ring.
const char* const CORNER[3] = {"oo#", "o#w", "#ww"};
constexpr int CORNER_SIZE = 3;

// Whether (x, y) of the card lies outside its rounded outline.
bool OutsideCorner(const IndexedImage& card, int x, int y) {
    const int cx = x < CORNER_SIZE ? x : card.Width() - 1 - x;
    const int cy = y < CORNER_SIZE ? y : card.Height() - 1 - y;
    return cx >= 0 && cy >= 0 && cx < CORNER_SIZE && cy < CORNER_SIZE && CORNER[cy][cx] == 'o';
}

}  // namespace

void DrawCardFrame(IndexedImage& card) {
    const int w = card.Width();
    const int h = card.Height();
    card.Fill(1, 1, w - 2, 1, WHITE);
    card.Fill(1, h - 2, w - 2, 1, WHITE);
    card.Fill(1, 1, 1, h - 2, WHITE);
    card.Fill(w - 2, 1, 1, h - 2, WHITE);
    card.Fill(0, 0, w, 1, BLACK);
    card.Fill(0, h - 1, w, 1, BLACK);
    card.Fill(0, 0, 1, h, BLACK);
    card.Fill(w - 1, 0, 1, h, BLACK);
    for (int y = 0; y < CORNER_SIZE; ++y)
        for (int x = 0; x < CORNER_SIZE; ++x) {
            const char c = CORNER[y][x];
            const Colour colour = c == 'o' ? CARD_CORNER_COLOUR : c == '#' ? BLACK : WHITE;
            card.Set(x, y, colour);
            card.Set(w - 1 - x, y, colour);
            card.Set(x, h - 1 - y, colour);
            card.Set(w - 1 - x, h - 1 - y, colour);
        }
}

void DrawCardOnto(IndexedImage& target, const IndexedImage& card, int x, int y) {
    for (int row = 0; row < card.Height(); ++row)
        for (int col = 0; col < card.Width(); ++col)
            if (!OutsideCorner(card, col, row)) target.Set(x + col, y + row, card.At(col, row));
}

}  // namespace cardgen
