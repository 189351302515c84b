// runner.h: morvaine-headless plays the program from a script on the headless host.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "tools/runner/script.h"

namespace runner {

struct Options {
    int screenWidth = 1024;
    int screenHeight = 768;
    bool clockGiven = false;
    uint32_t clockSeconds = 0;
    std::string configDir;
    std::string dataDir;  // the folder of the program's data files (--data-dir)
    bool freeMemoryGiven = false;
    uint32_t freeMemory = 0;
    std::vector<std::string> missingBitmaps;
    std::string programArguments;  // the program's own options (--game N, --winnable), as one line
    std::string script;            // a file, or "-" for standard input
    bool help = false;             // --help: the usage is shown and nothing is run
};

// Parses the command line; false with a reason in `error` when it is not usable. --help (or -h)
// anywhere answers true with `help` set, whatever else the line holds.
bool ParseOptions(int argc, char** argv, Options* options, std::string* error);

// Runs the program under the script; answers the exit status of the runner.
int Run(const Options& options, std::istream& script);

// Exit status for a script error.
constexpr int SCRIPT_ERROR = 2;

}  // namespace runner
