// monkey.h: morvaine-monkey plays the whole program with random input on the headless host and
// checks it after every message.
#pragma once

#include "tools/monkey/options.h"

namespace monkey {

// Runs the program, again and again when it ends, until the events are given; answers 0. A failed
// check ends the process with status 1 and its report (Fail); a working folder that cannot be made
// answers 2.
int Run(const Options& options);

constexpr int SETUP_ERROR = 2;

}  // namespace monkey
