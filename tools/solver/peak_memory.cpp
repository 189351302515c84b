// peak_memory.cpp: the process's peak memory on POSIX systems.
#include "tools/solver/peak_memory.h"

#include <sys/resource.h>

long PeakMemoryMiB() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;  // kilobytes on Linux
}
