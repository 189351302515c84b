// replacing_writer.h: the one way every program of the project writes a whole file over a name:
// the new bytes go to a private temporary file beside it and take the name only once complete.
//
// What Begin accepts at the name:
//  - nothing: a new file is made, mode 0666 before the umask;
//  - a regular file the user may write: it is replaced, keeping its permission bits (and its owner
//    and group where the system allows);
//  - a symbolic link: the file it leads to is replaced as above and the link stays a link; a link
//    that leads nowhere, or in a loop, is refused;
//  - anything else (a folder, a FIFO, a device, a file the user may not write) is refused at once,
//    without being opened for writing and without waiting.
// The temporary is created exclusively, never through a symbolic link planted at its name. Whatever
// fails (a refusal, a full disk, the file-size limit, a failed flush or rename), the old file stays
// as it was and nothing is left behind; writing past the process's file-size limit is a failed
// write, never the end of the program. A temporary left by a writer that was killed is removed by
// the next writer of the same name.
//
// replacing_writer.cpp implements this header for every system, over the pieces of posix_files.h,
// which each system implements in a file of its own (posix_files.cpp, win32/posix_files_win32.cpp).
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace files {

class ReplacingWriter {
  public:
    ReplacingWriter();
    ~ReplacingWriter();  // an uncommitted file is abandoned
    ReplacingWriter(const ReplacingWriter&) = delete;
    ReplacingWriter& operator=(const ReplacingWriter&) = delete;

    // Starts the file that will take the place of `path` (UTF-8); false with the reason in `error`
    // when the name cannot be written.
    bool Begin(const std::string& path, std::string* error);
    // Appends `bytes` from `data`; false when they cannot all be written, and Commit then fails.
    bool Write(const void* data, size_t bytes);
    // Flushes the new file to the disk and puts it in the name's place; false with the reason in
    // `error` when any of that fails, the old file then being as it was.
    bool Commit(std::string* error);
    // Drops the new file; the name keeps the old one.
    void Abandon();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// Writes `bytes` as the whole new content of `path` through a ReplacingWriter; false with the
// reason in `error`.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* error);

// Makes a write past the process's file-size limit fail like any other failed write instead of
// ending the program; a program calls it at its start, before it writes anything.
void IgnoreFileSizeSignal();

}  // namespace files
