// previews.h: pictures for people: contact sheets of the sets, the splash and icon, and cards lying
// on the table as columns and wastes, enlarged without smoothing.
#pragma once

#include <string>
#include <vector>

#include "tools/cardgen/picture_set.h"

namespace cardgen {

// Writes cards-class1.png .. cards-class3.png (every face by suit and rank, and the back),
// logo.png, icon.png and table-class1.png .. table-class3.png (four columns of thirteen cards at
// the class's column step, four wastes of thirteen at its waste step) into directory.
void WritePreviews(const std::string& directory, const std::vector<Picture>& pictures);

}  // namespace cardgen
