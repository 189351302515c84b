// dump.h: the state of the program's windows as JSON, as morvaine-headless's `dump` writes it.
#pragma once

#include <string>

namespace runner {

// Writes the dump to `path`; false with a reason in `error` when the file cannot be written.
bool WriteDumpFile(const std::string& path, bool ended, int exitCode, std::string* error);

}  // namespace runner
