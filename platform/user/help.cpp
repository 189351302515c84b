// help.cpp: WinHelp: the help text of a help file shown in the stand-in's help window.
#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/common/resources.h"
#include "platform/user/help_window.h"
#include "platform/user/window_internal.h"

namespace {

// The help windows open, by the help file's name in lower case.
std::map<std::string, HWND> openHelp;

std::string Key(LPCSTR helpFile) {
    std::string key = helpFile ? helpFile : "";
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

HWND OpenWindowFor(const std::string& key) {
    auto it = openHelp.find(key);
    if (it == openHelp.end()) return 0;
    if (IsWindow(it->second)) return it->second;
    openHelp.erase(it);
    return 0;
}

// The text of the file's RT_HELPTEXT resource: up to its size or its first zero byte.
bool HelpText(LPCSTR helpFile, std::string* text) {
    const RESOURCEENTRY* entry = platform::FindProgramResource(RT_HELPTEXT, helpFile);
    if (!entry || !entry->data) return false;
    const char* data = static_cast<const char*>(entry->data);
    text->assign(data, strnlen(data, entry->size));
    return true;
}

BOOL ShowIndex(HWND caller, LPCSTR helpFile) {
    std::string key = Key(helpFile);
    if (HWND open = OpenWindowFor(key)) {
        // A second request brings the same window forward.
        user::BringToTop(open);
        user::ActivateWindow(open);
        return TRUE;
    }
    std::string text;
    if (!helpFile || !HelpText(helpFile, &text)) {
        std::string message = "The help file ";
        message += helpFile ? helpFile : "";
        message += " is not available.";
        MessageBox(caller && IsWindow(caller) ? caller : 0, message.c_str(), "Help", MB_OK);
        return FALSE;
    }
    HWND window = user::OpenHelpWindow(helpFile, text);
    if (!window) return FALSE;
    openHelp[key] = window;
    return TRUE;
}

// Closes the help window of the file, or every help window when no file is named.
BOOL Quit(LPCSTR helpFile) {
    if (!helpFile) {
        std::vector<HWND> windows;
        for (const auto& entry : openHelp)
            windows.push_back(entry.second);
        openHelp.clear();
        for (HWND window : windows)
            if (IsWindow(window)) DestroyWindow(window);
        return TRUE;
    }
    if (HWND open = OpenWindowFor(Key(helpFile))) DestroyWindow(open);
    openHelp.erase(Key(helpFile));
    return TRUE;
}

}  // namespace

BOOL WinHelp(HWND hwnd, LPCSTR helpFile, UINT command, DWORD) {
    switch (command) {
    case HELP_INDEX: return ShowIndex(hwnd, helpFile);
    case HELP_QUIT: return Quit(helpFile);
    }
    // The viewer has no topics to look up: other requests are refused.
    return FALSE;
}
