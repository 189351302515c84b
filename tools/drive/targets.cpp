// targets.cpp: finding where input lands, through the stand-in's inspection.
#include "tools/drive/targets.h"

#include <optional>

#include "platform/host/headless/headless.h"
#include "platform/inspect.h"
#include "tools/drive/quoted.h"

namespace drive {

namespace {

// The bar title the last MenuBarItemPoint found, for the item that follows it.
std::string openedMenuTitle;

}  // namespace

// Asks for the window list afresh on every call, so a window that has since closed is not
// remembered. The class name alone decides, and the window need not be visible.
std::optional<inspect::WindowInfo> MainWindow() {
    for (const inspect::WindowInfo& w : inspect::Windows())
        if (w.className == "MainClass") return w;
    return std::nullopt;
}

std::optional<inspect::WindowInfo> TopWindow() {
    std::vector<inspect::WindowInfo> windows = inspect::Windows();
    // The walk starts at the end of the list, where the top-most window stands; hidden windows and
    // those without a surface are passed over.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (it->visible && it->surface != 0) return *it;
    return std::nullopt;
}

Target WindowAtScreenPoint(POINT screen) {
    Target target;
    POINT inFrame{};
    if (inspect::SurfaceAt(screen, &target.surface, &inFrame)) {
        target.x = inFrame.x;
        target.y = inFrame.y;
    } else {
        // A miss leaves x and y at 0 as well, so a caller has to test the surface and not the
        // coordinates.
        target.surface = 0;
    }
    return target;
}

POINT ClientToScreen(int x, int y) {
    std::optional<inspect::WindowInfo> main = MainWindow();
    POINT screen{x, y};
    if (main) inspect::ClientToScreenPoint(main->hwnd, POINT{x, y}, &screen);
    return screen;
}

bool ScreenToClient(POINT screen, POINT* client) {
    std::optional<inspect::WindowInfo> main = MainWindow();
    // The client area's corner on the screen is subtracted: with the corner at (100, 80), screen
    // (130, 95) becomes client (30, 15). A point outside the client area still gives true, with
    // coordinates that may be negative.
    POINT origin{};
    if (!main || !inspect::ClientToScreenPoint(main->hwnd, POINT{0, 0}, &origin)) return false;
    *client = POINT{screen.x - origin.x, screen.y - origin.y};
    return true;
}

// Also 0 for a main window whose own surface is 0, whereas TopSurface passes over such a window.
host::SurfaceId MainSurface() {
    std::optional<inspect::WindowInfo> main = MainWindow();
    return main ? main->surface : 0;
}

host::SurfaceId TopSurface() {
    std::optional<inspect::WindowInfo> top = TopWindow();
    return top ? top->surface : 0;
}

bool ModalOnTop() {
    std::optional<inspect::WindowInfo> main = MainWindow();
    std::optional<inspect::WindowInfo> top = TopWindow();
    // Without a main window, whatever is on top counts as modal. A main window that is still
    // enabled under another window gives false.
    return top && (!main || (top->hwnd != main->hwnd && !main->enabled));
}

host::SurfaceId CloseBoxSurface() {
    return ModalOnTop() ? TopSurface() : MainSurface();
}

bool ControlCentre(int id, POINT* screen, std::string* error) {
    std::optional<inspect::WindowInfo> top = TopWindow();
    if (!top) {
        *error = "there is no window";
        return false;
    }
    for (const inspect::ChildInfo& child : top->children) {
        if (child.id != id || !child.visible) continue;
        POINT centre{(child.rect.left + child.rect.right) / 2,
                     (child.rect.top + child.rect.bottom) / 2};
        if (inspect::ClientToScreenPoint(top->hwnd, centre, screen)) return true;
    }
    *error = "no control with id " + std::to_string(id) + " in the top-most window";
    return false;
}

bool ScrollPoint(inspect::ScrollPart part, POINT* screen, std::string* error) {
    std::optional<inspect::WindowInfo> main = MainWindow();
    if (!main || !main->hasVScroll) {
        *error = "the main window has no scroll bar";
        return false;
    }
    // Fails when the part has no room, and the message is then chosen by the part asked for.
    if (inspect::ScrollPartPoint(main->hwnd, part, screen)) return true;
    *error = part == inspect::ScrollPart::PageUp     ? "there is no shaft above the thumb"
             : part == inspect::ScrollPart::PageDown ? "there is no shaft below the thumb"
                                                     : "the scroll bar has no room for that part";
    return false;
}

bool ThumbPointFor(int position, POINT* screen, std::string* error) {
    std::optional<inspect::WindowInfo> main = MainWindow();
    if (!main || !main->hasVScroll) {
        *error = "the main window has no scroll bar";
        return false;
    }
    // Both ends of the range are allowed: with 0..100, position 100 passes and 101 is refused.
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
    std::optional<inspect::WindowInfo> main = MainWindow();
    int bar = 0, item = 0;
    if (!main || !main->hasMenu) {
        *error = "the main window has no menu";
        return false;
    }
    if (!inspect::FindMenuPath(main->hwnd, title, "", &bar, &item) ||
        !inspect::MenuItemPoint(main->hwnd, bar, -1, screen)) {
        *error = "no menu " + Quoted(title) + " on the menu bar";
        return false;
    }
    openedMenuTitle = title;
    return true;
}

bool MenuPopupItemPoint(const std::string& itemText, POINT* screen, std::string* error) {
    std::optional<inspect::WindowInfo> main = MainWindow();
    int bar = 0, item = 0;
    if (!main || !inspect::FindMenuPath(main->hwnd, openedMenuTitle, itemText, &bar, &item) ||
        item < 0 || !inspect::MenuItemPoint(main->hwnd, bar, item, screen)) {
        *error = "no item " + Quoted(itemText) + " in the menu " + Quoted(openedMenuTitle);
        return false;
    }
    return true;
}

void FrameSizeForClient(int width, int height, int* frameWidth, int* frameHeight) {
    *frameWidth = width;
    *frameHeight = height;
    std::optional<inspect::WindowInfo> main = MainWindow();
    // With no window to measure, the frame size stays the client size set above; the same holds
    // when the surface is not found.
    if (!main) return;
    // What surrounds the client area is measured on the window as it stands and added to the
    // wanted size: a 660x500 frame around a 640x440 client area adds 20 and 60, so 800x600 gives
    // 820x660.
    host::headless::SurfaceInfo surface;
    if (!host::headless::FindSurface(main->surface, &surface)) return;
    *frameWidth = width + surface.width - main->clientWidth;
    *frameHeight = height + surface.height - main->clientHeight;
}

}  // namespace drive
