// targets.cpp: finding the places the runner's commands act on, through the stand-in's inspection.
#include "tools/runner/targets.h"

#include <optional>

#include "platform/host/headless/headless.h"
#include "platform/inspect.h"

namespace runner {

namespace {


// Returns a copy of the first window of this class, taken from a fresh listing on each call. The
// copy goes stale once the program runs on, so the functions here ask again instead of keeping it.
std::optional<inspect::WindowInfo> MainInfo() {
    for (const inspect::WindowInfo& w : inspect::Windows())
        if (w.className == "MainClass") return w;
    return std::nullopt;
}

std::optional<inspect::WindowInfo> TopInfo() {
    std::vector<inspect::WindowInfo> windows = inspect::Windows();
    // Walks the list from the back, treating later entries as nearer the top. Hidden windows and
    // those without a surface are passed over.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (it->visible && it->surface != 0) return *it;
    return std::nullopt;
}

// The bar title the last MenuBarItemPoint found, for the item that follows it.
std::string openedMenuTitle;

}  // namespace

Target WindowAtScreenPoint(POINT screen) {
    Target target;
    POINT inFrame{};
    if (inspect::SurfaceAt(screen, &target.surface, &inFrame)) {
        target.x = inFrame.x;
        target.y = inFrame.y;
    } else {
        // Sets the surface back to 0, since SurfaceAt was given its address; a miss therefore
        // reads the same whatever the call wrote there.
        target.surface = 0;
    }
    return target;
}

POINT ClientToScreen(int x, int y) {
    std::optional<inspect::WindowInfo> main = MainInfo();
    // Starting from the input gives the fallback: with no main window, (x, y) comes back
    // unchanged.
    POINT screen{x, y};
    if (main) inspect::ClientToScreenPoint(main->hwnd, POINT{x, y}, &screen);
    return screen;
}

host::SurfaceId MainSurface() {
    std::optional<inspect::WindowInfo> main = MainInfo();
    return main ? main->surface : 0;
}

host::SurfaceId TopSurface() {
    std::optional<inspect::WindowInfo> top = TopInfo();
    return top ? top->surface : 0;
}

bool ModalOnTop() {
    std::optional<inspect::WindowInfo> main = MainInfo();
    std::optional<inspect::WindowInfo> top = TopInfo();
    // With no main window, a visible top window is enough. Otherwise the top window must be a
    // different one and the main window disabled, so a second window over a main window that still
    // takes input does not count.
    return top && (!main || (top->hwnd != main->hwnd && !main->enabled));
}

bool ControlCentre(int id, POINT* screen, std::string* error) {
    std::optional<inspect::WindowInfo> top = TopInfo();
    if (!top) {
        *error = "there is no window";
        return false;
    }
    for (const inspect::ChildInfo& child : top->children) {
        // Hidden controls are skipped, so when several share an id the first visible one is used.
        if (child.id != id || !child.visible) continue;
        // The rectangle is in the window's client coordinates and is converted below. Left 10 and
        // right 61 give x = 35, as the division drops the half.
        POINT centre{(child.rect.left + child.rect.right) / 2, (child.rect.top + child.rect.bottom) / 2};
        if (inspect::ClientToScreenPoint(top->hwnd, centre, screen)) return true;
    }
    *error = "no control with id " + std::to_string(id) + " in the top-most window";
    return false;
}

bool ScrollPoint(ScrollPart part, POINT* screen, std::string* error) {
    std::optional<inspect::WindowInfo> main = MainInfo();
    if (!main || !main->hasVScroll) {
        *error = "the main window has no scroll bar";
        return false;
    }
    // Indexed by the runner's own ScrollPart, so the entries must keep that enum's order:
    // ShaftAbove is 2 and picks PageUp. A new enumerator needs an entry at the same place.
    static const inspect::ScrollPart parts[] = {inspect::ScrollPart::UpArrow, inspect::ScrollPart::DownArrow,
                                                inspect::ScrollPart::PageUp, inspect::ScrollPart::PageDown,
                                                inspect::ScrollPart::Thumb};
    if (inspect::ScrollPartPoint(main->hwnd, parts[static_cast<int>(part)], screen)) return true;
    *error = part == ScrollPart::ShaftAbove   ? "there is no shaft above the thumb"
             : part == ScrollPart::ShaftBelow ? "there is no shaft below the thumb"
                                              : "the scroll bar has no room for that part";
    return false;
}

bool ThumbPointFor(int position, POINT* screen, std::string* error) {
    std::optional<inspect::WindowInfo> main = MainInfo();
    if (!main || !main->hasVScroll) {
        *error = "the main window has no scroll bar";
        return false;
    }
    // Both ends of the range are allowed. Checking here gives a message with the actual limits,
    // apart from the case of a bar without a thumb.
    if (position < main->vscroll.min || position > main->vscroll.max) {
        *error = "thumb position " + std::to_string(position) + " is outside the range " +
                 std::to_string(main->vscroll.min) + ".." + std::to_string(main->vscroll.max);
        return false;
    }
    if (inspect::ThumbPointForPosition(main->hwnd, position, screen)) return true;
    *error = "the scroll bar has no thumb";
    return false;
}

bool MenuBarItemPoint(const std::string& title, POINT* screen, std::string* error) {
    std::optional<inspect::WindowInfo> main = MainInfo();
    int bar = 0, item = 0;
    if (!main || !main->hasMenu) {
        *error = "the main window has no menu";
        return false;
    }
    // Only `bar` is used from the search. The -1 passed as the item asks for the point of the bar
    // entry itself, not of something in its pop-up.
    if (!inspect::FindMenuPath(main->hwnd, title, "", &bar, &item) || !inspect::MenuItemPoint(main->hwnd, bar, -1, screen)) {
        *error = "no menu '" + title + "' on the menu bar";
        return false;
    }
    // Remembered only on success, so a failed lookup keeps the earlier title. MenuPopupItemPoint
    // searches under this title, so this function has to succeed first for the same menu.
    openedMenuTitle = title;
    return true;
}

bool MenuPopupItemPoint(const std::string& itemText, POINT* screen, std::string* error) {
    std::optional<inspect::WindowInfo> main = MainInfo();
    int bar = 0, item = 0;
    // A negative item must be refused before MenuItemPoint sees it, because MenuBarItemPoint
    // passes -1 there to mean the bar entry, and the point would land on the title.
    if (!main || !inspect::FindMenuPath(main->hwnd, openedMenuTitle, itemText, &bar, &item) || item < 0 ||
        !inspect::MenuItemPoint(main->hwnd, bar, item, screen)) {
        *error = "no item '" + itemText + "' in the menu '" + openedMenuTitle + "'";
        return false;
    }
    return true;
}

bool MenuOpen() { return inspect::MenuLoopActive(); }

// Adds the main window's present border, meaning its surface size less its client size. With a
// surface of 820x640 around a client area of 800x600, asking for 1000x700 gives 1020x740. Without
// a main window or its surface, the client size is returned as it is.
void FrameSizeForClient(int width, int height, int* frameWidth, int* frameHeight) {
    *frameWidth = width;
    *frameHeight = height;
    std::optional<inspect::WindowInfo> main = MainInfo();
    if (!main) return;
    host::headless::SurfaceInfo surface;
    if (!host::headless::FindSurface(main->surface, &surface)) return;
    *frameWidth = width + surface.width - main->clientWidth;
    *frameHeight = height + surface.height - main->clientHeight;
}

bool ShootMainClient(const std::string& path, std::string* error) {
    std::optional<inspect::WindowInfo> main = MainInfo();
    POINT client{}, frame{};
    if (!main || !inspect::ClientToScreenPoint(main->hwnd, POINT{0, 0}, &client) ||
        !inspect::FrameOriginOnScreen(main->hwnd, &frame)) {
        *error = "there is no main window";
        return false;
    }
    // The picture is cut from the window's surface, so the client corner is taken relative to the
    // frame's. A client origin of (108, 146) with the frame at (100, 100) and a client area of
    // 800x600 gives 8, 46, 808, 646.
    RECT area{client.x - frame.x, client.y - frame.y, client.x - frame.x + main->clientWidth,
              client.y - frame.y + main->clientHeight};
    return host::headless::WritePng(main->surface, &area, path, error);
}

}  // namespace runner
