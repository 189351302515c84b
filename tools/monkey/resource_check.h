// resource_check.h: what the program holds of the stand-in's counted resources, and what it may hold.
#pragma once

#include <string>

namespace monkey {

struct ResourceCounts {
    int bitmaps = 0;
    int dcs = 0;
    int brushes = 0;
    int globalBlocks = 0;
    int openFiles = 0;
};

// The live figures now.
ResourceCounts LiveResources();

// What a program at rest holds, with its main window up and nothing modal: the card set, a
// carried card's private picture while one is carried, and the history block.
ResourceCounts ExpectedAtRest(bool cardCarried);
// What is left once the program has ended: nothing.
ResourceCounts ExpectedAfterEnd();

// "" when `live` equals `expected`, otherwise both figures side by side.
std::string CompareResources(const ResourceCounts& live, const ResourceCounts& expected);

}  // namespace monkey
