// main.cpp: the program's entry on Windows: its arguments, in UTF-16, become the one Windows-1252
// command line WinMain reads, and what it prints reaches the console it was started from.
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/host/win32/native.h"

namespace {

// A program of the windows subsystem has no console: --help and --version, and the reasons it
// cannot start, are written to the console of the command prompt that started it, if any, unless
// its output already goes somewhere (a pipe or a file).
void ReachParentConsole() {
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    bool outSet = out != nullptr && out != INVALID_HANDLE_VALUE;
    bool errSet = err != nullptr && err != INVALID_HANDLE_VALUE;
    if ((outSet && errSet) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!outSet) std::freopen("CONOUT$", "w", stdout);
    if (!errSet) std::freopen("CONOUT$", "w", stderr);
}

// The arguments after the program's name, joined by spaces, as on the desktop; a character the
// code page lacks becomes '?'.
std::string CommandLine(int argc, wchar_t** argv) {
    std::wstring line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += L' ';
        line += argv[i];
    }
    return host::win32::Windows1252FromWide(line);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    ReachParentConsole();
    int result = host::win32::RunProgram(CommandLine(argc, argv));
    std::fflush(stdout);
    std::fflush(stderr);
    return result;
}
