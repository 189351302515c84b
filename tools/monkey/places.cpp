// places.cpp: card places from the game's own geometry.
#include "tools/monkey/places.h"

#include <algorithm>

#include "model/table.h"
#include "tools/drive/targets.h"
#include "view/geometry.h"

namespace monkey {

namespace {

Place CardAt(PileId pile, int slot, std::string name) {
    POINT p = PilePosition(pile, static_cast<int16_t>(slot));
    return Place{RECT{p.x, p.y, p.x + cardMetrics.cardWidth, p.y + cardMetrics.cardHeight},
                 std::move(name)};
}

}  // namespace

Place StockPlace() {
    return CardAt(PILE_STOCK, 0, "stock");
}

Place WasteTopPlace() {
    return CardAt(PILE_WASTE, std::max(PileCount(PILE_WASTE) - 1, 0), "waste top");
}

Place WasteNextPlace() {
    return CardAt(PILE_WASTE, PileCount(PILE_WASTE), "waste next");
}

int ColumnCount(int column) {
    return PileCount(static_cast<int16_t>(column));
}

Place ColumnTopPlace(int column) {
    return CardAt(static_cast<PileId>(column), std::max(ColumnCount(column) - 1, 0),
                  "column " + std::to_string(column) + " top");
}

Place ColumnInnerPlace(int column, int slot) {
    int count = ColumnCount(column);
    // With fewer than two cards none is covered. Leaving here also keeps the upper bound below
    // from going negative, which std::clamp does not allow. With five cards, a slot of 7 becomes
    // 3, the card just under the top.
    if (count < 2) return ColumnTopPlace(column);
    slot = std::clamp(slot, 0, count - 2);
    Place p = CardAt(static_cast<PileId>(column), slot,
                     "column " + std::to_string(column) + " card " + std::to_string(slot));
    p.rect.bottom = p.rect.top + cardMetrics.columnStep;  // the next card covers the rest
    return p;
}

Place ColumnNextPlace(int column) {
    return CardAt(static_cast<PileId>(column), ColumnCount(column),
                  "column " + std::to_string(column) + " next");
}

Place FoundationPlace(int foundation) {
    return CardAt(static_cast<PileId>(FIRST_FOUNDATION + foundation), 0,
                  "foundation " + std::to_string(foundation));
}

Place TopPlaceOfPile(int pile) {
    if (pile == PILE_STOCK) return StockPlace();
    if (pile == PILE_WASTE) return WasteTopPlace();
    // FoundationPlace adds FIRST_FOUNDATION back, so it is taken off here. A pile that is left
    // after this is taken as a column, its id serving as the column number.
    if (IsFoundation(static_cast<PileId>(pile))) return FoundationPlace(pile - FIRST_FOUNDATION);
    return ColumnTopPlace(pile);
}

bool Visible(const Place& place) {
    // Only a place that straddles the tableau's top fails here: with that top at 100, one from 90
    // to 180 fails, while one ending at 100 or starting there passes.
    bool belowUpperArea = place.rect.top >= TableauTop() || place.rect.bottom <= TableauTop();
    return belowUpperArea && place.rect.bottom <= ClientPlace().rect.bottom;
}

Place ClientPlace() {
    std::optional<inspect::WindowInfo> main = drive::MainWindow();
    if (!main) return Place{RECT{0, 0, 0, 0}, "client"};
    return Place{RECT{0, 0, main->clientWidth, main->clientHeight}, "client"};
}

}  // namespace monkey
