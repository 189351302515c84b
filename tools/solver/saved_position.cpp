// saved_position.cpp: the reader takes over the file's deck order, flags and records only once the
// whole file checked out; the last record is then the table the player left.
#include "tools/solver/saved_position.h"

#include <cstring>
#include <filesystem>

#include "history/history.h"
#include "history/save_load.h"
#include "history/saved_game.h"

namespace solver {

namespace fs = std::filesystem;

bool ReadSavedPosition(const std::string& path, TableState* table, VariationFlags* variations,
                       std::string* error) {
    // The program's reader takes names of up to 79 characters; a longer path is read from its
    // folder.
    std::string name = path;
    std::error_code ec;
    fs::path kept = fs::current_path(ec);
    if (name.size() >= SAVE_NAME_LENGTH && !ec) {
        fs::path file(path);
        name = file.filename().string();
        fs::current_path(file.parent_path(), ec);
        if (ec) {
            *error = "Fail to open file.";
            return false;
        }
    }
    if (name.empty() || name.size() >= SAVE_NAME_LENGTH) {
        *error =
            "The file name must hold 1 to " + std::to_string(SAVE_NAME_LENGTH - 1) + " characters.";
        return false;
    }
    std::memcpy(saveFileName, name.c_str(), name.size() + 1);
    if (historyBuffer == 0) historyBuffer = GlobalAlloc(GMEM_MOVEABLE, HISTORY_BLOCK_SIZE);
    int16_t last = ReadSavedGame();
    if (name != path) fs::current_path(kept, ec);
    if (last == SAVED_GAME_INVALID) {
        *error = "Data read error.";
        return false;
    }
    if (last == SAVED_GAME_NOT_OPENED) {
        *error = "Fail to open file.";
        return false;
    }
    if (last < 0) {
        *error = "Not enough memory to load the game.";
        return false;
    }
    RestoreSnapshot(last);
    *table = tableState;
    *variations = variationFlags;
    return true;
}

}  // namespace solver
