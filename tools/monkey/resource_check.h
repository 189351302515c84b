// resource_check.h: what the program holds of the stand-in's counted resources, and what it may
// hold.
#pragma once

#include <string>

#include "platform/inspect.h"

namespace monkey {

using inspect::ResourceCounts;

// What the program holds whenever it waits for input once a game is dealt: the card set, a carried
// card's private picture while one is carried, and the history block. Dialogs, message boxes, open
// menus and the help window hold none of these once painted, and no file stays open.
ResourceCounts ExpectedWhileWaiting(bool cardCarried);
// What the program holds with no game: while the notice before the first deal waits, and once the
// program has ended: nothing.
ResourceCounts ExpectedWithoutGame();

// "" when `live` equals `expected` in bitmaps, DCs, brushes, global blocks and open files,
// otherwise those figures side by side.
std::string CompareResources(const ResourceCounts& live, const ResourceCounts& expected);

}  // namespace monkey
