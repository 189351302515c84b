// won_games.h: the games known to be winnable and those known to be lost, embedded at build time
// from the atlas of deals.
#pragma once

#include <cstdint>

#include "model/game_number.h"

// Bit g % 8 of byte g / 8 is set when game g is recorded as won in the atlas.
extern const uint8_t WON_GAMES[WON_TABLE_BYTES];
// How many bits of WON_GAMES are set: 0 when the build had no atlas or none won in it.
extern const uint32_t WON_GAME_COUNT;
// Bit g % 8 of byte g / 8 is set when game g is recorded as lost: no play wins it.
extern const uint8_t LOST_GAMES[WON_TABLE_BYTES];
extern const uint32_t LOST_GAME_COUNT;
