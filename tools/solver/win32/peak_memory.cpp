// peak_memory.cpp: the process's peak memory (its peak working set) on Windows.
#include "tools/solver/peak_memory.h"

#include <windows.h>
#include <psapi.h>

long PeakMemoryMiB() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters))) return 0;
    return static_cast<long>(counters.PeakWorkingSetSize / (1024 * 1024));
}
