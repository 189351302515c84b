// main.cpp: the program's entry on the desktop: opens the display and runs WinMain.
#include <cstdio>
#include <string>

// The program has its own main(): SDL must not take it over.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include "platform/host/sdl/sdl_host.h"
#include "platform/win.h"

namespace {

// The only instance handle: every copy of the program is a process of its own, so none has a
// previous instance.
constexpr HINSTANCE INSTANCE = 1;
constexpr HINSTANCE NO_PREVIOUS_INSTANCE = 0;

// The arguments after the program's name, as one line separated by spaces.
std::string CommandLine(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    std::string commandLine = CommandLine(argc, argv);
    // --help, --version and a line the program cannot follow need no display.
    int early = CheckCommandLine(commandLine.c_str());
    if (early != CONTINUE_STARTING) return early;
    if (!host::sdl::Start()) {
        std::fprintf(stderr, "morvaine: cannot open the display: %s\n",
                     host::sdl::StartFailure().c_str());
        return 1;
    }
    int result = WinMain(INSTANCE, NO_PREVIOUS_INSTANCE, commandLine.data(), SW_SHOWNORMAL);
    host::sdl::Stop();
    return result;
}
