// geometry.cpp: size classes, card places and hit tests, all computed afresh from the metrics, the
// scroll position and the table on every call.
#include "view/geometry.h"

SizeClass currentSizeClass = SIZE_SMALL;
CardMetrics cardMetrics = {39, 27, 6, 8, 2, 10};
int16_t scrollPosition = 0;

namespace {

// A screen wider than this takes the large cards.
constexpr int SCREEN_WIDTH_FOR_LARGE = 780;
// A screen of at most this height takes the small cards.
constexpr int SCREEN_HEIGHT_FOR_SMALL = 300;
// Ten columns of large cards need 754 pixels across; four large cards 384 down.
constexpr int16_t CLIENT_WIDTH_FOR_LARGE = 754;
constexpr int16_t CLIENT_HEIGHT_FOR_LARGE = 384;
// Ten columns of medium cards need 576 pixels across; four medium cards 280 down.
constexpr int16_t CLIENT_WIDTH_FOR_MEDIUM = 576;
constexpr int16_t CLIENT_HEIGHT_FOR_MEDIUM = 280;

constexpr CardMetrics LARGE_METRICS = {71, 96, 4, 16, 6, 20};
constexpr CardMetrics MEDIUM_METRICS = {51, 70, 6, 12, 4, 16};
constexpr CardMetrics SMALL_METRICS = {39, 27, 6, 8, 2, 10};

// The last of the WASTE_WINDOW places of the fanned waste.
constexpr int16_t LAST_WASTE_PLACE = WASTE_WINDOW - 1;

int16_t ColumnPitch() {
    return static_cast<int16_t>(cardMetrics.gap + cardMetrics.cardWidth);
}
int16_t ColumnSlotX(int c) {
    return static_cast<int16_t>(cardMetrics.gap + c * ColumnPitch());
}
int16_t SecondRowY() {
    return static_cast<int16_t>(2 * cardMetrics.topMargin + cardMetrics.cardHeight);
}

// The place of waste slot k among the shown places 0..34, given the waste's current count.
int16_t WastePlace(int16_t slot) {
    int16_t n = PileCount(PILE_WASTE);
    int16_t shift = static_cast<int16_t>(n >= WASTE_WINDOW ? n - WASTE_WINDOW : 0);
    int16_t e = static_cast<int16_t>(slot - shift);
    if (e > LAST_WASTE_PLACE) e = LAST_WASTE_PLACE;
    if (e < 0) e = 0;
    return e;
}

// A card place with its right and bottom edges included.
bool InPlaceInclusive(POINT p, int16_t x, int16_t y) {
    return p.x <= x && x <= p.x + cardMetrics.cardWidth && p.y <= y &&
           y <= p.y + cardMetrics.cardHeight;
}

// A card place with its right and bottom edges excluded.
bool InPlaceExclusive(POINT p, int16_t x, int16_t y) {
    return p.x <= x && x < p.x + cardMetrics.cardWidth && p.y <= y &&
           y < p.y + cardMetrics.cardHeight;
}

}  // namespace

SizeClass ChooseSizeClassForScreen() {
    if (GetSystemMetrics(SM_CXFULLSCREEN) > SCREEN_WIDTH_FOR_LARGE) return SIZE_LARGE;
    if (GetSystemMetrics(SM_CYFULLSCREEN) <= SCREEN_HEIGHT_FOR_SMALL) return SIZE_SMALL;
    return SIZE_MEDIUM;
}

SizeClass ChooseSizeClassForClient(int16_t width, int16_t height) {
    if (width >= CLIENT_WIDTH_FOR_LARGE && height >= CLIENT_HEIGHT_FOR_LARGE) return SIZE_LARGE;
    if (width >= CLIENT_WIDTH_FOR_MEDIUM && height >= CLIENT_HEIGHT_FOR_MEDIUM) return SIZE_MEDIUM;
    return SIZE_SMALL;
}

void ApplySizeClass(SizeClass sizeClass) {
    switch (sizeClass) {
    case SIZE_LARGE: cardMetrics = LARGE_METRICS; break;
    case SIZE_MEDIUM: cardMetrics = MEDIUM_METRICS; break;
    default: cardMetrics = SMALL_METRICS; break;
    }
}

int16_t TableauTop() {
    return static_cast<int16_t>(3 * cardMetrics.topMargin + 2 * cardMetrics.cardHeight);
}

POINT PilePosition(PileId pile, int16_t slot) {
    int16_t x = 0;
    int16_t y = 0;
    PilePosition(pile, slot, &x, &y);
    return POINT{x, y};
}

void PilePosition(PileId pile, int16_t slot, int16_t* x, int16_t* y) {
    if (pile == PILE_STOCK) {
        *x = cardMetrics.gap;
        *y = SecondRowY();
    } else if (IsFoundation(pile)) {
        *x = ColumnSlotX(pile - (FIRST_FOUNDATION - 1));
        *y = cardMetrics.topMargin;
    } else if (IsColumn(pile)) {
        *x = ColumnSlotX(pile);
        *y = static_cast<int16_t>(TableauTop() + (slot - scrollPosition) * cardMetrics.columnStep);
    } else if (pile == PILE_WASTE) {
        *x = static_cast<int16_t>(2 * cardMetrics.gap + cardMetrics.cardWidth +
                                  WastePlace(slot) * cardMetrics.wasteStep);
        *y = SecondRowY();
    } else {
        *x = 0;
        *y = 0;
    }
}

POINT TopCardPlace(PileId pile) {
    if (!IsColumn(pile) && pile != PILE_WASTE) return PilePosition(pile, 0);
    int16_t n = PileCount(pile);
    return PilePosition(pile, static_cast<int16_t>(n > 0 ? n - 1 : 0));
}

PileId HitTestPress(int16_t x, int16_t y) {
    if (InPlaceInclusive(PilePosition(PILE_STOCK, 0), x, y)) return PILE_STOCK;
    for (PileId f = FIRST_FOUNDATION; f < FIRST_FOUNDATION + FOUNDATION_COUNT; ++f)
        if (InPlaceInclusive(PilePosition(f, 0), x, y)) return f;
    // Only a column's top card is hit, even where the covered cards show, and even when scrolling
    // has moved it up under the second row.
    for (PileId c = 0; c < COLUMN_COUNT; ++c) {
        int16_t n = PileCount(c);
        if (n > 0 && InPlaceExclusive(PilePosition(c, static_cast<int16_t>(n - 1)), x, y)) return c;
    }
    int16_t n = PileCount(PILE_WASTE);
    if (n > 0 && InPlaceExclusive(PilePosition(PILE_WASTE, static_cast<int16_t>(n - 1)), x, y))
        return PILE_WASTE;
    return NO_PILE;
}

PileId HitTestDrop(int16_t x, int16_t y) {
    if (cardMetrics.topMargin <= y && y <= cardMetrics.topMargin + cardMetrics.cardHeight) {
        // The foundation row, both edges included: only the foundations count here.
        for (PileId f = FIRST_FOUNDATION; f < FIRST_FOUNDATION + FOUNDATION_COUNT; ++f) {
            int fx = PilePosition(f, 0).x;
            if (fx <= x && x < fx + cardMetrics.cardWidth) return f;
        }
        return NO_PILE;
    }
    // Below the upper area a column owns its whole height, however many cards it holds.
    if (y > TableauTop()) {
        for (PileId c = 0; c < COLUMN_COUNT; ++c)
            if (ColumnSlotX(c) <= x && x <= (c + 1) * ColumnPitch()) return c;
    }
    // The waste takes a card only on the place its next card would take, also when it is empty.
    if (InPlaceExclusive(PilePosition(PILE_WASTE, PileCount(PILE_WASTE)), x, y)) return PILE_WASTE;
    return NO_PILE;
}
