// cursor.cpp: LoadCursor and SetCursor over the host's two pointer shapes, and LoadIcon with the
// built-in application icon.
#include <memory>

#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/objects.h"
#include "platform/host/host.h"
#include "platform/user/cursor.h"

namespace user {
namespace {

// A system cursor's handle is its resource number; every one but the hourglass shows as the arrow.
constexpr HCURSOR ARROW_CURSOR = 32512;
constexpr HCURSOR WAIT_CURSOR = 32514;
constexpr WORD FIRST_SYSTEM_CURSOR = 32512;
constexpr WORD LAST_SYSTEM_CURSOR = 32651;
constexpr WORD IDI_APPLICATION_ID = 32512;
constexpr int ICON_SIZE = 32;

HCURSOR currentCursor = ARROW_CURSOR;

// The application icon: a small white window with a blue caption and a black outline.
HICON ApplicationIcon() {
    static HICON icon = 0;
    if (icon) return icon;
    auto image = std::make_unique<gdi::IconObject>();
    image->pixels = gdi::Surface(ICON_SIZE, ICON_SIZE, 0xC0C0C0);
    constexpr int inset = 3, captionRows = 6;
    for (int y = inset; y < ICON_SIZE - inset; ++y)
        for (int x = inset; x < ICON_SIZE - inset; ++x) {
            bool edge = x == inset || y == inset || x == ICON_SIZE - inset - 1 ||
                        y == ICON_SIZE - inset - 1;
            bool caption = y < inset + captionRows;
            image->pixels.at(x, y) = edge ? 0x000000 : caption ? 0x000080 : 0xFFFFFF;
        }
    icon = gdi::AddStockObject(std::move(image));
    return icon;
}

}  // namespace

const char* CursorName() {
    return currentCursor == WAIT_CURSOR ? "wait" : "arrow";
}

}  // namespace user

using namespace user;

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
    // The program has no cursors of its own; the system's are its resource numbers.
    if (instance != 0 || !IS_INTRESOURCE(name)) return 0;
    WORD id = static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
    return id >= FIRST_SYSTEM_CURSOR && id <= LAST_SYSTEM_CURSOR ? id : 0;
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR previous = currentCursor;
    currentCursor = cursor;
    // The host has no hidden pointer: a NULL cursor leaves the shape on the screen as it was.
    if (cursor)
        host::SetCursorShape(cursor == WAIT_CURSOR ? host::CursorShape::Wait
                                                   : host::CursorShape::Arrow);
    return previous;
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
    // The program's own icon first, then the system's.
    HICON icon = instance != 0 && name ? gdi::LoadIconResource(name) : 0;
    if (!icon && IS_INTRESOURCE(name) &&
        static_cast<WORD>(reinterpret_cast<uintptr_t>(name)) == IDI_APPLICATION_ID)
        icon = ApplicationIcon();
    return icon;
}
