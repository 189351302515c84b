// large_faces.h: the faces of size classes 3 and 2, made from the card art of a deck in SVG.
#pragma once

#include <string>
#include <vector>

#include "tools/cardgen/image.h"

namespace cardgen {

// Where the deck's art comes from: the rsvg-convert program and the deck's SVG (or SVGZ) file,
// whose cards are elements named "1_club" .. "king_heart", each 71 x 96 units.
struct DeckSource {
    std::string rsvgConvert;
    std::string deckPath;
};

// The 52 faces of the deck at 71 x 96, by card code, without corner indices: each element rendered
// at its own size, brought to the 16 colours by nearest colour, its own indices wiped out, and
// given our crisp outline. Throws std::runtime_error when the renderer fails or a card is not 71
// x 96.
std::vector<IndexedImage> RenderDeckFaces(const DeckSource& deck);

// A class 3 face (71 x 96) from the deck's face: our bold corner indices, whose rank and suit both
// stay within the 20 rows and 16 columns that a covered card shows.
IndexedImage MakeLargeFace(const IndexedImage& deckFace, int code);

// A class 2 face (51 x 70) from the deck's face: each small pixel takes the colour that covers most
// of its area, which keeps the palette's colours pure; then our own corner indices, within the 16
// rows and 12 columns that a covered card shows.
IndexedImage MakeMediumFace(const IndexedImage& deckFace, int code);

// The deck's element name for a card code, e.g. "1_spade", "10_heart", "queen_club".
std::string DeckElementId(int code);

}  // namespace cardgen
