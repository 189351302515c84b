// previews.cpp: the contact sheets and table pictures, drawn as the game copies card pictures.
#include "tools/cardgen/previews.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "tools/cardgen/cards.h"
#include "tools/cardgen/png_io.h"

namespace cardgen {

namespace {

// Composes sample pictures from the finished card images and writes them as enlarged PNGs.
// WritePreviews indexes the pictures by name, and the two drawing functions look cards up in that
// index and lay them out for one size class. The index holds pointers into the caller's vector, so
// nothing is copied and the vector must stay unchanged meanwhile.
constexpr int SHEET_SCALE = 3;
constexpr int ICON_SCALE = 4;
constexpr int SPACING = 4;  // table between cards and around the sheet
constexpr Colour TABLE = DARK_GREEN;

// A waste of thirteen cards per row, mixing suits and ranks so that neighbours differ.
constexpr int WASTE_ROWS = 4;
constexpr int WASTE_LENGTH = 13;
constexpr int WasteCard(int row, int i) {
    return ((row * WASTE_LENGTH + i) * 5 + row) % CARD_COUNT;
}

const IndexedImage& Find(const std::map<std::string, const IndexedImage*>& byName,
                         const std::string& name) {
    const auto it = byName.find(name);
    if (it == byName.end()) throw std::logic_error("no picture " + name);
    return *it->second;
}

IndexedImage ContactSheet(const std::map<std::string, const IndexedImage*>& byName, int sizeClass) {
    const CardSize card = CARD_SIZES[sizeClass - 1];
    const int pitchX = card.width + SPACING;
    const int pitchY = card.height + SPACING;
    IndexedImage sheet(SPACING + RANK_COUNT * pitchX, SPACING + (SUIT_COUNT + 1) * pitchY, TABLE);
    for (int code = 0; code < CARD_COUNT; ++code)
        sheet.Draw(Find(byName, CardResourceName(sizeClass, code)), SPACING + RankOf(code) * pitchX,
                   SPACING + SuitOf(code) * pitchY);
    sheet.Draw(Find(byName, CardResourceName(sizeClass, CARD_BACK_INDEX)), SPACING,
               SPACING + SUIT_COUNT * pitchY);
    return sheet;
}

// Four columns, one a suit from King down to Ace, then four wastes below them, each card drawn
// whole over the one before, as the table is painted.
IndexedImage TableSample(const std::map<std::string, const IndexedImage*>& byName, int sizeClass) {
    const CardSize card = CARD_SIZES[sizeClass - 1];
    const int columnStep = COLUMN_STEPS[sizeClass - 1];
    const int wasteStep = WASTE_STEPS[sizeClass - 1];
    const int columnsWidth = SUIT_COUNT * (card.width + SPACING) + SPACING;
    const int wasteWidth = SPACING + (WASTE_LENGTH - 1) * wasteStep + card.width + SPACING;
    const int columnsHeight = SPACING + (RANK_COUNT - 1) * columnStep + card.height + SPACING;
    IndexedImage table(std::max(columnsWidth, wasteWidth),
                       columnsHeight + WASTE_ROWS * (card.height + SPACING), TABLE);
    for (int suit = 0; suit < SUIT_COUNT; ++suit)
        for (int i = 0; i < RANK_COUNT; ++i) {
            const int code = suit * RANK_COUNT + (RANK_COUNT - 1 - i);
            table.Draw(Find(byName, CardResourceName(sizeClass, code)),
                       SPACING + suit * (card.width + SPACING), SPACING + i * columnStep);
        }
    for (int row = 0; row < WASTE_ROWS; ++row)
        for (int i = 0; i < WASTE_LENGTH; ++i)
            table.Draw(Find(byName, CardResourceName(sizeClass, WasteCard(row, i))),
                       SPACING + i * wasteStep, columnsHeight + row * (card.height + SPACING));
    return table;
}

}  // namespace

void WritePreviews(const std::string& directory, const std::vector<Picture>& pictures) {
    std::map<std::string, const IndexedImage*> byName;
    for (const Picture& p : pictures)
        byName[p.name] = &p.image;
    for (int sizeClass = 1; sizeClass <= SIZE_CLASS_COUNT; ++sizeClass) {
        const std::string digit = std::to_string(sizeClass);
        WritePng(directory + "/cards-class" + digit + ".png", ContactSheet(byName, sizeClass),
                 SHEET_SCALE);
        WritePng(directory + "/table-class" + digit + ".png", TableSample(byName, sizeClass),
                 SHEET_SCALE);
    }
    WritePng(directory + "/logo.png", Find(byName, "LOGO"), SHEET_SCALE);
    WritePng(directory + "/icon.png", Find(byName, "MORVAINE"), ICON_SCALE);
}

}  // namespace cardgen
