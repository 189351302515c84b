// window_internal.h: the window manager's records and helpers, for the rest of the stand-in's USER
// (controls, dialogs, message boxes, help, inspection). The game never includes this header.
//
// Coordinates. A window's `rect` is in screen coordinates for a top-level window and in its
// parent's client coordinates for a child. Every top-level window owns a framebuffer: the window
// less the frame and caption that the host's window manager draws. Children draw into their
// top-level window's framebuffer at their offset; "frame coordinates" below are that framebuffer's.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"
#include "platform/host/host.h"
#include "platform/win.h"

namespace user {

// ---- Classes
// -------------------------------------------------------------------------------------

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HINSTANCE instance = 0;
    HICON icon = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0;      // a brush, or a system colour index + 1 (1..21)
    LPCSTR menuName = nullptr;  // a MAKEINTRESOURCE menu; nullptr when named by `menuNameText`
    std::string menuNameText;   // the menu's name when given as a string
    int windowExtra = 0;
    bool builtin = false;
    std::string kind;  // what inspection reports as the class: "dialog", "messagebox", or `name`
    bool keepsSurfaces = false;  // a closed window's host surface is kept for the class's next one
};

// The class of this name (case-insensitive), nullptr when none. Registers the built-in classes
// first if that has not happened yet.
const WindowClass* FindClass(LPCSTR name);

// Registers a class of the stand-in itself. `kind` is what inspection reports for its windows
// (nullptr: the class name); with `keepsSurfaces` the host surface of a closed window of the class
// is kept, hidden, for its next window with the same owner. Answers false when the name is taken.
bool RegisterBuiltinClass(const WNDCLASS& wndClass, const char* kind = nullptr,
                          bool keepsSurfaces = false);

// How a built-in class registers itself: write `void RegisterXxxClass()` that fills a WNDCLASS and
// calls RegisterBuiltinClass, declare it below (controls in their section), and add one call to
// RegisterBuiltinClasses() in platform/user/builtin_classes.cpp. The stand-in calls that list once,
// before the program's first RegisterClass or CreateWindow.
void RegisterBuiltinClasses();
void RegisterStaticClass();
void RegisterPopupMenuClass();

// ---- Windows
// -------------------------------------------------------------------------------------

// Per-window state a control class keeps (an edit control's text, a button's state); freed with
// the window.
struct ControlState {
    virtual ~ControlState() = default;
};

struct ScrollBarState {
    int min = 0, max = 100, pos = 0;
};

struct Window {
    HWND handle = 0;
    const WindowClass* windowClass = nullptr;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    int id = 0;                  // a child's identifier
    HWND parent = 0;             // 0 for a top-level window
    HWND owner = 0;              // a top-level window's owner: it stays below this window
    std::vector<HWND> children;  // the top of the z-order first (the first created is on top)
    RECT rect{};                 // see the coordinates note above
    RECT client{};  // the client area in the window's own coordinates (0, 0 = its top-left)
    HMENU menu = 0;
    ScrollBarState vscroll;

    gdi::Region update;           // client coordinates
    bool eraseOwed = false;       // sticky until the next BeginPaint
    bool eraseRefused = false;    // a synchronous erase answered 0: the next paint must erase
    bool framePaintOwed = false;  // WM_NCPAINT due at the next BeginPaint
    bool sizeMoveOwed = false;  // an overlapped window's first WM_SIZE/WM_MOVE wait for ShowWindow
    bool minimized = false;
    // While the stand-in follows the size of a window that the window manager has maximised: that
    // size stands, whatever the largest size a user may drag the window to.
    bool sizedByHost = false;
    RECT restoredRect{};  // the rectangle before minimising
    bool destroying = false;

    // Top-level windows only.
    std::unique_ptr<gdi::Surface>
        frame;         // the framebuffer; the object stays, its pixels are replaced
    RECT frameRect{};  // the framebuffer in the window's own coordinates
    host::SurfaceId surface = 0;
    RECT dirty{};  // bounds of what changed since the last Present

    std::unique_ptr<ControlState> control;
};

// The record of a live window, nullptr for 0, a destroyed or an unknown handle.
Window* WindowFromHandle(HWND hwnd);
// The top-level window that holds `w` (itself when top-level).
Window* TopLevelOf(Window* w);
bool IsTopLevel(const Window& w);
// The top-level windows, bottom of the z-order first; a window created or shown later is higher.
std::vector<HWND> TopLevelWindows();
// Puts a top-level window at the top of the z-order (with the windows it owns above it).
void BringToTop(HWND hwnd);

// The client area's top-left corner in frame coordinates and in screen coordinates.
POINT ClientOriginInFrame(const Window& w);
POINT ClientOriginOnScreen(const Window& w);
// The window's top-left corner in screen coordinates.
POINT WindowOriginOnScreen(const Window& w);
// The window's rectangle in frame coordinates (its top-level's framebuffer).
RECT WindowRectInFrame(const Window& w);
// Where `w` may draw in its client area, in frame coordinates: the client area cut to every
// ancestor's client area and to the framebuffer; less visible children with WS_CLIPCHILDREN.
gdi::Region VisibleClientRegion(const Window& w);
// The same for the whole window, non-client area included (what WM_NCPAINT draws into).
gdi::Region VisibleWindowRegion(const Window& w);

// Records that frame pixels of `top` changed, so the next present shows them.
void MarkDirty(Window& top, const RECT& frameRect);
// Shows every changed framebuffer through host::Present.
void PresentAll();

// The window with the keyboard focus and the active top-level window, 0 when none.
HWND FocusWindow();
HWND ActiveWindow();
// Makes `hwnd` (a top-level window) the active window: WM_NCACTIVATE and WM_ACTIVATE to the old
// and the new; DefWindowProc's WM_ACTIVATE then gives the new one the focus. 0 deactivates.
void ActivateWindow(HWND hwnd);

// ---- The non-client area
// -------------------------------------------------------------------------

// Where the parts of a window lie, in the window's own coordinates.
struct FrameLayout {
    RECT frame{};  // the framebuffer (top-level) or the whole window (child)
    RECT client{};
    RECT menuBar{};  // empty without a menu
    RECT vscroll{};  // the whole 17-pixel bar, shared edges included; empty without one
};
// The layout of a window of this size, style and menu.
FrameLayout ComputeLayout(const Window& w, int width, int height);
// Whether the window shows a vertical scroll bar now (WS_VSCROLL and a non-empty range).
bool HasVScroll(const Window& w);
// Re-lays a window's frame after its menu or scroll bar came or went: WM_NCCALCSIZE, the client
// area, the framebuffer, WM_SIZE, and a repaint of the frame and the client area.
void RelayoutFrame(Window& w);

// ---- Pointers in messages
// ------------------------------------------------------------------------

// An LPARAM holds 32 bits and a pointer 64, so a pointer travels in a message (CREATESTRUCT,
// WM_SETTEXT, WM_GETTEXT, EM_REPLACESEL ...) as a token that names it for as long as the
// PointerParam lives: make one around the SendMessage. Token 0 stands for nullptr.
class PointerParam {
  public:
    explicit PointerParam(const void* pointer);
    ~PointerParam();
    PointerParam(const PointerParam&) = delete;
    PointerParam& operator=(const PointerParam&) = delete;
    LPARAM value() const { return token_; }

  private:
    LPARAM token_;
};
// The pointer a token stands for; nullptr for 0 or a token whose PointerParam has gone.
void* PointerFromParam(LPARAM token);
template <class T>
T* ParamPointer(LPARAM token) {
    return static_cast<T*>(PointerFromParam(token));
}

// ---- Messages
// ------------------------------------------------------------------------------------

// Whether anything is waiting: a posted message, the quit flag, input, or a window to paint.
bool MessagePending();

// How a modal loop ended.
enum class ModalEnd { Done, Quit };
// Runs a modal loop: GetMessage, then `filter` (nullptr: none; answers true when it handled the
// message, as IsDialogMessage does), else TranslateMessage and DispatchMessage, until `done()`
// answers true. Before each wait for input, `onIdle` (may be empty) is called. A WM_QUIT taken ends
// the loop and is posted again for the loop outside.
ModalEnd RunModalLoop(const std::function<bool()>& done, const std::function<bool(MSG&)>& filter,
                      const std::function<void()>& onIdle);

// The position message that WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED point at.
struct WindowPos {
    HWND hwnd;
    HWND insertAfter;
    int x, y, cx, cy;
    UINT flags;
};
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
constexpr UINT SWP_NOCLIENTSIZE = 0x0800;
constexpr UINT SWP_NOCLIENTMOVE = 0x1000;

// Messages and codes the game does not use but the stand-in sends.
constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;
constexpr int HTBORDER = 18;
constexpr WPARAM MSGF_DIALOGBOX = 0;
constexpr WPARAM MSGF_MENU = 2;
constexpr int CTLCOLOR_SCROLLBAR_TYPE = 5;
constexpr int CTLCOLOR_STATIC_TYPE = 6;

// ---- For the controls, dialogs, message boxes and help (their section)
// ---------------------------

// The classes of the controls, dialogs, message boxes and help, listed in RegisterBuiltinClasses.
void RegisterButtonClass();
void RegisterEditClass();
void RegisterDialogClasses();  // the dialog class ("dialog") and the message box class
                               // ("messagebox")
void RegisterHelpClass();

// The modifier keys (host::Modifier bits) held with the key message being handled now, as the
// input took it from the host: the edit control reads Shift and Ctrl, the dialog keyboard
// Shift+Tab.
unsigned HeldModifiers();

}  // namespace user
