// changed_places.cpp: the places an undo or a redo changed.
#include "view/changed_places.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "view/focus.h"
#include "view/geometry.h"

namespace {

// The last slot index there is: the waste's places stop at its last shown one.
constexpr int16_t BEYOND_EVERY_SLOT = INT16_MAX;

// The area from place `first` to place `last` (top-left corners, each cardWidth x cardHeight),
// grown by the focus ring's margin.
void InvalidatePlaces(HWND window, POINT first, POINT last) {
    RECT r{std::min(first.x, last.x) - FOCUS_MARGIN, std::min(first.y, last.y) - FOCUS_MARGIN,
           std::max(first.x, last.x) + cardMetrics.cardWidth + FOCUS_MARGIN,
           std::max(first.y, last.y) + cardMetrics.cardHeight + FOCUS_MARGIN};
    InvalidateRect(window, &r, TRUE);
}

int16_t CountOf(const CardCode* slots, int capacity) {
    int16_t n = 0;
    while (n < capacity && slots[n] != NO_CARD)
        ++n;
    return n;
}

bool Differ(const CardCode* a, const CardCode* b, int capacity) {
    return std::memcmp(a, b, static_cast<size_t>(capacity) * sizeof(CardCode)) != 0;
}

}  // namespace

void InvalidateChangedPlaces(HWND window, const TableState& before) {
    const TableState& now = tableState;
    for (PileId c = 0; c < COLUMN_COUNT; ++c) {
        if (!Differ(before.tableau[c], now.tableau[c], COLUMN_SLOTS)) continue;
        int16_t longer = std::max(CountOf(before.tableau[c], COLUMN_SLOTS),
                                  CountOf(now.tableau[c], COLUMN_SLOTS));
        InvalidatePlaces(window, PilePosition(c, 0),
                         PilePosition(c, static_cast<int16_t>(longer > 0 ? longer - 1 : 0)));
    }
    for (int f = 0; f < FOUNDATION_COUNT; ++f) {
        if (before.foundationTop[f] == now.foundationTop[f]) continue;
        POINT p = PilePosition(static_cast<PileId>(FIRST_FOUNDATION + f), 0);
        InvalidatePlaces(window, p, p);
    }
    // The waste's cards shift along its row as it grows past what the row shows: the whole row.
    if (Differ(before.waste, now.waste, PILE_SLOTS))
        InvalidatePlaces(window, PilePosition(PILE_WASTE, 0),
                         PilePosition(PILE_WASTE, BEYOND_EVERY_SLOT));
    if (Differ(before.stock, now.stock, PILE_SLOTS) || before.redealUsed != now.redealUsed) {
        POINT p = PilePosition(PILE_STOCK, 0);
        InvalidatePlaces(window, p, p);
    }
}
