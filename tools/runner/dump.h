// dump.h: what morvaine-headless writes of the program: its windows' state as JSON (`dump`) and
// the main window's client area as a PNG (`shot`).
#pragma once

#include <string>

namespace runner {

// Writes the dump to `path`; false with a reason in `error` when the file cannot be written.
bool WriteDumpFile(const std::string& path, bool ended, int exitCode, std::string* error);

// Writes the main window's client area, as it is on the screen, to a PNG file; false with a reason
// in `error` when there is no main window or the file cannot be written.
bool ShootMainClient(const std::string& path, std::string* error);

}  // namespace runner
