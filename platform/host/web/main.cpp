// main.cpp: the program's entry in the web page: opens the browser's storage as the folder of
// the settings and saved games, then runs WinMain.
#include <emscripten.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/host/web/web_host.h"
#include "platform/win.h"

namespace {

// The only instance handle: the page runs one copy of the program.
constexpr HINSTANCE INSTANCE = 1;
constexpr HINSTANCE NO_PREVIOUS_INSTANCE = 0;

// The folder kept in the browser's storage: saved games in it, the settings under its .config.
constexpr const char* HOME = "/morvaine";

// Mounts the storage at HOME and reads back what earlier visits stored; false when the browser
// keeps nothing (a private window may refuse storage), and the files then last for the visit.
EM_ASYNC_JS(int, OpenStorage, (const char* home), { return await MorvaineWeb.openStorage(home); });
// The program's command line as the page gives it.
EM_JS(char*, PageCommandLine, (), { return MorvaineWeb.commandLine(); });
EM_JS(void, PageProgramEnded, (int code), { MorvaineWeb.programEnded(code); });

}  // namespace

int main() {
    if (!OpenStorage(HOME))
        std::fprintf(stderr,
                     "morvaine: the browser keeps no files for this page: saved games last "
                     "until it is closed\n");
    host::web::ListenToProgram();
    setenv("HOME", HOME, 1);
    unsetenv("XDG_CONFIG_HOME");
    if (chdir(HOME) != 0) std::perror("morvaine: cannot enter the folder of saved games");
    char* line = PageCommandLine();
    std::string commandLine = line ? line : "";
    free(line);
    // --help, --version and a line the program cannot follow end it at once, as on the desktop.
    int early = CheckCommandLine(commandLine.c_str());
    if (early != CONTINUE_STARTING) {
        PageProgramEnded(early);
        return early;
    }
    // The page is the program's screen: its window is shown maximised, filling it.
    int result = WinMain(INSTANCE, NO_PREVIOUS_INSTANCE, commandLine.data(), SW_SHOWMAXIMIZED);
    host::web::StoreChangedFiles();
    PageProgramEnded(result);
    return result;
}
