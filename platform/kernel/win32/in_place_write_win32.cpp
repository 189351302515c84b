// in_place_write_win32.cpp: writes in place over an old file on Windows, which are refused: where a
// save cannot replace the file whole (a folder that takes no new file), it fails with access
// denied and the old file stays as it was, rather than be written over with no journal to put it
// back. No Windows writer ever leaves a journal, so there is none to put back.
#include <cerrno>

#include "platform/kernel/in_place_write.h"

namespace kernel {

bool BeginInPlaceWrite(int, const std::string&, InPlaceWrite*) {
    errno = EACCES;
    return false;
}

bool FinishInPlaceWrite(InPlaceWrite*, bool) {
    return false;
}

void RestoreKilledInPlaceWrite(const std::string&) {}

}  // namespace kernel
