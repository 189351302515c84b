// temporary_names.cpp: the names of the temporary files a replacement is written under, the same
// on every system.
#include <string>

#include "platform/files/posix_files.h"

namespace files {

namespace {

constexpr char TEMPORARY_MARK[] = ".tmp-";

}  // namespace

std::string TemporaryName(const std::string& target, unsigned long process, unsigned number) {
    return target + TEMPORARY_MARK + std::to_string(process) + "-" + std::to_string(number);
}

bool IsTemporaryOf(const std::string& name, const std::string& base) {
    const std::string prefix = base + TEMPORARY_MARK;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    const std::string rest = name.substr(prefix.size());
    size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string::npos || dash + 1 == rest.size()) return false;
    for (size_t i = 0; i < rest.size(); ++i)
        if (i != dash && (rest[i] < '0' || rest[i] > '9')) return false;
    return true;
}

}  // namespace files
