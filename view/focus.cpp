// focus.cpp: the keyboard focus's rows and moves, and its ring. Reads the geometry and the table;
// changes nothing.
#include "view/focus.h"

#include <cstdlib>
#include <iterator>

#include "view/geometry.h"

namespace {

FocusRingStyle ringStyle = FOCUS_RING_DOTTED;

struct Row {
    const PileId* places;  // left to right
    int count;
};

constexpr PileId FOUNDATION_ROW[] = {10, 11, 12, 13, 14, 15, 16, 17};
constexpr PileId STOCK_ROW[] = {PILE_STOCK, PILE_WASTE};
constexpr PileId TABLEAU_ROW[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Top to bottom, as the table shows them.
constexpr Row ROWS[] = {
    {FOUNDATION_ROW, static_cast<int>(std::size(FOUNDATION_ROW))},
    {STOCK_ROW, static_cast<int>(std::size(STOCK_ROW))},
    {TABLEAU_ROW, static_cast<int>(std::size(TABLEAU_ROW))},
};
constexpr int ROW_COUNT = static_cast<int>(std::size(ROWS));

// The row and the index in it of a place; a place on no row is taken for the stock.
void Locate(PileId focus, int* row, int* index) {
    for (int r = 0; r < ROW_COUNT; ++r)
        for (int i = 0; i < ROWS[r].count; ++i)
            if (ROWS[r].places[i] == focus) {
                *row = r;
                *index = i;
                return;
            }
    *row = 1;
    *index = 0;
}

// The place of `row` whose top card lies nearest in x to x; the left one of two as near.
PileId NearestInRow(const Row& row, int x) {
    PileId best = row.places[0];
    int bestDistance = std::abs(TopCardPlace(best).x - x);
    for (int i = 1; i < row.count; ++i) {
        int distance = std::abs(TopCardPlace(row.places[i]).x - x);
        if (distance < bestDistance) {
            best = row.places[i];
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

bool IsFocusKey(WPARAM key) {
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN || key == VK_HOME ||
           key == VK_END;
}

PileId FocusAfterKey(PileId focus, WPARAM key) {
    int row = 0;
    int index = 0;
    Locate(focus, &row, &index);
    const Row& here = ROWS[row];
    switch (key) {
    case VK_LEFT: return here.places[index > 0 ? index - 1 : 0];
    case VK_RIGHT: return here.places[index < here.count - 1 ? index + 1 : here.count - 1];
    case VK_HOME: return here.places[0];
    case VK_END: return here.places[here.count - 1];
    case VK_UP: return row > 0 ? NearestInRow(ROWS[row - 1], TopCardPlace(focus).x) : focus;
    case VK_DOWN:
        return row < ROW_COUNT - 1 ? NearestInRow(ROWS[row + 1], TopCardPlace(focus).x) : focus;
    default: return focus;
    }
}

RECT FocusRing(PileId focus) {
    POINT p = TopCardPlace(focus);
    RECT ring{p.x - FOCUS_MARGIN, p.y - FOCUS_MARGIN, p.x + cardMetrics.cardWidth + FOCUS_MARGIN,
              p.y + cardMetrics.cardHeight + FOCUS_MARGIN};
    if (IsColumn(focus) && ring.top < TableauTop()) {
        // A top card scrolled away under the upper area leaves an empty ring.
        ring.top = TableauTop();
        if (ring.bottom < ring.top) ring.bottom = ring.top;
    }
    return ring;
}

void SetFocusRingStyle(FocusRingStyle style) {
    ringStyle = style;
}

void DrawFocusRing(HDC dc, const RECT& ring) {
    if (ringStyle == FOCUS_RING_DOTTED) {
        DrawFocusRect(dc, &ring);
        return;
    }
    // The four sides of the band, each FOCUS_MARGIN wide; a ring cut to nothing at the upper area
    // draws nothing.
    HBRUSH brush = CreateSolidBrush(BOLD_RING_COLOR);
    const int w = FOCUS_MARGIN;
    const RECT sides[] = {
        {ring.left, ring.top, ring.right, ring.top + w},
        {ring.left, ring.bottom - w, ring.right, ring.bottom},
        {ring.left, ring.top, ring.left + w, ring.bottom},
        {ring.right - w, ring.top, ring.right, ring.bottom},
    };
    for (const RECT& side : sides)
        if (ring.bottom - ring.top >= w && ring.right - ring.left >= w) FillRect(dc, &side, brush);
    DeleteObject(brush);
}
