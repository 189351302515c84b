// small_faces.h: the faces of size class 1 (39 x 27, on their side), drawn by hand.
#pragma once

#include "tools/cardgen/image.h"

namespace cardgen {

// The class 1 face of a card code. Rank and suit stand in the top-left corner; the suit is repeated
// to the right of the rank (inside the 10 rows a card covered in a column shows) and below it
// (inside the 8 columns a covered waste card shows); the rest of the card holds the pips, a large
// suit for an Ace, or a figure for a court card.
IndexedImage MakeSmallFace(int code);

}  // namespace cardgen
