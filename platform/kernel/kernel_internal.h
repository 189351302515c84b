// kernel_internal.h: the stand-in's own controls over its kernel services, for tests, hosts and the
// scripted runner. The game never includes this header.
#pragma once

#include <string>

#include "platform/win.h"

namespace kernel {

// Global memory blocks allocated and not yet freed, for the resource accounting.
int LiveGlobalBlocks();

// Lets the next `successes` calls of GlobalAlloc succeed and makes the one after them fail (0: the
// very next call fails). The failure happens once; a negative count cancels a pending failure.
void FailGlobalAllocAfter(int successes);

// Makes GetFreeSpace answer `bytes` from now on (the runner's --free-memory).
void SetFreeSpaceAnswer(DWORD bytes);
// Makes GetFreeSpace answer the machine's real figure again.
void UseRealFreeSpace();

// Files opened with OpenFile and not yet closed, so a test can show that nothing is left open.
int OpenFileHandles();

// Puts profile files with a bare name into `path` (the runner's --config-dir); nullptr or "" goes
// back to the settings folder, $XDG_CONFIG_HOME/morvaine or $HOME/.config/morvaine.
void SetProfileDirectory(LPCSTR path);
// The folder that holds profile files with a bare name now; "" when no folder can be found.
std::string ProfileDirectory();

// The user's folder `name` under the base folder that the environment `variable` names
// (XDG_CONFIG_HOME, XDG_DATA_HOME), or without one under `underHome` in the home folder; "" when
// there is no home folder either.
std::string UserFolder(const char* variable, const char* underHome, const char* name);

// Puts data files into `path` (the runner's --data-dir); nullptr or "" goes back to the data
// folder, $XDG_DATA_HOME/morvaine or $HOME/.local/share/morvaine.
void SetDataDirectory(LPCSTR path);
// The folder that holds data files now; "" when no folder can be found.
std::string DataDirectory();

}  // namespace kernel
