// event_log.h: the events given to the program so far, the last few of them in words, and the
// report of a failure.
#pragma once

#include <cstdint>
#include <string>

namespace monkey {

// Starts a run: the seed and the working folder are named in a failure report; with `trace` every
// event is printed as it is given.
void StartLog(uint32_t seed, const std::string& folder, bool trace);
// Records one event given to the program; answers its number, counting from 1.
uint64_t LogEvent(const std::string& what);
// The number of events given so far.
uint64_t EventsGiven();

// Prints the seed, the number of the last event, what broke and the last events, then ends the
// process with status 1 at once: the program's windows are still up and must not be torn down.
[[noreturn]] void Fail(const std::string& what);

}  // namespace monkey
