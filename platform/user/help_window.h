// help_window.h: the help window: a plain top-level window showing one help text, word-wrapped and
// scrolled with the keyboard or its scroll bar.
#pragma once

#include <string>

#include "platform/win.h"

namespace user {

// The class of help windows.
constexpr const char* HELP_CLASS = "HelpWindow";

// Opens a help window titled `title` showing `text`; 0 when it cannot be made.
HWND OpenHelpWindow(const std::string& title, const std::string& text);

}  // namespace user
