// card_back.cpp: the back: lattice, margin, and the calm panel for the stock's count.
#include "tools/cardgen/card_back.h"

#include "tools/cardgen/card_frame.h"

namespace cardgen {

namespace {

constexpr int PATTERN_INSET = 2;   // white between the outline and the lattice
constexpr int LATTICE_PITCH = 4;   // pixels from one lattice line to the next
constexpr int PANEL_MARGIN_X = 4;  // white either side of the widest count
constexpr int PANEL_MARGIN_Y = 1;  // white above and below the count's text

void DrawLattice(IndexedImage& back, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const int u = (x - x0) + (y - y0);
            const int v = ((x - x0) - (y - y0)) % LATTICE_PITCH + LATTICE_PITCH;
            Colour c = BLUE;
            if (u % LATTICE_PITCH == 0 || v % LATTICE_PITCH == 0)
                c = DARK_BLUE;
            else if (u % LATTICE_PITCH == LATTICE_PITCH / 2 &&
                     v % LATTICE_PITCH == LATTICE_PITCH / 2)
                c = CYAN;
            back.Set(x, y, c);
        }
    for (int x = x0; x <= x1; ++x) {
        back.Set(x, y0, DARK_BLUE);
        back.Set(x, y1, DARK_BLUE);
    }
    for (int y = y0; y <= y1; ++y) {
        back.Set(x0, y, DARK_BLUE);
        back.Set(x1, y, DARK_BLUE);
    }
}

}  // namespace

IndexedImage MakeCardBack(CardSize size, CountPanel panel) {
    IndexedImage back(size.width, size.height, WHITE);
    DrawCardFrame(back);
    DrawLattice(back, PATTERN_INSET, PATTERN_INSET, size.width - 1 - PATTERN_INSET,
                size.height - 1 - PATTERN_INSET);
    if (panel == CountPanel::NONE) return back;

    // The count's text starts one row above the middle less half its height, as the stock is
    // painted; the panel holds it with a margin, its outline one pixel further out.
    const int textTop = size.height / 2 - COUNT_TEXT_HEIGHT / 2 - 1;
    int panelWidth = COUNT_TEXT_MAX_WIDTH + 2 * PANEL_MARGIN_X;
    if ((size.width - panelWidth) % 2 != 0) ++panelWidth;  // centred exactly
    const int panelX = (size.width - panelWidth) / 2;
    const int panelY = textTop - PANEL_MARGIN_Y;
    const int panelHeight = COUNT_TEXT_HEIGHT + 2 * PANEL_MARGIN_Y;
    back.Fill(panelX - 1, panelY - 1, panelWidth + 2, panelHeight + 2, DARK_BLUE);
    back.Fill(panelX, panelY, panelWidth, panelHeight, WHITE);
    return back;
}

}  // namespace cardgen
