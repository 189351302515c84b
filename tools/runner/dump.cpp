// dump.cpp: every top-level window bottom to top, with its menu, scroll bar and controls, the
// clock, whether the program ended, and the live resources; and the main window's client area.
#include "tools/runner/dump.h"

#include <nlohmann/json.hpp>

#include "platform/files/replacing_writer.h"
#include "platform/host/headless/headless.h"
#include "platform/inspect.h"
#include "tools/drive/targets.h"

namespace runner {

namespace {

using json = nlohmann::ordered_json;

// The dump is UTF-8; the program's texts are Windows-1252.
std::string Text(const std::string& windows1252) {
    return inspect::Utf8FromProgramText(windows1252);
}

json Rect(const RECT& r) {
    return json::array({r.left, r.top, r.right, r.bottom});
}

json MenuItems(const std::vector<inspect::MenuItemInfo>& items) {
    json list = json::array();
    for (const inspect::MenuItemInfo& item : items) {
        if (item.separator) {
            list.push_back({{"separator", true}});
        } else if (item.popup) {
            list.push_back({{"text", Text(item.text)}, {"items", MenuItems(item.items)}});
        } else {
            json entry = {{"text", Text(item.text)}, {"id", item.id}, {"greyed", item.greyed}};
            // A check mark is told only where there is one, so the menus of the classic program
            // are dumped exactly as before.
            if (item.checked) entry["checked"] = true;
            list.push_back(entry);
        }
    }
    return list;
}

json Child(const inspect::ChildInfo& c) {
    json child = {
        {"class", c.className},
        {"id", static_cast<int16_t>(c.id)},  // a control without an id is -1
        {"text", Text(c.text)},
        {"visible", c.visible},
        {"rect", Rect(c.rect)},
    };
    // These keys appear only where they apply: a missing "checked" means the control is no check
    // box, not that it is unchecked.
    if (c.isCheckBox) child["checked"] = c.checked;
    if (c.isEdit) child["selection"] = json::array({c.selectionStart, c.selectionEnd});
    if (c.focus) child["focus"] = true;
    return child;
}

json Window(const inspect::WindowInfo& w) {
    json window = {
        {"class", w.className}, {"title", Text(w.title)},
        {"visible", w.visible}, {"enabled", w.enabled},
        {"rect", Rect(w.rect)}, {"client", json::array({w.clientWidth, w.clientHeight})},
        {"cursor", w.cursor},
    };
    if (w.hasVScroll)
        window["vscroll"] = {
            {"min", w.vscroll.min}, {"max", w.vscroll.max}, {"pos", w.vscroll.pos}};
    if (w.hasMenu) window["menu"] = MenuItems(w.menu);
    json children = json::array();
    for (const inspect::ChildInfo& c : w.children)
        children.push_back(Child(c));
    window["children"] = children;
    return window;
}

}  // namespace

bool WriteDumpFile(const std::string& path, bool ended, int exitCode, std::string* error) {
    json windows = json::array();
    for (const inspect::WindowInfo& w : inspect::Windows())
        windows.push_back(Window(w));
    inspect::ResourceCounts counts = inspect::Resources();
    json dump = {
        {"clock_ms", host::TickMs()},
        {"ended", ended},
        {"exit_code", ended ? json(exitCode) : json(nullptr)},
        {"windows", windows},
        {"resources",
         {{"bitmaps", counts.bitmaps},
          {"dcs", counts.dcs},
          {"brushes", counts.brushes},
          {"global_blocks", counts.globalBlocks}}},
    };
    std::string reason;
    if (!files::ReplaceFile(path, dump.dump(2) + "\n", &reason)) {
        *error = "cannot be written: " + reason;
        return false;
    }
    return true;
}

bool ShootMainClient(const std::string& path, std::string* error) {
    std::optional<inspect::WindowInfo> main = drive::MainWindow();
    POINT client{}, frame{};
    if (!main || !inspect::ClientToScreenPoint(main->hwnd, POINT{0, 0}, &client) ||
        !inspect::FrameOriginOnScreen(main->hwnd, &frame)) {
        *error = "there is no main window";
        return false;
    }
    RECT area{client.x - frame.x, client.y - frame.y, client.x - frame.x + main->clientWidth,
              client.y - frame.y + main->clientHeight};
    if (host::headless::WritePng(main->surface, &area, path, error)) return true;
    // The host's reason begins with the file's name, which the runner's message quotes itself.
    if (error->rfind(path + ": ", 0) == 0) error->erase(0, path.size() + 2);
    return false;
}

}  // namespace runner
