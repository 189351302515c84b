// system_memory.h: what Windows says of the machine's memory, in plain types for the kernel.
#pragma once

namespace kernel::win32 {

// The physical memory available to programs now, in bytes; 0 when Windows does not say.
unsigned long long AvailableMemoryBytes();

}  // namespace kernel::win32
