// seeded_deal.h: the game's own deal for a chosen seed, through the model's shuffle.
#pragma once

#include <cstdint>

#include "model/table.h"

namespace solver {

// Deals a new game whose shuffle is seeded with `seed`, as a New command at a calendar time whose
// low 16 bits are `seed` would; leaves it in tableState and answers a copy.
TableState DealSeed(uint16_t seed);

}  // namespace solver
