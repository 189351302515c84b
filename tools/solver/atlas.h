// atlas.h: the atlas of deals, one line per seed ("SEED STATUS BUDGET"), built in parts by worker
// processes and merged in ascending order.
#pragma once

#include <cstdint>
#include <string>

#include "model/game_number.h"

namespace solver {

constexpr uint32_t ATLAS_CHUNK =
    64;  // seeds per part file: a restart loses at most one chunk's work

struct AtlasSettings {
    uint32_t first = 0;
    uint32_t last = GAME_COUNT - 1;
    int jobs = 1;
    double budgetSeconds = 1;
    size_t memoryBytes = 0;
    std::string partsDir = "data/atlas.parts";  // SSSSS-EEEEE.txt, one per finished chunk
    std::string outFile = "data/atlas.txt";
    bool merge = true;  // false: only the parts are written, for a merge of many runs' parts later
};

// Solves every seed of the range not yet in a whole part file under the plain rules, `jobs` chunks
// at a time, each in a process of its own, then merges every part file into outFile. A chunk is
// claimed by a lock while it is solved, so runs sharing a parts folder share the range. Answers 0
// when every chunk of the range is in a part and the merge is written, 1 otherwise; reports
// progress on stderr.
int BuildAtlas(const AtlasSettings& settings);

// Writes outFile from every part file in partsDir: ascending, one line per seed. Each part must
// hold, in lines that are each sound, every seed its name gives once; together the parts must
// cover every seed from `first` to `last` and leave no gap between their lowest and highest seed;
// a seed in two parts must not be won in one and lost in another, and keeps the decided entry,
// then the one with the larger budget; the merge must not hold fewer seeds than outFile does now.
// False with a reason, outFile untouched, when any of that fails or a file cannot be read or
// written.
bool MergeAtlas(const std::string& partsDir, const std::string& outFile, uint32_t first,
                uint32_t last, std::string* error);

// True when the part file at `path` is sound and holds every seed its name gives; otherwise false
// with the reason.
bool PartIsWhole(const std::string& path, std::string* why);

// The name of the part that holds seeds first to last: "SSSSS-EEEEE.txt".
std::string PartName(uint32_t first, uint32_t last);

// A budget as the atlas records it: the seconds given, in the fewest decimals that say them.
std::string BudgetText(double seconds);

}  // namespace solver
