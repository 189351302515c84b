// atlas.h: the atlas of deals, one line per seed ("SEED STATUS BUDGET"), built in parts by worker
// processes and merged in ascending order.
#pragma once

#include <cstdint>
#include <string>

namespace solver {

constexpr uint32_t SEED_COUNT = 65536;
constexpr uint32_t ATLAS_CHUNK =
    64;  // seeds per part file: a restart loses at most one chunk's work

struct AtlasSettings {
    uint32_t first = 0;
    uint32_t last = SEED_COUNT - 1;
    int jobs = 1;
    double budgetSeconds = 1;
    size_t memoryBytes = 0;
    std::string partsDir = "data/atlas.parts";  // SSSSS-EEEEE.txt, one per finished chunk
    std::string outFile = "data/atlas.txt";
};

// Solves every seed of the range not yet in a part file under the plain rules, `jobs` chunks at a
// time, each in a process of its own, then merges every part file into outFile. Answers 0 when
// every chunk finished, 1 otherwise; reports progress on stderr.
int BuildAtlas(const AtlasSettings& settings);

// Writes outFile from every part file in partsDir: ascending, one line per seed. False with a
// reason when a part file cannot be read or the output cannot be written.
bool MergeAtlas(const std::string& partsDir, const std::string& outFile, std::string* error);

}  // namespace solver
