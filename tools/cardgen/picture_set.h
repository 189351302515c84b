// picture_set.h: every picture of the program, named as its resources are named.
#pragma once

#include <string>
#include <vector>

#include "tools/cardgen/image.h"
#include "tools/cardgen/large_faces.h"

namespace cardgen {

enum class PictureKind { BITMAP, ICON };

struct Picture {
    std::string name;  // the resource name, in capitals: "CARD100", "LOGO", "MORVAINE"
    PictureKind kind;
    IndexedImage image;
};

// The 159 cards (classes 1, 2, 3: faces 00..51 and the back 54 each), the splash LOGO and the icon
// MORVAINE, in that order. Throws std::runtime_error when the deck's art cannot be rendered.
std::vector<Picture> MakeAllPictures(const DeckSource& deck);

// The resource name of a card picture: "CARD" + class digit + two-digit image index.
std::string CardResourceName(int sizeClass, int imageIndex);

}  // namespace cardgen
