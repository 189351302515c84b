// options.h: the command line of morvaine-monkey.
#pragma once

#include <cstdint>
#include <string>

namespace monkey {

struct Options {
    uint32_t seed = 1;
    uint64_t events = 20000;  // input events to give the program in all
    int screenWidth = 1024;
    int screenHeight = 768;
    std::string configDir;     // empty: a folder inside the run's own working folder
    uint64_t reportEvery = 0;  // print the tallies every this many events; 0 only at the end
    bool trace = false;  // print every event as it is given, to follow a failure up to its end
};

// Parses the command line; false with a reason in `error` when it is not usable.
bool ParseOptions(int argc, char** argv, Options* options, std::string* error);

}  // namespace monkey
