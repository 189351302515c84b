// saved_game.cpp: the saved-game file's writer and reader. The file is a 126-byte header (checksum,
// magic, deck order, variation flags, zeros) followed by the history records byte for byte.
#include "history/saved_game.h"

#include <cstring>

#include "history/history.h"
#include "history/save_load.h"
#include "model/rules.h"
#include "platform/win.h"

namespace {

constexpr int SAVE_CHECKSUM = 0;  // the 8-bit sum of every byte from byte 2 to the end
constexpr int SAVE_MAGIC_BYTE = 1;
constexpr int SAVE_DECK = 2;     // bytes 2..105: the deck order
constexpr int SAVE_FLAGS = 106;  // the variation flags byte, whole; bytes 107..125 are 0
constexpr int SAVE_SUMMED_FROM = 2;
constexpr UINT READ_CHUNK = 16384;

uint8_t Sum(const uint8_t* bytes, int count) {
    uint8_t sum = 0;
    for (int i = 0; i < count; ++i) {
        sum = static_cast<uint8_t>(sum + bytes[i]);
    }
    return sum;
}

bool WriteAll(HFILE file, const uint8_t* bytes, UINT count) {
    return _lwrite(file, bytes, count) == count;
}

// The header with placeholders in bytes 0 and 1, then every record, then the checksum and the magic
// over the placeholders. False when any write or the seek fails.
bool WriteContents(HFILE file) {
    uint8_t header[SAVE_HEADER_SIZE] = {};
    std::memcpy(header + SAVE_DECK, tableState.deckOrder, DECK_SIZE);
    header[SAVE_FLAGS] = variationFlags;
    uint8_t sum = Sum(header + SAVE_SUMMED_FROM, SAVE_HEADER_SIZE - SAVE_SUMMED_FROM);
    if (!WriteAll(file, header, SAVE_HEADER_SIZE)) {
        return false;
    }
    int records = historyCount < 0                  ? 0
                  : historyCount > HISTORY_CAPACITY ? HISTORY_CAPACITY
                                                    : historyCount;
    if (records > 0) {
        const auto* block =
            historyBuffer == 0 ? nullptr : static_cast<const uint8_t*>(GlobalLock(historyBuffer));
        if (block == nullptr) {
            return false;
        }
        bool written = true;
        for (int k = 0; k < records && written; ++k) {
            const uint8_t* record = block + k * HISTORY_RECORD_SIZE;
            sum = static_cast<uint8_t>(sum + Sum(record, HISTORY_RECORD_SIZE));
            written = WriteAll(file, record, HISTORY_RECORD_SIZE);
        }
        GlobalUnlock(historyBuffer);
        if (!written) {
            return false;
        }
    }
    header[SAVE_CHECKSUM] = sum;
    header[SAVE_MAGIC_BYTE] = SAVE_MAGIC;
    return _llseek(file, 0, 0) == 0 && WriteAll(file, header, 2);
}

// Reads the whole file into bytes, which holds SAVE_FILE_MAX + 1 so that a longer file shows.
// Answers the length read, or -1 on a read error.
long ReadWhole(HFILE file, uint8_t* bytes) {
    long length = 0;
    while (length < SAVE_FILE_MAX + 1) {
        UINT wanted = static_cast<UINT>(SAVE_FILE_MAX + 1 - length);
        UINT got = _lread(file, bytes + length, wanted < READ_CHUNK ? wanted : READ_CHUNK);
        if (got == static_cast<UINT>(HFILE_ERROR)) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        length += got;
    }
    return length;
}

// A record restores to a position of the whole double pack: its lists end within bytes 0..115,
// it holds each card once, and its redeal flag is 0 or 1. Its reserved byte may hold anything.
bool IsPossibleRecord(const uint8_t* record) {
    TableState position;
    return DecodeRecord(record, &position) >= 0 && HoldsEveryCardOnce(position) &&
           record[RECORD_REDEAL_USED] <= 1;
}

// Whether the file's bytes are a saved game the program can have written: a header and 1 to 400
// records, the magic, the checksum, and possible values throughout.
bool IsSavedGame(const uint8_t* bytes, long length) {
    if (length <= SAVE_HEADER_SIZE || length > SAVE_FILE_MAX || length % HISTORY_RECORD_SIZE != 0) {
        return false;
    }
    if (bytes[SAVE_MAGIC_BYTE] != SAVE_MAGIC ||
        bytes[SAVE_CHECKSUM] !=
            Sum(bytes + SAVE_SUMMED_FROM, static_cast<int>(length) - SAVE_SUMMED_FROM)) {
        return false;
    }
    if (!IsDoublePack(bytes + SAVE_DECK)) {
        return false;
    }
    for (long at = SAVE_HEADER_SIZE; at < length; at += HISTORY_RECORD_SIZE) {
        if (!IsPossibleRecord(bytes + at)) {
            return false;
        }
    }
    return true;
}

// Takes over the checked file: deck order, the flags byte whole, and its records into the history
// block. Answers the index of the last record.
int16_t TakeOver(const uint8_t* bytes, long length) {
    auto* block = historyBuffer == 0 ? nullptr : static_cast<uint8_t*>(GlobalLock(historyBuffer));
    if (block == nullptr) {
        return SAVED_GAME_NO_MEMORY;
    }
    long recordBytes = length - SAVE_HEADER_SIZE;
    std::memcpy(block, bytes + SAVE_HEADER_SIZE, static_cast<size_t>(recordBytes));
    GlobalUnlock(historyBuffer);
    std::memcpy(tableState.deckOrder, bytes + SAVE_DECK, DECK_SIZE);
    // Only bits 0 and 1 mean anything, but the byte is kept whole and saved again whole. On purpose
    // the flags are not written to the settings: the next start reads the settings' own value.
    variationFlags = bytes[SAVE_FLAGS];
    return static_cast<int16_t>(recordBytes / HISTORY_RECORD_SIZE - 1);
}

}  // namespace

int16_t WriteSavedGame() {
    size_t nameLength = strnlen(saveFileName, SAVE_NAME_LENGTH);
    if (nameLength == 0 || nameLength == SAVE_NAME_LENGTH) {
        return 1;
    }
    // A created file takes its name only when it is closed complete, and a file of which a write
    // failed is dropped at the close: a save that fails part-way leaves an existing file of that
    // name as it was.
    OFSTRUCT info;
    HFILE file = OpenFile(saveFileName, &info, OF_CREATE);
    if (file == HFILE_ERROR) {
        return 1;
    }
    bool written = WriteContents(file);
    written = _lclose(file) == 0 && written;
    return written ? 0 : 1;
}

int16_t ReadSavedGame() {
    OFSTRUCT info;
    HFILE file = OpenFile(saveFileName, &info, OF_READ);
    if (file == HFILE_ERROR) {
        return SAVED_GAME_NOT_OPENED;
    }
    // The file is read once and what is taken over is exactly what was checked.
    int16_t result = SAVED_GAME_NO_MEMORY;
    HGLOBAL work = GlobalAlloc(GMEM_MOVEABLE, SAVE_FILE_MAX + 1);
    auto* bytes = work == 0 ? nullptr : static_cast<uint8_t*>(GlobalLock(work));
    if (bytes != nullptr) {
        long length = ReadWhole(file, bytes);
        result = length >= 0 && IsSavedGame(bytes, length) ? TakeOver(bytes, length)
                                                           : SAVED_GAME_INVALID;
        GlobalUnlock(work);
    }
    if (work != 0) {
        GlobalFree(work);
    }
    _lclose(file);
    return result;
}
