// program.cpp: the program started on the Windows desktop: its command line checked, the desktop
// opened, WinMain run and the desktop closed.
#include <cstdio>

#include "platform/host/win32/desktop.h"
#include "platform/win.h"

namespace host::win32 {

namespace {

// The only instance handle: every copy of the program is a process of its own, so none has a
// previous instance.
constexpr HINSTANCE INSTANCE = 1;
constexpr HINSTANCE NO_PREVIOUS_INSTANCE = 0;

}  // namespace

int RunProgram(const std::string& commandLine) {
    int early = CheckCommandLine(commandLine.c_str());
    if (early != CONTINUE_STARTING) return early;
    std::string why;
    if (!StartDesktop(&why)) {
        std::fprintf(stderr, "morvaine: cannot open the desktop: %s\n", why.c_str());
        return 1;
    }
    std::string line = commandLine;
    int result = WinMain(INSTANCE, NO_PREVIOUS_INSTANCE, line.data(), SW_SHOWNORMAL);
    StopDesktop();
    return result;
}

}  // namespace host::win32
