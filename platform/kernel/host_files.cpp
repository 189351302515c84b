// host_files.cpp: host paths of the program's file names.
#include "platform/kernel/host_files.h"

#include "platform/common/codepage.h"

namespace kernel {

bool HostPathOf(LPCSTR name, std::string* path) {
    for (const char* c = name; *c != '\0'; ++c)
        if (!platform::Windows1252Assigned(static_cast<uint8_t>(*c))) return false;
    *path = platform::Utf8FromWindows1252(name);
    return true;
}

std::string ProgramNameOf(const std::string& path) {
    return platform::Windows1252FromUtf8(path);
}

}  // namespace kernel
