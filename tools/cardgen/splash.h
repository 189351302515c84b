// splash.h: the start-up picture LOGO (216 x 260) and the program's icon MORVAINE (32 x 32).
#pragma once

#include <vector>

#include "tools/cardgen/image.h"

namespace cardgen {

constexpr int SPLASH_WIDTH = 216;
constexpr int SPLASH_HEIGHT = 260;
constexpr int ICON_SIZE = 32;

// The title "Morvaine" and "Forty Thieves" over a fan of class 3 cards, on the table's green.
// largeFaces are the 52 class 3 faces by card code.
IndexedImage MakeSplash(const std::vector<IndexedImage>& largeFaces);

// Two small cards, a back and the Ace of hearts, on the table's green.
IndexedImage MakeIcon();

}  // namespace cardgen
