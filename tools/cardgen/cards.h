// cards.h: what the pictures are of: card codes, the three size classes and their card sizes.
#pragma once

#include "tools/cardgen/palette.h"

namespace cardgen {

constexpr int SUIT_COUNT = 4;   // spades, hearts, diamonds, clubs
constexpr int RANK_COUNT = 13;  // Ace to King
constexpr int CARD_COUNT = SUIT_COUNT * RANK_COUNT;
constexpr int CARD_BACK_INDEX = 54;  // the image index of the back; 52 and 53 have no picture

constexpr int SuitOf(int code) {
    return code / RANK_COUNT;
}
constexpr int RankOf(int code) {
    return code % RANK_COUNT;
}

constexpr int RANK_JACK = 10;
constexpr int RANK_QUEEN = 11;
constexpr int RANK_KING = 12;

// The ink of a suit: red for hearts and diamonds, black for spades and clubs.
constexpr Colour SuitColour(int suit) {
    return suit == 1 || suit == 2 ? RED : BLACK;
}

struct CardSize {
    int width;
    int height;
};

constexpr int SIZE_CLASS_COUNT = 3;
// Indexed by size class - 1: small cards lie on their side, wider than high.
constexpr CardSize CARD_SIZES[SIZE_CLASS_COUNT] = {{39, 27}, {51, 70}, {71, 96}};

// How far a covered card shows in each class: rows of a card in a column, columns of a waste card.
constexpr int COLUMN_STEPS[SIZE_CLASS_COUNT] = {10, 16, 20};
constexpr int WASTE_STEPS[SIZE_CLASS_COUNT] = {8, 12, 16};

}  // namespace cardgen
