// deal.h: the game's own random generator, the shuffle of the double pack and the deal.
#pragma once

#include <cstdint>

#include "model/table.h"

// Sets the generator's state to the seed (upper 16 bits zero).
void SeedRandom(uint16_t seed);
// Advances the generator (state * 214013 + 2531011) and answers bits 16..30 of the state, 0..32767.
uint16_t NextRandom();
// With reshuffle, shuffles a new deck order seeded from the calendar clock, then deals it; without,
// deals the existing deck order again. Touches only the table state.
void DealGame(bool reshuffle);
// Shuffles the deck of game `game` into `deck` (DECK_SIZE cards). With `against`, stops at the
// first position where it differs from `against` and answers it; DECK_SIZE when all agree.
int ShuffleGame(uint16_t game, CardCode* deck, const CardCode* against);
// The game whose shuffle gives `deckOrder`; false when no game number does.
bool FindGameOfDeck(const CardCode* deckOrder, uint16_t* game);
