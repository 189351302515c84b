// windows.cpp: reading the windows for the monkey.
#include "tools/monkey/windows.h"

#include <strings.h>

#include <optional>

namespace monkey {

namespace {

// The top-most window that shows a pop-up menu; nothing when none.
std::optional<inspect::WindowInfo> TopPopup() {
    std::vector<inspect::WindowInfo> windows = inspect::Windows();
    // The list runs bottom to top, so the walk from its end meets the top-most pop-up first.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (!it->popupItems.empty()) return *it;
    return std::nullopt;
}

}  // namespace

std::vector<inspect::ChildInfo> Controls(const inspect::WindowInfo& w, const char* className) {
    std::vector<inspect::ChildInfo> out;
    // strcasecmp lets "static" match "STATIC"; hidden children are left out even when their class
    // fits.
    for (const inspect::ChildInfo& c : w.children)
        if (c.visible && strcasecmp(c.className.c_str(), className) == 0) out.push_back(c);
    return out;
}

std::string MessageBoxText(const inspect::WindowInfo& w) {
    if (w.className != "messagebox") return "";
    std::vector<inspect::ChildInfo> labels = Controls(w, "STATIC");
    // Controls passes over hidden labels, so a message box without a visible one also gives "".
    return labels.empty() ? "" : labels.front().text;
}

std::vector<inspect::MenuItemInfo> OpenPopupItems() {
    std::optional<inspect::WindowInfo> popup = TopPopup();
    return popup ? popup->popupItems : std::vector<inspect::MenuItemInfo>{};
}

UINT HighlightedPopupCommand() {
    std::optional<inspect::WindowInfo> popup = TopPopup();
    if (!popup || popup->popupHighlight < 0 ||
        static_cast<size_t>(popup->popupHighlight) >= popup->popupItems.size())
        return 0;
    return static_cast<UINT>(popup->popupItems[static_cast<size_t>(popup->popupHighlight)].id);
}

}  // namespace monkey
