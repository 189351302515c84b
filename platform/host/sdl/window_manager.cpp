// window_manager.cpp: the X11 window properties that make a dialog a dialog to the window manager,
// and the window's icon in several sizes.
#include "platform/host/sdl/window_manager.h"

#include <X11/Xatom.h>

#include <vector>

#include "platform/host/sdl/x11_window.h"

namespace host::sdl {

namespace {

// The icon is offered at these multiples of its own size (32 x 32: 32, 64 and 128 pixels).
constexpr int ICON_FACTORS[] = {1, 2, 4};

// The Motif window manager hints: which functions and decorations the window wants.
constexpr long MWM_HINTS_FUNCTIONS = 1L << 0;
constexpr long MWM_HINTS_DECORATIONS = 1L << 1;
constexpr long MWM_FUNC_MOVE = 1L << 2;
constexpr long MWM_FUNC_CLOSE = 1L << 5;
constexpr long MWM_DECOR_BORDER = 1L << 1;
constexpr long MWM_DECOR_TITLE = 1L << 3;
constexpr long MWM_DECOR_MENU = 1L << 4;
constexpr int MWM_HINTS_ELEMENTS = 5;

void SetLongs(const X11Window& x, const char* property, Atom type, const long* values, int count) {
    Atom name = XInternAtom(x.display, property, False);
    XChangeProperty(x.display, x.window, name, type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values), count);
}

}  // namespace

void MarkWindowKind(SDL_Window* window, SurfaceKind kind) {
    X11Window x;
    if (kind == SurfaceKind::Window || !X11WindowOf(window, &x)) return;
    const char* typeName = kind == SurfaceKind::Dialog ? "_NET_WM_WINDOW_TYPE_DIALOG"
                                                       : "_NET_WM_WINDOW_TYPE_POPUP_MENU";
    long type = static_cast<long>(XInternAtom(x.display, typeName, False));
    SetLongs(x, "_NET_WM_WINDOW_TYPE", XA_ATOM, &type, 1);
    if (kind == SurfaceKind::Dialog) {
        const long motif[MWM_HINTS_ELEMENTS] = {
            MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS, MWM_FUNC_MOVE | MWM_FUNC_CLOSE,
            MWM_DECOR_BORDER | MWM_DECOR_TITLE | MWM_DECOR_MENU, 0, 0};
        Atom motifType = XInternAtom(x.display, "_MOTIF_WM_HINTS", False);
        SetLongs(x, "_MOTIF_WM_HINTS", motifType, motif, MWM_HINTS_ELEMENTS);
    }
    XFlush(x.display);
}

void SetWindowPicture(SDL_Window* window, const gdi::Surface& picture) {
    if (picture.width <= 0 || picture.height <= 0) return;
    X11Window x;
    if (!X11WindowOf(window, &x)) {
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint32_t*>(&picture.at(0, 0)), picture.width, picture.height, 32,
            picture.width * 4, SDL_PIXELFORMAT_RGB888);
        if (icon == nullptr) return;
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
        return;
    }
    // _NET_WM_ICON: for each size its width, its height, then its pixels as opaque ARGB.
    std::vector<long> data;
    for (int factor : ICON_FACTORS) {
        int w = picture.width * factor, h = picture.height * factor;
        data.push_back(w);
        data.push_back(h);
        for (int y = 0; y < h; ++y)
            for (int px = 0; px < w; ++px)
                data.push_back(
                    static_cast<long>(0xFF000000u | picture.at(px / factor, y / factor)));
    }
    SetLongs(x, "_NET_WM_ICON", XA_CARDINAL, data.data(), static_cast<int>(data.size()));
    XFlush(x.display);
}

}  // namespace host::sdl
