// embed.h: writes the pictures as a C++ source of byte arrays and the table pictureResources.
#pragma once

#include <string>
#include <vector>

#include "tools/cardgen/picture_set.h"

namespace cardgen {

// Writes a source that defines `const RESOURCEENTRY pictureResources[]` and
// `const int pictureResourceCount` (declared in resources/pictures.h), each entry's data a 4-bit
// DIB from BITMAPINFOHEADER on, its size exact. The file is written beside path and renamed over
// it, so a failed run leaves no half-written source. Throws std::runtime_error on failure.
void WriteEmbeddedSource(const std::string& path, const std::vector<Picture>& pictures);

}  // namespace cardgen
