// posix_files.h: the POSIX pieces of the program's file writing, shared by the kernel's saved
// files and settings and by the replacing writer: opens that never block and take regular files
// only, the file a name writes into, and replacements through a private temporary file.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

#ifdef _WIN32
// Windows' C library has no such flag; the Windows opens take it to mean: no reparse point (a
// link or a junction) is followed, and one at the name is refused with ELOOP.
#define O_NOFOLLOW 0x10000000
#endif

namespace files {

// Opens a regular file without ever waiting: a FIFO, a device or a folder is refused without being
// opened (errno EISDIR for a folder, ENXIO for the others). The descriptor, close-on-exec and
// blocking again, or -1 with errno set. O_NOFOLLOW in `flags` refuses a symbolic link (ELOOP).
int OpenRegularFile(const std::string& path, int flags, mode_t mode = 0);

// The file that writing over `path` writes into: the name itself, or the file its symbolic link
// leads to, so that the link stays a link. False with errno set for a link that leads nowhere or
// in a loop.
bool WrittenTarget(const std::string& path, std::string* target);

// A new file being written under a temporary name of the program's own beside the file it will
// replace. Its writer holds a lock on it while it exists, which tells a live writer's temporary
// from one left by a writer that was killed.
struct Replacement {
    int fd = -1;
    std::string temporary;
    std::string target;
    bool ownerKept = true;  // the new file has the old one's owner and group
};

// Creates the temporary file beside `target`, exclusively (never an existing file, never through
// a symbolic link), open for reading and writing, with the permission bits, owner and group of
// `oldFile` (the owner and group where the system allows: ownerKept says whether it did) or, for a
// new file, `newMode` before the umask. Stale temporaries of `target` are removed first. False
// with errno set when it cannot be made.
bool BeginReplacement(const std::string& target, const struct stat* oldFile, mode_t newMode,
                      Replacement* replacement);

// Flushes the temporary to the disk, renames it over the target, whose folder entry is then
// flushed too, and closes it. False when any of that fails; the temporary is then removed.
bool CommitReplacement(Replacement* replacement);

// Closes and removes the temporary; the target stays as it was.
void AbandonReplacement(Replacement* replacement);

// Removes the temporaries of `target` whose writers are gone: those no process holds locked and
// whose writing process has ended.
void RemoveStaleTemporaries(const std::string& target);

// The temporary name BeginReplacement tries for `target`: "<target>.tmp-<process>-<number>".
std::string TemporaryName(const std::string& target, unsigned long process, unsigned number);

// Whether `name` is one of the temporary names BeginReplacement gives for a file named `base`.
bool IsTemporaryOf(const std::string& name, const std::string& base);

// What the system knows of the file at `path` (its type, permission bits and size); false with
// errno set when there is none or it cannot be looked at.
bool StatPath(const std::string& path, struct stat* info);

// Makes one folder, private to the user where the system has such a thing; true when it is made or
// already there.
bool MakeFolder(const std::string& path);

// Takes the lock that every running copy holds on fd while it rewrites a settings file, waiting
// for another copy to release it.
bool LockExclusively(int fd);

// Whether a file name of the program names a folder too (it is then used as given).
bool HasFolderPart(const char* name);

// The user's folder `name` under the base folder that the environment `variable` names
// (XDG_CONFIG_HOME, XDG_DATA_HOME), or without one under `underHome` in the home folder; a relative
// one is ignored; "" when there is no home folder either. On Windows every such folder is
// %APPDATA%\Morvaine, the roaming application data of the user ("" without %APPDATA%).
std::string UserFolder(const char* variable, const char* underHome, const char* name);

// Whether the temporary `name` of `base` in the folder `dir` (a descriptor) was left by a writer
// that is gone: its process has ended and no process holds it locked. Then answers it open for
// reading and locked in `fd`, for the caller to use and close; false leaves it alone.
bool TakeStaleTemporary(int dir, const std::string& name, const std::string& base, int* fd);

// Takes an flock (LOCK_EX or LOCK_SH) on fd, waiting for another holder at most `waitMs`
// milliseconds; false with errno EWOULDBLOCK when it is still held then.
bool LockWithin(int fd, int operation, int waitMs);

}  // namespace files
