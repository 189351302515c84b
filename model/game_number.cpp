// game_number.cpp: the game number a shuffle deals, from the clock, a chosen game or the won table.
#include "model/game_number.h"

#include <cstring>

#include "model/whole_number.h"

namespace {

constexpr size_t GAME_NUMBER_DIGITS =
    5;  // 65535 and 00042 alike: a game number is five digits at most

bool chosenPending = false;
uint16_t chosenGame = 0;
const uint8_t* winnableTable = nullptr;
bool tableGameKnown = false;
uint16_t tableGame = 0;

}  // namespace

bool ReadGameNumber(const char* text, uint16_t* game) {
    uint64_t value = 0;
    if (std::strlen(text) > GAME_NUMBER_DIGITS || !ParseWholeNumber(text, GAME_COUNT - 1, &value))
        return false;
    *game = static_cast<uint16_t>(value);
    return true;
}

void DealGameNext(uint16_t game) {
    chosenPending = true;
    chosenGame = game;
}

void DealOnlyWinnable(const uint8_t* wonTable) {
    winnableTable = wonTable;
}

void DealFromClock() {
    chosenPending = false;
    winnableTable = nullptr;
}

void SetTableGameNumber(GameNumberKnown known, uint16_t game) {
    tableGameKnown = known == GameNumberKnown::Yes;
    tableGame = game;
}

bool TableGameNumber(uint16_t* game) {
    if (tableGameKnown) *game = tableGame;
    return tableGameKnown;
}

uint16_t TakeGameNumber(uint16_t clockGame) {
    if (chosenPending) {
        chosenPending = false;
        return chosenGame;
    }
    uint16_t game = clockGame;
    // The same clock second gives the same game here too, so two News in one second deal the
    // same table, as they do without the table. A table with no game set leaves the clock's.
    if (winnableTable != nullptr) FirstWonGameFrom(winnableTable, clockGame, &game);
    return game;
}

bool IsWonGame(const uint8_t* wonTable, uint16_t game) {
    return (wonTable[game / 8] >> (game % 8)) & 1;
}

bool FirstWonGameFrom(const uint8_t* wonTable, uint16_t from, uint16_t* game) {
    for (uint32_t step = 0; step < GAME_COUNT; ++step) {
        auto candidate = static_cast<uint16_t>(from + step);
        if (IsWonGame(wonTable, candidate)) {
            *game = candidate;
            return true;
        }
    }
    return false;
}
