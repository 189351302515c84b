// window.cpp: CreateWindow and DestroyWindow with the messages they send.
#include <algorithm>

#include "platform/gdi/gdi_internal.h"
#include "platform/host/host.h"
#include "platform/user/menu.h"
#include "platform/user/paint.h"
#include "platform/user/queue.h"
#include "platform/user/spare_surfaces.h"
#include "platform/user/window_pos.h"
#include "platform/user/window_tree.h"

namespace user {
namespace {

// Where a top-level window asked to be placed with CW_USEDEFAULT goes: cascading from the screen's
// top-left corner, each such window this far below and right of the one before, eight steps round.
constexpr int DEFAULT_PLACE_STEP = 26;
constexpr int DEFAULT_PLACE_STEPS = 8;
// A CW_USEDEFAULT size takes this share (numerator / 4) of the usable screen each way.
constexpr int DEFAULT_SIZE_QUARTERS = 3;

void PlaceDefault(DWORD style, int& x, int& y, int& width, int& height) {
    static int placed = 0;
    bool overlapped = !(style & (WS_CHILD | WS_POPUP));
    if (x == CW_USEDEFAULT) {
        if (overlapped) {
            x = y = DEFAULT_PLACE_STEP * (placed % DEFAULT_PLACE_STEPS);
            ++placed;
        } else {
            x = y = 0;
        }
    }
    if (width == CW_USEDEFAULT) {
        if (overlapped) {
            host::ScreenSize s = host::UsableScreen();
            width = s.width * DEFAULT_SIZE_QUARTERS / 4;
            height = s.height * DEFAULT_SIZE_QUARTERS / 4;
        } else {
            width = height = 0;
        }
    }
}

// Sends WM_DESTROY to `hwnd` and then to its children, each before its own children.
void SendDestroy(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    if (!w) return;
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    if (!(w = WindowFromHandle(hwnd))) return;
    std::vector<HWND> children = w->children;
    for (HWND c : children)
        SendDestroy(c);
}

// Sends WM_NCDESTROY to the children first and the window last, then frees them all.
void SendNcDestroyAndFree(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    if (!w) return;
    std::vector<HWND> children = w->children;
    for (HWND c : children)
        SendNcDestroyAndFree(c);
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    if (!(w = WindowFromHandle(hwnd))) return;
    DropPostedMessages(hwnd);
    if (Window* parent = WindowFromHandle(w->parent)) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
    }
    if (IsTopLevel(*w)) {
        RemoveTopLevel(hwnd);
        CloseDCsOf(hwnd);
        if (w->surface) {
            DropSpareSurfaces(w->surface);
            Window* owner = WindowFromHandle(w->owner);
            KeepSurface(*w->windowClass, owner ? owner->surface : 0, w->surface,
                        std::move(w->frame));
        }
        if (w->menu) DestroyMenuTree(w->menu);
    }
    ForgetWindowInput(hwnd);
    RemoveWindow(hwnd);
}

// The window that becomes active when `leaving` goes: its owner when that can take it, else the
// highest visible, enabled top-level window that is not `leaving` nor owned by it.
HWND NextActive(HWND leaving) {
    Window* w = WindowFromHandle(leaving);
    if (w && w->owner) {
        Window* owner = WindowFromHandle(w->owner);
        if (owner && (owner->style & WS_VISIBLE) && !(owner->style & WS_DISABLED) &&
            !owner->destroying)
            return w->owner;
    }
    std::vector<HWND> z = TopLevelWindows();
    for (auto it = z.rbegin(); it != z.rend(); ++it) {
        Window* c = WindowFromHandle(*it);
        if (!c || *it == leaving || c->owner == leaving || c->destroying) continue;
        if ((c->style & WS_VISIBLE) && !(c->style & WS_DISABLED)) return *it;
    }
    return 0;
}

// A window with a sizing frame is the user's to size; one with a caption but no sizing frame is a
// dialog or a message box; a pop-up without a caption is a menu's.
host::SurfaceKind SurfaceKindOf(const Window& w) {
    if ((w.style & WS_CAPTION) != WS_CAPTION) return host::SurfaceKind::PopupMenu;
    if (w.style & WS_THICKFRAME) return host::SurfaceKind::Window;
    return host::SurfaceKind::Dialog;
}

}  // namespace

void HandOffActivation(HWND leaving) {
    if (ActiveWindow() != leaving) return;
    ActivateWindow(NextActive(leaving));
}

}  // namespace user

using namespace user;

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    const WindowClass* cls = FindClass(className);
    if (!cls) return 0;
    bool child = (style & WS_CHILD) != 0;
    Window* parentWindow = WindowFromHandle(parent);
    if (child && !parentWindow) return 0;

    PlaceDefault(style, x, y, width, height);
    DWORD asked = style;
    DWORD kept = style & ~WS_VISIBLE;
    // An overlapped window always has a caption; top-level windows clip their siblings.
    if (!(style & (WS_CHILD | WS_POPUP)))
        kept |= WS_CAPTION | WS_CLIPSIBLINGS;
    else if (style & WS_POPUP)
        kept |= WS_CLIPSIBLINGS;

    auto record = std::make_unique<Window>();
    record->windowClass = cls;
    record->proc = cls->proc;
    record->style = kept;
    // A pop-up asking for DS_MODALFRAME gets the modal dialog frame, as a dialog template's does.
    if ((style & WS_POPUP) && (style & DS_MODALFRAME)) record->exStyle |= WS_EX_DLGMODALFRAME;
    record->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    if (child) {
        record->parent = parent;
        record->id = menu;
    } else if (parentWindow) {
        record->owner = TopLevelOf(parentWindow)->handle;
    }
    HWND hwnd = AddWindow(std::move(record));
    if (!hwnd) return 0;
    Window* w = WindowFromHandle(hwnd);
    if (child) {
        parentWindow->children.push_back(hwnd);  // a new child goes to the bottom of its siblings
    } else {
        AddTopLevel(hwnd);
        if (menu)
            w->menu = menu;
        else if (!cls->menuNameText.empty())
            w->menu = LoadMenuResource(cls->menuNameText.c_str());
        else if (cls->menuName)
            w->menu = LoadMenuResource(cls->menuName);
        w->frame = std::make_unique<gdi::Surface>();
    }

    CREATESTRUCT cs{};
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menu;
    cs.hwndParent = parent;
    cs.cx = width;
    cs.cy = height;
    cs.x = x;
    cs.y = y;
    cs.style = static_cast<LONG>(asked);
    cs.lpszName = windowName;
    cs.lpszClass = className;

    if (!child || (kept & WS_THICKFRAME)) AskMinMaxInfo(hwnd);
    if (!WindowFromHandle(hwnd)) return 0;
    if (!SendMessage(hwnd, WM_NCCREATE, 0, PointerParam(&cs).value())) {
        SendNcDestroyAndFree(hwnd);
        return 0;
    }
    if (!(w = WindowFromHandle(hwnd))) return 0;
    CalcClientArea(*w, w->rect);
    if (!child) {
        Window* owner = WindowFromHandle(w->owner);
        host::SurfaceId ownerSurface = owner ? owner->surface : 0;
        // A kept surface comes with the framebuffer its host was given, which must stay the same.
        SpareSurface spare = TakeSpareSurface(*cls, ownerSurface);
        if (spare.surface) w->frame = std::move(spare.frame);
        SyncFramebuffer(*w);
        int fx = w->rect.left + w->frameRect.left, fy = w->rect.top + w->frameRect.top;
        if (spare.surface) {
            w->surface = spare.surface;
            host::MoveSurface(w->surface, fx, fy, w->frame->width, w->frame->height);
            host::SetSurfaceTitle(w->surface, w->text.c_str());
        } else {
            w->surface = host::CreateSurface(fx, fy, w->frame->width, w->frame->height,
                                             w->text.c_str(), ownerSurface, SurfaceKindOf(*w));
            if (const gdi::Surface* icon =
                    w->windowClass ? gdi::IconPixels(w->windowClass->icon) : nullptr)
                host::SetSurfaceIcon(w->surface, *icon);
        }
    }
    if (SendMessage(hwnd, WM_CREATE, 0, PointerParam(&cs).value()) == -1) {
        DestroyWindow(hwnd);
        return 0;
    }
    if (!(w = WindowFromHandle(hwnd))) return 0;
    if (child || (kept & WS_POPUP))
        SendSizeAndMove(hwnd);
    else
        w->sizeMoveOwed = true;
    if (!WindowFromHandle(hwnd)) return 0;
    if (asked & WS_VISIBLE) ShowWindow(hwnd, child ? SW_SHOW : SW_SHOWNORMAL);
    return WindowFromHandle(hwnd) ? hwnd : 0;
}

BOOL DestroyWindow(HWND hwnd) {
    Window* w = WindowFromHandle(hwnd);
    if (!w || w->destroying) return FALSE;
    CancelTrackingFor(hwnd);
    if (w->style & WS_VISIBLE) {
        WindowPos pos{hwnd,
                      0,
                      0,
                      0,
                      0,
                      0,
                      SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE};
        SendMessage(hwnd, WM_WINDOWPOSCHANGING, 0, PointerParam(&pos).value());
        if (!(w = WindowFromHandle(hwnd))) return TRUE;
        HideWindowNow(*w);
        pos.flags |= SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE;
        SendMessage(hwnd, WM_WINDOWPOSCHANGED, 0, PointerParam(&pos).value());
        if (!(w = WindowFromHandle(hwnd))) return TRUE;
    }
    w->destroying = true;
    if (IsTopLevel(*w)) {
        std::vector<HWND> z = TopLevelWindows();
        for (HWND h : z)
            if (Window* o = WindowFromHandle(h); o && o->owner == hwnd) DestroyWindow(h);
        HandOffActivation(hwnd);
    }
    if (Window* focus = WindowFromHandle(FocusWindow()); focus && IsSelfOrAncestor(hwnd, *focus))
        SetFocus(0);
    SendDestroy(hwnd);
    SendNcDestroyAndFree(hwnd);
    return TRUE;
}
