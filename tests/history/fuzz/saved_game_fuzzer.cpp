// saved_game_fuzzer.cpp: feeds arbitrary files to the saved-game reader. A refused file must leave
// the game as it was; an accepted one must restore, record by record and through the undo that
// finishes a load, to tables that hold every card in exactly one place, and play on from there.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "history/history.h"
#include "history/save_load.h"
#include "history/saved_game.h"
#include "model/rules.h"
#include "tests/model/table_fixture.h"

namespace {

constexpr uint8_t BLOCK_PATTERN = 0xA5;

void Fail(const char* what, const std::string& detail = "") {
    std::fprintf(stderr, "%s %s\n", what, detail.c_str());
    std::abort();
}

void CheckTable(const char* when) {
    std::string fault = TableFault(tableState);
    if (!fault.empty()) Fail(when, fault);
}

std::vector<uint8_t> BlockBytes() {
    auto* block = static_cast<const uint8_t*>(GlobalLock(historyBuffer));
    std::vector<uint8_t> bytes(block, block + HISTORY_BLOCK_SIZE);
    GlobalUnlock(historyBuffer);
    return bytes;
}

void Prepare() {
    historyBuffer = GlobalAlloc(GMEM_MOVEABLE, HISTORY_BLOCK_SIZE);
    std::snprintf(saveFileName, SAVE_NAME_LENGTH, "/tmp/morvaine-fuzz-%d.sav",
                  static_cast<int>(getpid()));
    std::atexit([] { std::remove(saveFileName); });
}

// Every pile pressed and clicked once, and the stock turned, on the restored table.
void PlayOn() {
    for (PileId pile = 0; pile <= PILE_WASTE; ++pile) {
        CardCode card = TakeCard(pile);
        if (card == NO_CARD) continue;
        if (card >= CARD_KINDS) Fail("took a code that is no card");
        DropCard(card, pile, FindDestination(card, pile));
        CheckTable("after a click");
    }
    TurnStock();
    CheckTable("after a turn");
}

// Reads one file as a saved game and checks what the reader did.
void ReadAndCheck(const uint8_t* data, size_t size) {
    FILE* file = std::fopen(saveFileName, "wb");
    if (file == nullptr) Fail("cannot write the input file");
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    auto* block = static_cast<uint8_t*>(GlobalLock(historyBuffer));
    std::memset(block, BLOCK_PATTERN, HISTORY_BLOCK_SIZE);
    GlobalUnlock(historyBuffer);
    variationFlags = 0;
    std::memset(tableState.deckOrder, 0, DECK_SIZE);
    const std::vector<uint8_t> before = BlockBytes();

    int16_t last = ReadSavedGame();
    if (last < 0) {
        if (last != SAVED_GAME_INVALID) Fail("unexpected result", std::to_string(last));
        const CardCode zeros[DECK_SIZE] = {};
        if (BlockBytes() != before || variationFlags != 0 ||
            std::memcmp(zeros, tableState.deckOrder, DECK_SIZE) != 0)
            Fail("a refused file changed the game");
        return;
    }
    if (last >= HISTORY_CAPACITY || size != static_cast<size_t>(HISTORY_RECORD_SIZE) * (last + 2))
        Fail("accepted a file of the wrong size", std::to_string(size));
    int seen[CARD_KINDS] = {};
    for (CardCode card : tableState.deckOrder) {
        if (card >= CARD_KINDS) Fail("accepted a deck code that is no card");
        ++seen[card];
    }
    for (int count : seen)
        if (count != 2) Fail("accepted a deck without each code twice");
    for (int16_t n = 0; n <= last; ++n) {
        RestoreSnapshot(n);
        CheckTable("after a restore");
        if (tableState.redealUsed > 1) Fail("accepted a redeal flag other than 0 or 1");
    }
    // As the Load command finishes it: the undo it posts steps back to the last record.
    historyCount = static_cast<int16_t>(last + 2);
    UndoMove(UNDO_FROM_LOAD);
    if (historyCount != last + 1) Fail("the undo of a load left a wrong count");
    CheckTable("after the undo of a load");
    variationFlags = data[106] | VAR_FROM_FOUNDATION | VAR_REUSE_ONCE;
    PlayOn();
}

}  // namespace

// Each input is read as it is, and again with its magic and checksum set right, so that the checks
// behind the checksum are reached by most inputs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool prepared = (Prepare(), true);
    (void)prepared;
    ReadAndCheck(data, size);
    if (size >= 2) {
        std::vector<uint8_t> sealed(data, data + size);
        sealed[1] = SAVE_MAGIC;
        sealed[0] = 0;
        for (size_t i = 2; i < size; ++i)
            sealed[0] = static_cast<uint8_t>(sealed[0] + sealed[i]);
        ReadAndCheck(sealed.data(), size);
    }
    return 0;
}
