// in_place_write.h: a file written in place over its old bytes, for when it cannot be replaced
// whole (its folder takes no new file, its owner or group could not be kept, it has other names).
// The writer holds the file locked for the whole write and first copies the old bytes into a
// journal of its own in the settings folder, so that a writer killed part-way loses nothing: the
// next open of that file by any copy of the program puts the old bytes back.
#pragma once

#include <string>

#include "platform/files/posix_files.h"

namespace kernel {

struct InPlaceWrite {
    int fd = -1;                 // the file, open for reading and writing and locked
    files::Replacement journal;  // its old bytes, in a temporary file kept locked while it writes
};

// Starts writing the file at `path`, open (read-write) at fd, in place: locks it (waiting a little
// for another writer), puts back what a killed writer left, copies its bytes to a journal and
// empties it. False with errno set when any of that cannot be done; the file is then as it was, and
// fd open and unlocked.
bool BeginInPlaceWrite(int fd, const std::string& path, InPlaceWrite* write);

// Ends the write: the new bytes flushed to the disk when `complete`, else (or when the flush fails)
// the old bytes put back. The journal goes, fd is closed. True when the new bytes are in the file.
bool FinishInPlaceWrite(InPlaceWrite* write, bool complete);

// Puts the old bytes back into the file at `path` when a writer was killed while it wrote it in
// place; does nothing otherwise. The first call in a process also puts back (or, when their files
// are gone, removes) the journals of every other file.
void RestoreKilledInPlaceWrite(const std::string& path);

}  // namespace kernel
