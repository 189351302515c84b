// paint.cpp: painting the whole table from the table state, through two brushes that live for one
// paint and the card pictures; the update region clips what reaches the screen.
#include "view/paint.h"

#include "model/rules.h"
#include "model/table.h"
#include "view/card_images.h"
#include "view/focus.h"
#include "view/geometry.h"
#include "view/keyboard.h"

int16_t cachedMaxCharWidth = 0;
int16_t cachedTextHeight = 0;

namespace {

constexpr COLORREF TABLE_GREEN = RGB(0, 127, 0);
constexpr COLORREF PLACE_WHITE = RGB(255, 255, 255);
// Room for the stock's count, at most two digits, with plenty to spare.
constexpr int COUNT_TEXT_SIZE = 8;

// A card place with nothing on it: white (the selected brush) inside the default black pen.
void DrawEmptyPlace(HDC dc, POINT p) {
    Rectangle(dc, p.x, p.y, p.x + cardMetrics.cardWidth, p.y + cardMetrics.cardHeight);
}

void DrawCard(HDC dc, uint8_t index, POINT p) {
    DrawCardImage(dc, index, static_cast<int16_t>(p.x), static_cast<int16_t>(p.y));
}

// The card back with the number of cards over its middle, an empty place while a redeal is still to
// come, or nothing at all.
void DrawStock(HDC dc) {
    POINT s = PilePosition(PILE_STOCK, 0);
    int16_t n = PileCount(PILE_STOCK);
    if (n > 0) {
        DrawCard(dc, CARD_BACK, s);
        // Default font, colours and opaque mode: black digits of the system font on white.
        char count[COUNT_TEXT_SIZE];
        wsprintf(count, "%d", n);
        RECT r = StockCountRect();
        DrawText(dc, count, -1, &r, DT_CENTER);
    } else if (RedealAvailable()) {
        DrawEmptyPlace(dc, s);
    }
}

// The top WASTE_WINDOW cards, fanned to the right; an empty waste shows nothing.
void DrawWaste(HDC dc) {
    int16_t n = PileCount(PILE_WASTE);
    if (n == 0) return;
    int16_t first = static_cast<int16_t>(n >= WASTE_WINDOW ? n - WASTE_WINDOW : 0);
    POINT p = PilePosition(PILE_WASTE, 0);
    for (int16_t i = first; i < n; ++i) {
        DrawCard(dc, tableState.waste[i], POINT{p.x + (i - first) * cardMetrics.wasteStep, p.y});
    }
}

void DrawFoundations(HDC dc) {
    for (PileId f = FIRST_FOUNDATION; f < FIRST_FOUNDATION + FOUNDATION_COUNT; ++f) {
        POINT p = PilePosition(f, 0);
        CardCode top = tableState.foundationTop[f - FIRST_FOUNDATION];
        if (top == NO_CARD)
            DrawEmptyPlace(dc, p);
        else
            DrawCard(dc, top, p);
    }
}

// Every column on its empty place, fanned downwards; the upper area is clipped away first, so that
// cards scrolled up under it stay hidden.
void DrawTableau(HDC dc, HWND window) {
    RECT client;
    GetClientRect(window, &client);
    ExcludeClipRect(dc, client.left, client.top, client.right, client.top + TableauTop());
    for (PileId c = 0; c < COLUMN_COUNT; ++c) {
        POINT p = PilePosition(c, 0);
        DrawEmptyPlace(dc, p);
        for (int k = 0; k < COLUMN_SLOTS; ++k) {
            CardCode card = tableState.tableau[c][k];
            if (card == NO_CARD) break;
            DrawCard(dc, card, POINT{p.x, p.y + k * cardMetrics.columnStep});
        }
    }
}

// Which part of the table a drawing belongs to: the upper area is drawn before the tableau's clip
// shuts it out, the columns after their cards.
enum TableBand : uint8_t { BAND_UPPER, BAND_TABLEAU };

TableBand BandOf(PileId pile) {
    return IsColumn(pile) ? BAND_TABLEAU : BAND_UPPER;
}

// The keyboard's marks on the places of one band: a lifted card is shown inverted on its place, and
// the focus ring is drawn around its place. Neither is drawn before the first play key, so a game
// played with the pointer alone is painted without them.
void DrawKeyboardMarks(HDC dc, TableBand band) {
    const KeyboardPlay& play = CurrentKeyboardPlay();
    if (play.lifted != NO_PILE && BandOf(play.lifted) == band) {
        POINT p = TopCardPlace(play.lifted);
        RECT card{p.x, p.y, p.x + cardMetrics.cardWidth, p.y + cardMetrics.cardHeight};
        InvertRect(dc, &card);
    }
    if (play.shown && BandOf(play.focus) == band) {
        RECT ring = FocusRing(play.focus);
        DrawFocusRing(dc, ring);
    }
}

}  // namespace

RECT StockCountRect() {
    POINT s = PilePosition(PILE_STOCK, 0);
    int middle = s.y + cardMetrics.cardHeight / 2;
    return RECT{s.x, middle - cachedTextHeight / 2 - 1, s.x + cardMetrics.cardWidth,
                middle + cachedTextHeight / 2 + 1};
}

void PaintTable(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    HBRUSH green = CreateSolidBrush(TABLE_GREEN);
    HBRUSH white = CreateSolidBrush(PLACE_WHITE);

    // One pixel beyond the right and bottom edges: the pen's outline shows along the left and top
    // edges of the client area only.
    HGDIOBJ previousBrush = SelectObject(dc, green);
    Rectangle(dc, client.left, client.top, client.right + 1, client.bottom + 1);
    SelectObject(dc, white);

    if (cachedMaxCharWidth == 0) {
        TEXTMETRIC metrics;
        GetTextMetrics(dc, &metrics);
        cachedMaxCharWidth = static_cast<int16_t>(metrics.tmMaxCharWidth);
        cachedTextHeight = static_cast<int16_t>(metrics.tmHeight);
    }

    DrawStock(dc);
    DrawWaste(dc);
    DrawFoundations(dc);
    DrawKeyboardMarks(dc, BAND_UPPER);
    DrawTableau(dc, window);
    DrawKeyboardMarks(dc, BAND_TABLEAU);

    SelectObject(dc, previousBrush);
    EndPaint(window, &paint);
    DeleteObject(green);
    DeleteObject(white);
}
