// dump.cpp: every top-level window bottom to top, with its menu, scroll bar and controls, the
// clock, whether the program ended, and the live resources.
#include "tools/runner/dump.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/gdi/gdi_internal.h"
#include "platform/host/headless/headless.h"
#include "platform/kernel/kernel_internal.h"
#include "platform/user/menu.h"
#include "platform/user/window_internal.h"

namespace runner {

namespace {

using json = nlohmann::ordered_json;

constexpr DWORD BUTTON_TYPE_MASK = 0x0F;

std::string ClassOf(const user::Window& w) {
    if (!w.windowClass) return "";
    return w.windowClass->kind.empty() ? w.windowClass->name : w.windowClass->kind;
}

json Rect(const RECT& r) { return json::array({r.left, r.top, r.right, r.bottom}); }

json MenuItems(HMENU handle) {
    json items = json::array();
    user::Menu* menu = user::MenuFromHandle(handle);
    if (!menu) return items;
    for (const user::MenuItem& item : menu->items) {
        if (item.separator()) {
            items.push_back({{"separator", true}});
            continue;
        }
        json entry = {{"text", item.text}};
        if (item.popup) {
            entry["items"] = MenuItems(item.popup);
        } else {
            entry["id"] = item.id;
            entry["greyed"] = (item.flags & MF_GRAYED) != 0;
        }
        items.push_back(entry);
    }
    return items;
}

json Child(const user::Window& c) {
    json child = {
        {"class", ClassOf(c)},
        {"id", static_cast<int16_t>(c.id)},  // a control without an id is -1
        {"text", c.text},
        {"visible", (c.style & WS_VISIBLE) != 0},
        {"rect", Rect(c.rect)},
    };
    std::string cls = ClassOf(c);
    DWORD type = c.style & BUTTON_TYPE_MASK;
    if (cls == "BUTTON" && (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX))
        child["checked"] = SendMessage(c.handle, BM_GETCHECK, 0, 0) != 0;
    if (cls == "EDIT") {
        DWORD selection = static_cast<DWORD>(SendMessage(c.handle, EM_GETSEL, 0, 0));
        child["selection"] = json::array({LOWORD(selection), HIWORD(selection)});
    }
    if (user::FocusWindow() == c.handle) child["focus"] = true;
    return child;
}

json Window(const user::Window& w) {
    json window = {
        {"class", ClassOf(w)},
        {"title", w.text},
        {"visible", (w.style & WS_VISIBLE) != 0},
        {"enabled", (w.style & WS_DISABLED) == 0},
        {"rect", Rect(w.rect)},
        {"client", json::array({w.client.right - w.client.left, w.client.bottom - w.client.top})},
        {"cursor", host::headless::Cursor() == host::CursorShape::Wait ? "wait" : "arrow"},
    };
    if (w.style & WS_VSCROLL)
        window["vscroll"] = {{"min", w.vscroll.min}, {"max", w.vscroll.max}, {"pos", w.vscroll.pos}};
    if (w.menu) window["menu"] = MenuItems(w.menu);
    json children = json::array();
    for (HWND handle : w.children)
        if (const user::Window* c = user::WindowFromHandle(handle)) children.push_back(Child(*c));
    window["children"] = children;
    return window;
}

}  // namespace

bool WriteDumpFile(const std::string& path, bool ended, int exitCode, std::string* error) {
    json windows = json::array();
    for (HWND hwnd : user::TopLevelWindows())
        if (const user::Window* w = user::WindowFromHandle(hwnd)) windows.push_back(Window(*w));
    json dump = {
        {"clock_ms", host::TickMs()},
        {"ended", ended},
        {"exit_code", ended ? json(exitCode) : json(nullptr)},
        {"windows", windows},
        {"resources",
         {{"bitmaps", gdi::LiveBitmaps()},
          {"dcs", gdi::LiveDCs()},
          {"brushes", gdi::LiveBrushes()},
          {"global_blocks", kernel::LiveGlobalBlocks()}}},
    };
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        *error = "cannot be written";
        return false;
    }
    out << dump.dump(2) << "\n";
    out.close();
    if (!out) {
        *error = "cannot be written";
        return false;
    }
    return true;
}

}  // namespace runner
