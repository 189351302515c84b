// in_process.h: for the tests that run the program in their own process on the headless host.
#pragma once

#include <string>

namespace e2e {

// The headless host as at the program's start: a 1024 x 768 screen, the calendar clock at 5 s,
// and a new settings folder, whose path it answers.
std::string StartHeadlessInTempSettings();

// Queues Return, down and up, for the top-most window (the notice dialog at the start).
void QueueReturnForTopWindow();

}  // namespace e2e
