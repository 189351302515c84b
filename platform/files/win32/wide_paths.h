// wide_paths.h: the program's host paths (UTF-8) as the UTF-16 paths Windows takes, the names
// Windows keeps for its devices, and Windows' errors as errno values, for the Windows files.
#pragma once

#include <string>

namespace files::win32 {

// The one place where a host path (or any UTF-8 text) becomes a Windows path (UTF-16), and back.
std::wstring WidePath(const std::string& path);
std::string Utf8Path(const std::wstring& path);

// Whether the last part of the path is one of the names Windows keeps for its devices (CON, NUL,
// COM1, ...; with any extension), or the path names the device namespace (\\.\ or \\?\): opening
// such a name reaches a device, whatever folder it is given in.
bool NamesADevice(const std::wstring& path);

// The errno value that tells the same as a Windows error code (GetLastError()).
int ErrnoOf(unsigned long windowsError);

}  // namespace files::win32
