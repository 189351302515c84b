// host_files.h: how the kernel meets the host's files: names turned into host paths, opens that
// never block and take regular files only, and files replaced through a private temporary file.
#pragma once

#include <sys/stat.h>

#include <string>

#include "platform/win.h"

namespace kernel {

// The host path (UTF-8) of a file name of the program (Windows-1252); false when the name holds a
// byte the code page leaves without a character, which names no host file.
bool HostPathOf(LPCSTR name, std::string* path);

// The program's form (Windows-1252) of a host path; a character the code page lacks becomes '?'.
std::string ProgramNameOf(const std::string& path);

// Opens a regular file without ever waiting: a FIFO, a device or a folder is refused without being
// read (errno EISDIR for a folder, ENXIO for the others). The descriptor, close-on-exec and
// blocking again, or -1 with errno set.
int OpenRegularFile(const std::string& path, int flags, mode_t mode = 0);

// Makes a write past the process's file-size limit fail with EFBIG instead of ending the program
// with SIGXFSZ; called before any file is written.
void IgnoreFileSizeSignal();

// A new file being written under a temporary name of the program's own beside the file it will
// replace.
struct Replacement {
    int fd = -1;
    std::string temporary;
    std::string target;
};

// Creates the temporary file beside `target`, exclusively (never an existing file, never through
// a symbolic link), open for reading and writing, with the permission bits of `oldFile` or, for a
// new file, `newMode` before the umask. False with errno set when it cannot be made.
bool BeginReplacement(const std::string& target, const struct stat* oldFile, mode_t newMode,
                      Replacement* replacement);

// Flushes the temporary to the disk, closes it and renames it over the target, whose folder entry
// is then flushed too. False when any of that fails; the temporary is then removed.
bool CommitReplacement(Replacement* replacement);

// Closes and removes the temporary; the target stays as it was.
void AbandonReplacement(Replacement* replacement);

// Removes the temporaries of `target` left by writers that ended while writing. Only for callers
// that hold a lock which every writer of `target` holds while its temporary exists.
void RemoveStaleTemporaries(const std::string& target);

}  // namespace kernel
