// saved_position.h: the position a saved game is in, read with the program's own saved-game reader.
#pragma once

#include <string>

#include "model/rules.h"
#include "model/table.h"

namespace solver {

// Reads the saved game named `path` as the Load command does and answers true with the table of its
// last record and its variation flags; false with the program's own message ("Data read error.",
// "Fail to open file." ...) in `error`, or a note when the name is too long for the program.
bool ReadSavedPosition(const std::string& path, TableState* table, VariationFlags* variations,
                       std::string* error);

}  // namespace solver
