// in_process.h: for the tests that run the program in their own process on the headless host.
#pragma once

namespace e2e {

// Queues Return, down and up, for the top-most window (the notice dialog at the start).
void QueueReturnForTopWindow();

}  // namespace e2e
