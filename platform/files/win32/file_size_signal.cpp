// file_size_signal.cpp: Windows has no file-size signal: a write past a limit simply fails, as the
// replacing writer expects of every system.
#include "platform/files/replacing_writer.h"

namespace files {

void IgnoreFileSizeSignal() {}

}  // namespace files
