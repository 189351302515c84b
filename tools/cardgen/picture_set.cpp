// picture_set.cpp: putting the three card sets, the splash and the icon together.
#include "tools/cardgen/picture_set.h"

#include <cstdio>

#include "tools/cardgen/card_back.h"
#include "tools/cardgen/cards.h"
#include "tools/cardgen/small_faces.h"
#include "tools/cardgen/splash.h"

namespace cardgen {

// Builds the named pictures class by class, faces in card-code order and then the back, with the
// splash and the icon last. The deck is rendered once; classes 2 and 3 are both made from those
// faces, while class 1 is drawn from the card code alone. The class 3 faces are made ahead of the
// loop because the splash shows them too.
std::string CardResourceName(int sizeClass, int imageIndex) {
    char name[16];
    // Class 2 with image 7 gives "CARD207".
    std::snprintf(name, sizeof name, "CARD%d%02d", sizeClass, imageIndex);
    return name;
}

std::vector<Picture> MakeAllPictures(const DeckSource& deck) {
    const std::vector<IndexedImage> deckFaces = RenderDeckFaces(deck);
    std::vector<IndexedImage> large;
    for (int code = 0; code < CARD_COUNT; ++code)
        large.push_back(MakeLargeFace(deckFaces[code], code));
    std::vector<Picture> pictures;
    for (int sizeClass = 1; sizeClass <= SIZE_CLASS_COUNT; ++sizeClass) {
        for (int code = 0; code < CARD_COUNT; ++code) {
            IndexedImage face = sizeClass == 1   ? MakeSmallFace(code)
                                : sizeClass == 2 ? MakeMediumFace(deckFaces[code], code)
                                                 : large[code];
            pictures.push_back(
                {CardResourceName(sizeClass, code), PictureKind::BITMAP, std::move(face)});
        }
        pictures.push_back({CardResourceName(sizeClass, CARD_BACK_INDEX), PictureKind::BITMAP,
                            MakeCardBack(CARD_SIZES[sizeClass - 1], CountPanel::SHOWN)});
    }
    pictures.push_back({"LOGO", PictureKind::BITMAP, MakeSplash(large)});
    pictures.push_back({"MORVAINE", PictureKind::ICON, MakeIcon()});
    return pictures;
}

}  // namespace cardgen
