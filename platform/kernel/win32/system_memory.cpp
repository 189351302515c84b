// system_memory.cpp: the machine's available memory as Windows reports it.
#include "platform/kernel/win32/system_memory.h"

#include <windows.h>

namespace kernel::win32 {

unsigned long long AvailableMemoryBytes() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    return GlobalMemoryStatusEx(&status) ? status.ullAvailPhys : 0;
}

}  // namespace kernel::win32
