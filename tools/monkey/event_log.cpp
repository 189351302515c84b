// event_log.cpp: a ring of the last events in words, and the failure report.
#include "tools/monkey/event_log.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace monkey {

namespace {

// Numbers the events handed in and keeps the latest in a ring, so that a failure can be reported
// with the steps that led to it. StartLog comes first, since it empties the one shared log and
// sets the seed and folder that Fail prints. LogEvent then fills the ring until Fail reads it back
// and ends the process.
constexpr size_t LOG_LENGTH = 20;  // events shown with a failure

struct Log {
    uint32_t seed = 0;
    std::string folder;
    bool trace = false;
    uint64_t given = 0;
    std::array<std::string, LOG_LENGTH> recent;  // event n is at (n - 1) % LOG_LENGTH
};

Log log;

}  // namespace

void StartLog(uint32_t seed, const std::string& folder, bool trace) {
    log = Log{};
    log.seed = seed;
    log.folder = folder;
    log.trace = trace;
}

uint64_t LogEvent(const std::string& what) {
    ++log.given;
    log.recent[(log.given - 1) % LOG_LENGTH] = what;
    if (log.trace)
        std::printf("%8llu  %s\n", static_cast<unsigned long long>(log.given), what.c_str());
    return log.given;
}

uint64_t EventsGiven() {
    return log.given;
}

void Fail(const std::string& what) {
    std::fflush(stdout);
    std::fprintf(stderr, "morvaine-monkey: FAILURE with --seed %u after event %llu: %s\n", log.seed,
                 static_cast<unsigned long long>(log.given), what.c_str());
    uint64_t first = log.given > LOG_LENGTH ? log.given - LOG_LENGTH + 1 : 1;
    std::fprintf(stderr, "the last %llu events:\n",
                 static_cast<unsigned long long>(log.given - first + 1));
    for (uint64_t n = first; n <= log.given; ++n)
        std::fprintf(stderr, "  %8llu  %s\n", static_cast<unsigned long long>(n),
                     log.recent[(n - 1) % LOG_LENGTH].c_str());
    std::fprintf(stderr, "the working folder is kept: %s\n", log.folder.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace monkey
