// placeholder_cards.h: the test program's own resources: a 4-bit picture for every card name of the
// three size classes, each drawn so that any pixel tells which card and class it belongs to.
#pragma once

#include <cstdint>

#include "view/geometry.h"

// The 16 colours of a 4-bit picture's table, as 0x00RRGGBB pixels.
extern const uint32_t STANDARD_PALETTE[16];

// The pixel (dx, dy) of the placeholder picture of image index `index` (0..51 or 54) in sizeClass,
// as 0x00RRGGBB: a black outline, two marker cells in the top-left corner naming the index (within
// the part that a fanned or stacked card leaves showing), and a body that varies with index, class
// and position.
uint32_t PlaceholderPixel(SizeClass sizeClass, int index, int dx, int dy);
