// host_files.h: how the kernel names the host's files: a name of the program turned into a host
// path, and back. Opening and replacing them is platform/files/posix_files.h.
#pragma once

#include <string>

#include "platform/win.h"

namespace kernel {

// The host path (UTF-8) of a file name of the program (Windows-1252); false when the name holds a
// byte the code page leaves without a character, which names no host file.
bool HostPathOf(LPCSTR name, std::string* path);

// The program's form (Windows-1252) of a host path; a character the code page lacks becomes '?'.
std::string ProgramNameOf(const std::string& path);

}  // namespace kernel
