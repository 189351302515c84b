// data_file.cpp: the data folder, and data files read whole and replaced through the profile
// files' own locked, atomic writer.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/files/posix_files.h"
#include "platform/kernel/host_files.h"
#include "platform/kernel/kernel_internal.h"
#include "platform/kernel/profile_store.h"
#include "platform/win.h"

namespace kernel {

namespace {

constexpr const char* DATA_FOLDER_NAME = "morvaine";

std::string dataDirectoryOverride;

// The path of the data file `name`: a bare name (no folder part, not "." or "..") in the data
// folder; "" for any other name or when there is no data folder.
std::string DataFilePath(LPCSTR name) {
    if (name == nullptr || name[0] == '\0' || files::HasFolderPart(name) ||
        std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
        return "";
    std::string hostName;
    if (!HostPathOf(name, &hostName)) return "";
    std::string folder = DataDirectory();
    if (folder.empty()) return "";
    return (std::filesystem::path(folder) / hostName).string();
}

}  // namespace

void SetDataDirectory(LPCSTR path) {
    dataDirectoryOverride = path != nullptr ? path : "";
}

std::string DataDirectory() {
    if (!dataDirectoryOverride.empty()) return dataDirectoryOverride;
    return UserFolder("XDG_DATA_HOME", ".local/share", DATA_FOLDER_NAME);
}

}  // namespace kernel

int GetDataFolder(LPSTR buffer, int size) {
    std::string folder = kernel::ProgramNameOf(kernel::DataDirectory());
    if (buffer == nullptr || folder.empty() || static_cast<int>(folder.size()) >= size) return 0;
    std::memcpy(buffer, folder.c_str(), folder.size() + 1);
    return static_cast<int>(folder.size());
}

int ReadDataFile(LPCSTR name, LPSTR buffer, int size) {
    std::string path = kernel::DataFilePath(name);
    std::string text;
    if (path.empty() || buffer == nullptr || size < 0) return DATA_FILE_UNREADABLE;
    // A data file read only in part is no data file: it is unreadable as a whole.
    switch (kernel::ReadProfileFile(path, &text)) {
    case kernel::ProfileRead::Read: break;
    case kernel::ProfileRead::Missing: return DATA_FILE_MISSING;
    case kernel::ProfileRead::TooLong:
    case kernel::ProfileRead::Failed: return DATA_FILE_UNREADABLE;
    }
    if (text.size() > static_cast<size_t>(size) || text.size() > DATA_FILE_LIMIT)
        return DATA_FILE_UNREADABLE;
    std::copy(text.begin(), text.end(), buffer);  // the bytes alone: a data file is no string
    return static_cast<int>(text.size());
}

BOOL EditDataFile(LPCSTR name, DATAFILEEDITPROC edit, LPVOID data) {
    std::string path = kernel::DataFilePath(name);
    if (path.empty() || edit == nullptr) return FALSE;
    bool refused = false;
    bool written = kernel::RewriteProfileFile(
        path, kernel::ProfileLocation::SettingsFolder, [&](const std::string& old) {
            if (old.size() > DATA_FILE_LIMIT) {
                refused = true;
                return old;
            }
            std::string out(DATA_FILE_LIMIT, '\0');
            int length =
                edit(old.data(), static_cast<int>(old.size()), out.data(), DATA_FILE_LIMIT, data);
            if (length < 0 || length > DATA_FILE_LIMIT) return old;
            out.resize(static_cast<size_t>(length));
            return out;
        });
    return written && !refused ? TRUE : FALSE;
}
