// saved_game.h: the saved-game file: a header with the deck order and the variations, then every
// history record, with a checksum; its one writer and its one reader.
#pragma once

#include <cstdint>

constexpr uint8_t SAVE_MAGIC = 0x92;
constexpr int SAVE_HEADER_SIZE = 126;
constexpr int SAVE_FILE_MAX = 50526;  // a header and 400 records; a longer file is not a saved game
constexpr int16_t SAVED_GAME_NOT_OPENED = -1;
constexpr int16_t SAVED_GAME_INVALID = -2;    // also a file that cannot be read to its end
constexpr int16_t SAVED_GAME_NO_MEMORY = -3;  // no block to read the file into; nothing changed

// Writes the deck order, the variation flags and history records 0..historyCount - 1 to the file
// named in saveFileName, through a file beside it that replaces it only once complete. Answers 0
// when the file was written, 1 when it was not (an existing file of that name is then untouched).
// Changes no game state.
int16_t WriteSavedGame();
// Reads the file named in saveFileName once, checks all of it, and only then takes over its deck
// order, variation flags and records. Answers the index of its last record (0..399),
// SAVED_GAME_NOT_OPENED, SAVED_GAME_INVALID or SAVED_GAME_NO_MEMORY; on those nothing changes.
// Leaves historyCount, the table, the score and the menu to the Load command.
int16_t ReadSavedGame();
