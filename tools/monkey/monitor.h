// monitor.h: the checks the monkey makes while the program runs: the table's invariant after every
// message of the main window and at every idle moment, the resources held while it waits, and what
// is left at the end; and the tallies of what happened.
#pragma once

#include <string>
#include <vector>

#include "tools/monkey/tallies.h"

namespace monkey {

// Starts watching: tallies from zero, nothing seen yet.
void StartMonitor();
// At every idle moment, before the next event: wraps a new main window, checks the table and the
// resources held (whatever window is up); counts the message boxes that came up. A failure ends
// the process through Fail.
void CheckAtIdle();
// Once the program has ended: no window is left and nothing is held.
void CheckAfterEnd();

const Tallies& RunTallies();
// Message boxes other than the save and load reports, each once: "'caption': text".
std::vector<std::string> OtherMessageBoxes();
Tallies& MutableTallies();

}  // namespace monkey
