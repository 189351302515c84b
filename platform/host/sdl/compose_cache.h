// compose_cache.h: a folder for libX11's compiled Compose table, so that opening SDL's input method
// reads it instead of parsing the locale's whole Compose file at every start.
#pragma once

#include <string>

namespace host::sdl {

// What the choice depends on: the environment, and whether a path is a folder.
struct ComposeCacheSetting {
    const char* composeCache = nullptr;  // XCOMPOSECACHE
    const char* home = nullptr;          // HOME
    const char* cacheHome = nullptr;     // XDG_CACHE_HOME
    bool privileged = false;             // root, or set-user or set-group-id
    bool (*isFolder)(const std::string& path) = nullptr;
};

// The folder to give libX11 as XCOMPOSECACHE: $XDG_CACHE_HOME/morvaine/compose (~/.cache when that
// is unset or relative); empty when libX11's own choice stands: XCOMPOSECACHE set, a
// ~/.compose-cache or a system-wide cache there, no HOME, or a privileged process (for which libX11
// keeps no cache of its own).
std::string ComposeCacheFolder(const ComposeCacheSetting& setting);

// Before SDL opens the display: sets XCOMPOSECACHE to ComposeCacheFolder for this process, the
// folder made (mode 0700) when missing; leaves everything as it is when it cannot be made.
void UseComposeCache();

}  // namespace host::sdl
