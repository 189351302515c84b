// table_fixture.cpp: building tables card by card for tests, and the one-place-per-card check.
#include "tests/model/table_fixture.h"

#include <cstring>

namespace {

// Builds test tables by overwriting whole piles of the global table, and checks a table for lost
// or doubled cards. Every setter for a column, the stock or the waste goes through one helper that
// writes the cards from slot 0 and pads the rest with NO_CARD, so nothing of the former pile
// remains; a list must fit the capacity. The check tallies all piles into one array of counts and
// judges the totals at the end.
void Fill(CardCode* slots, int capacity, std::initializer_list<CardCode> cards) {
    int i = 0;
    for (CardCode card : cards) {
        slots[i++] = card;
    }
    for (; i < capacity; ++i) {
        slots[i] = NO_CARD;
    }
}

// Counts the cards of a pile into `seen`; reports a bad code or a card above a gap.
std::string CountPile(const CardCode* slots, int capacity, const char* name, int* seen) {
    bool ended = false;
    for (int s = 0; s < capacity; ++s) {
        CardCode card = slots[s];
        if (card == NO_CARD) {
            ended = true;
            continue;
        }
        // Comes before the count, because the code is used as an index into seen.
        if (card >= CARD_KINDS) {
            return std::string(name) + " holds code " + std::to_string(card);
        }
        if (ended) {
            return std::string(name) + " has a card above a gap at slot " + std::to_string(s);
        }
        ++seen[card];
    }
    return "";
}

}  // namespace

void ClearTable() {
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        Fill(tableState.tableau[c], COLUMN_SLOTS, {});
    }
    Fill(tableState.stock, PILE_SLOTS, {});
    Fill(tableState.waste, PILE_SLOTS, {});
    Fill(tableState.foundationTop, FOUNDATION_COUNT, {});
    // Makes a redeal possible again, as on a table where none was used.
    tableState.redealUsed = 0;
}

void SetColumn(int column, std::initializer_list<CardCode> cards) {
    Fill(tableState.tableau[column], COLUMN_SLOTS, cards);
}

void SetStock(std::initializer_list<CardCode> cards) {
    Fill(tableState.stock, PILE_SLOTS, cards);
}

void SetWaste(std::initializer_list<CardCode> cards) {
    Fill(tableState.waste, PILE_SLOTS, cards);
}

void SetFoundation(int index, CardCode top) {
    tableState.foundationTop[index] = top;
}

std::string TableFault(const TableState& table) {
    int seen[CARD_KINDS] = {};
    for (int c = 0; c < COLUMN_COUNT; ++c) {
        std::string name = "column " + std::to_string(c);
        std::string fault = CountPile(table.tableau[c], COLUMN_SLOTS, name.c_str(), seen);
        if (!fault.empty()) {
            return fault;
        }
    }
    for (const auto& [slots, name] :
         {std::pair{table.stock, "stock"}, std::pair{table.waste, "waste"}}) {
        std::string fault = CountPile(slots, PILE_SLOTS, name, seen);
        if (!fault.empty()) {
            return fault;
        }
    }
    for (int f = 0; f < FOUNDATION_COUNT; ++f) {
        CardCode top = table.foundationTop[f];
        if (top == NO_CARD) {
            continue;
        }
        if (top >= CARD_KINDS) {
            return "foundation " + std::to_string(f) + " holds code " + std::to_string(top);
        }
        for (CardCode below = top - CardRank(top); below <= top; ++below) {
            ++seen[below];
        }
    }
    for (int code = 0; code < CARD_KINDS; ++code) {
        if (seen[code] != 2) {
            return "code " + std::to_string(code) + " is in " + std::to_string(seen[code]) +
                   " places";
        }
    }
    return "";
}

// Compares bytes, so a difference in the redeal mark counts too.
bool SameTable(const TableState& a, const TableState& b) {
    return std::memcmp(&a, &b, sizeof(TableState)) == 0;
}
