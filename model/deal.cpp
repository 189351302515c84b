// deal.cpp: the game's own random generator, the shuffle of the double pack and the deal.
#include "model/deal.h"

#include "model/game_number.h"
#include "model/table.h"
#include "platform/win.h"

namespace {

constexpr uint32_t RANDOM_MULTIPLIER = 214013;
constexpr uint32_t RANDOM_INCREMENT = 2531011;
constexpr int DEALT_PER_COLUMN = 4;
constexpr int STOCK_DEALT = DECK_SIZE - COLUMN_COUNT * DEALT_PER_COLUMN;  // 64

uint32_t randomState;

// A new deck order: each deck position draws a free slot of the two packs, slot s being card
// s mod 52. The seed is the calendar time in seconds, low 16 bits, so two New commands within the
// same second deal the same game; that is intended. A game chosen on the command line, or the
// winnable game the clock's leads to, takes the clock's place.
void Shuffle() {
    uint16_t game = TakeGameNumber(static_cast<uint16_t>(GetCalendarTime() & 0xFFFF));
    ShuffleGame(game, tableState.deckOrder, nullptr);
    SetTableGameNumber(GameNumberKnown::Yes, game);
}

void ClearPiles() {
    for (auto& column : tableState.tableau) {
        for (CardCode& slot : column) {
            slot = NO_CARD;
        }
    }
    for (CardCode& top : tableState.foundationTop) {
        top = NO_CARD;
    }
    for (int i = 0; i < PILE_SLOTS; ++i) {
        tableState.stock[i] = NO_CARD;
        tableState.waste[i] = NO_CARD;
    }
}

}  // namespace

void SeedRandom(uint16_t seed) {
    randomState = seed;
}

uint16_t NextRandom() {
    randomState = randomState * RANDOM_MULTIPLIER + RANDOM_INCREMENT;
    return static_cast<uint16_t>((randomState >> 16) & 0x7FFF);
}

int ShuffleGame(uint16_t game, CardCode* deck, const CardCode* against) {
    bool taken[DECK_SIZE] = {};
    SeedRandom(game);
    for (int p = 0; p < DECK_SIZE; ++p) {
        int slot;
        do {
            slot = NextRandom() % DECK_SIZE;
        } while (taken[slot]);
        taken[slot] = true;
        deck[p] = static_cast<CardCode>(slot % CARD_KINDS);
        if (against != nullptr && deck[p] != against[p]) return p;
    }
    return DECK_SIZE;
}

bool FindGameOfDeck(const CardCode* deckOrder, uint16_t* game) {
    // Nearly every number parts from the deck at its first card, so the whole search is quick.
    CardCode deck[DECK_SIZE];
    for (uint32_t g = 0; g < GAME_COUNT; ++g) {
        if (ShuffleGame(static_cast<uint16_t>(g), deck, deckOrder) == DECK_SIZE) {
            *game = static_cast<uint16_t>(g);
            return true;
        }
    }
    return false;
}

void DealGame(bool reshuffle) {
    if (reshuffle) {
        Shuffle();
    }
    ClearPiles();
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        for (int k = 0; k < DEALT_PER_COLUMN; ++k) {
            tableState.tableau[c][k] = tableState.deckOrder[DEALT_PER_COLUMN * c + k];
        }
    }
    // The stock's top, turned first, is the last deck position.
    for (int i = 0; i < STOCK_DEALT; ++i) {
        tableState.stock[i] = tableState.deckOrder[COLUMN_COUNT * DEALT_PER_COLUMN + i];
    }
    tableState.redealUsed = 0;
}
