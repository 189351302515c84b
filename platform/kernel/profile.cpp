// profile.cpp: GetPrivateProfileInt and WritePrivateProfileString over the profile store.
#include <string>

#include "platform/kernel/profile_store.h"
#include "platform/kernel/profile_text.h"
#include "platform/win.h"

// GetPrivateProfileInt: the key's value read as a 16-bit number; the default when the file, the
// section or the key is missing.
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName) {
    const UINT fallback = static_cast<UINT>(defaultValue);
    if (section == nullptr || key == nullptr || fileName == nullptr || fileName[0] == '\0')
        return fallback;
    const std::string path = kernel::ProfilePath(fileName);
    std::string text;
    std::string value;
    if (path.empty()) return fallback;
    const kernel::ProfileRead read = kernel::ReadProfileFile(path, &text);
    if ((read != kernel::ProfileRead::Read && read != kernel::ProfileRead::TooLong) ||
        !kernel::FindProfileValue(text, section, key, &value))
        return fallback;
    return kernel::ProfileValueToUint(value);
}

// WritePrivateProfileString: sets the key (value NULL deletes it; key NULL deletes the section),
// keeping the rest of the file; TRUE once the file on disk holds the change.
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    // Every write reaches the disk at once, so the old flush request (section NULL) has nothing to
    // do; like every call without a section it answers FALSE.
    if (section == nullptr || fileName == nullptr || fileName[0] == '\0') return FALSE;
    if (!kernel::ProfileEntryWritable(section, key, value)) return FALSE;
    const std::string path = kernel::ProfilePath(fileName);
    if (path.empty()) return FALSE;
    const bool written = kernel::RewriteProfileFile(
        path, kernel::LocationOf(fileName),
        [&](const std::string& old) { return kernel::EditProfileText(old, section, key, value); });
    return written ? TRUE : FALSE;
}
