// resource_check.cpp: the stand-in's resource accounting read against what the program may hold.
#include "tools/monkey/resource_check.h"

namespace monkey {

namespace {

constexpr int CARD_SET_BITMAPS = 53;  // the card pictures of one size class with the back
constexpr int CARRIED_IMAGES = 1;     // the carried card's private copy of its picture
constexpr int HISTORY_BLOCKS = 1;     // the history, allocated once at start-up

std::string Figures(const ResourceCounts& c) {
    return "bitmaps " + std::to_string(c.bitmaps) + ", DCs " + std::to_string(c.dcs) +
           ", brushes " + std::to_string(c.brushes) + ", global blocks " +
           std::to_string(c.globalBlocks) + ", open files " + std::to_string(c.openFiles);
}

}  // namespace

ResourceCounts ExpectedWhileWaiting(bool cardCarried) {
    ResourceCounts c;
    c.bitmaps = CARD_SET_BITMAPS + (cardCarried ? CARRIED_IMAGES : 0);
    c.globalBlocks = HISTORY_BLOCKS;
    return c;
}

ResourceCounts ExpectedWithoutGame() {
    return ResourceCounts{};
}

std::string CompareResources(const ResourceCounts& live, const ResourceCounts& expected) {
    if (live.bitmaps == expected.bitmaps && live.dcs == expected.dcs &&
        live.brushes == expected.brushes && live.globalBlocks == expected.globalBlocks &&
        live.openFiles == expected.openFiles)
        return "";
    return "live resources " + Figures(live) + "; expected " + Figures(expected);
}

}  // namespace monkey
