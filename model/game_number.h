// game_number.h: which of the 65,536 games a New deals: the clock's, a chosen one, or a winnable
// one.
#pragma once

#include <cstdint>

// Every deal is one of these: the shuffle's seed, taken from the calendar clock's low 16 bits.
constexpr uint32_t GAME_COUNT = 65536;
// A table of won games holds one bit per game: bit g % 8 of byte g / 8 is set when game g is known
// to be winnable.
constexpr uint32_t WON_TABLE_BYTES = GAME_COUNT / 8;

// Reads a game number: decimal digits only, 0 to 65535; false for anything else.
bool ReadGameNumber(const char* text, uint16_t* game);

// The next shuffle deals `game` instead of the clock's; the shuffles after it take the clock again.
void DealGameNext(uint16_t game);
// From now on every shuffle deals the first game at or after the clock's (wrapping past 65535)
// whose bit is set in `wonTable` (WON_TABLE_BYTES bytes, kept by the caller); nullptr ends that.
void DealOnlyWinnable(const uint8_t* wonTable);
// Forgets any chosen game and any winnable-only table: every shuffle takes the clock's game.
void DealFromClock();

// Whether the game on the table has a number: a deal always has one; a loaded deck that no number
// shuffles has none.
enum class GameNumberKnown { No, Yes };
// Names the game on the table: the shuffle after every deal, the Load after reading a deck.
void SetTableGameNumber(GameNumberKnown known, uint16_t game);
// The number of the game on the table; false when it has none (nothing dealt yet, or a loaded deck
// that no number shuffles).
bool TableGameNumber(uint16_t* game);

// The game the shuffle deals now that the clock's game is `clockGame`; takes up a game chosen with
// DealGameNext.
uint16_t TakeGameNumber(uint16_t clockGame);

// Whether game `game` is set in `wonTable`.
bool IsWonGame(const uint8_t* wonTable, uint16_t game);
// The first game at or after `from`, wrapping past 65535, set in `wonTable`; false when none is.
bool FirstWonGameFrom(const uint8_t* wonTable, uint16_t from, uint16_t* game);
