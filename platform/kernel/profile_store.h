// profile_store.h: where profile files live, and reading and replacing them safely.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/win.h"

namespace kernel {

// How a file name maps to a path: a bare name lies in the settings folder, a name with a folder
// part is used as given.
enum class ProfileLocation { SettingsFolder, AsGiven };

// mkdir -p, every folder it makes private to the user (mode 0700); false when `folder` is not a
// folder afterwards.
bool CreatePrivateFolders(const std::filesystem::path& folder);

// Where fileName (not nullptr) belongs: a name without any '/' is bare.
ProfileLocation LocationOf(LPCSTR fileName);

// The path of the profile file `fileName`; "" when it belongs in the settings folder and none can
// be found.
std::string ProfilePath(LPCSTR fileName);

// How a read went: the file was read whole, only its first 64 KiB were read (in whole lines),
// there is no such file, or it could not be read.
enum class ProfileRead { Read, TooLong, Missing, Failed };

// Reads the file into text. Missing when there is no such file (text is then empty). A file that
// is TooLong is never rewritten.
ProfileRead ReadProfileFile(const std::string& path, std::string* text);

// One read-modify-write cycle: under an exclusive lock on "<file>.lock" (shared with every other
// running copy), reads the file, asks `edit` for the new text and, when it differs, replaces the
// file with it atomically (a temporary file in the same folder, flushed to disk, renamed over the
// old one). With SettingsFolder the folder is created first (mode 0700). A symbolic link is
// followed, so the file it points at is the one replaced; one that leads nowhere is refused. False
// when anything fails; the old file is then untouched.
bool RewriteProfileFile(const std::string& path, ProfileLocation location,
                        const std::function<std::string(const std::string&)>& edit);

}  // namespace kernel
