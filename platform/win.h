// win.h: the one header the game includes: the Windows 3.x calls, types and constants that Morvaine
// uses, as our stand-in provides them. Written from the documented behaviour of the old interface;
// only what the game calls is here. Widths are the 16-bit ones: handles, UINT, WPARAM are 16 bits,
// LONG, DWORD, LPARAM, LRESULT, COLORREF exactly 32.
#pragma once

#include <cstdint>

// ---- Basic types
// ---------------------------------------------------------------------------------

typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef uint16_t UINT;
typedef int BOOL;
typedef uint16_t WPARAM;
typedef int32_t LPARAM;
typedef int32_t LRESULT;
typedef uint32_t COLORREF;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef void* LPVOID;

typedef uint16_t HANDLE;
typedef HANDLE HWND;
typedef HANDLE HINSTANCE;
typedef HANDLE HMENU;
typedef HANDLE HDC;
typedef HANDLE HGDIOBJ;
typedef HANDLE HBITMAP;
typedef HANDLE HBRUSH;
typedef HANDLE HPEN;
typedef HANDLE HFONT;
typedef HANDLE HRGN;
typedef HANDLE HCURSOR;
typedef HANDLE HICON;
typedef HANDLE HGLOBAL;
typedef int HFILE;

#ifndef NULL
#define NULL 0
#endif
#define TRUE 1
#define FALSE 0

typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef BOOL (*DLGPROC)(HWND, UINT, WPARAM, LPARAM);
// A procedure instance is the procedure itself: there is one data segment.
typedef DLGPROC FARPROC;

struct RECT {
    int left, top, right, bottom;
};
struct POINT {
    int x, y;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

struct CREATESTRUCT {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy, cx, y, x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
};

struct TEXTMETRIC {
    int tmHeight, tmAscent, tmDescent, tmInternalLeading, tmExternalLeading;
    int tmAveCharWidth, tmMaxCharWidth, tmWeight;
    BYTE tmItalic, tmUnderlined, tmStruckOut, tmFirstChar, tmLastChar, tmDefaultChar, tmBreakChar;
    BYTE tmPitchAndFamily, tmCharSet;
    int tmOverhang, tmDigitizedAspectX, tmDigitizedAspectY;
};

struct BITMAP {
    int bmType;
    int bmWidth;
    int bmHeight;
    int bmWidthBytes;
    BYTE bmPlanes;
    BYTE bmBitsPixel;
    LPVOID bmBits;
};

struct OFSTRUCT {
    BYTE cBytes;
    BYTE fFixedDisk;
    UINT nErrCode;
    BYTE reserved[4];
    char szPathName[128];
};

// ---- Packing helpers
// -----------------------------------------------------------------------------

constexpr WORD LOWORD(DWORD l) {
    return static_cast<WORD>(l & 0xFFFF);
}
constexpr WORD HIWORD(DWORD l) {
    return static_cast<WORD>((l >> 16) & 0xFFFF);
}
constexpr BYTE LOBYTE(WORD w) {
    return static_cast<BYTE>(w & 0xFF);
}
constexpr LONG MAKELONG(WORD lo, WORD hi) {
    return static_cast<LONG>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16));
}
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
           (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) {
    return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
    return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
    return static_cast<BYTE>((c >> 16) & 0xFF);
}
// A resource named by number rather than by string.
#define MAKEINTRESOURCE(i) (reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(static_cast<WORD>(i))))
#define IS_INTRESOURCE(p) ((reinterpret_cast<uintptr_t>(p) >> 16) == 0)

// ---- Messages
// ------------------------------------------------------------------------------------

#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_SHOWWINDOW 0x0018
#define WM_CTLCOLOR 0x0019
#define WM_CANCELMODE 0x001F
#define WM_SETCURSOR 0x0020
#define WM_GETMINMAXINFO 0x0024
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_GETDLGCODE 0x0087
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define WM_ENTERIDLE 0x0121
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
#define WM_USER 0x0400

// Key-state flags of mouse messages.
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008

// Virtual-key codes of key messages; letters and digits are their upper-case ASCII codes.
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_NUMPAD0 0x60
#define VK_NUMPAD9 0x69
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B

// WM_SIZE kinds.
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2

// Hit-test codes.
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTSYSMENU 3
#define HTMENU 5
#define HTVSCROLL 7

// System commands.
#define SC_CLOSE 0xF060
#define SC_VSCROLL 0xF070
#define SC_MOUSEMENU 0xF090
#define SC_KEYMENU 0xF100

// ---- Window classes and styles
// -------------------------------------------------------------------

#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008
#define CS_OWNDC 0x0020
#define CS_PARENTDC 0x0080

#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_OVERLAPPEDWINDOW 0x00CF0000L
#define WS_EX_DLGMODALFRAME 0x00000001L

#define CW_USEDEFAULT (-32768)

// ShowWindow commands.
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWNA 8
#define SW_RESTORE 9

// Static control styles.
#define SS_LEFT 0x0000L
#define SS_CENTER 0x0001L
#define SS_RIGHT 0x0002L
#define SS_ICON 0x0003L
#define SS_NOPREFIX 0x0080L

// Button control styles, messages and notifications.
#define BS_PUSHBUTTON 0x0000L
#define BS_DEFPUSHBUTTON 0x0001L
#define BS_CHECKBOX 0x0002L
#define BS_AUTOCHECKBOX 0x0003L
#define BM_GETCHECK (WM_USER + 0)
#define BM_SETCHECK (WM_USER + 1)
#define BM_GETSTATE (WM_USER + 2)
#define BM_SETSTATE (WM_USER + 3)
#define BN_CLICKED 0

// Edit control styles, messages and notifications.
#define ES_LEFT 0x0000L
#define ES_AUTOHSCROLL 0x0080L
#define EM_GETSEL (WM_USER + 0)
#define EM_SETSEL (WM_USER + 1)
#define EM_REPLACESEL (WM_USER + 18)
#define EM_LIMITTEXT (WM_USER + 21)
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#define EN_MAXTEXT 0x0501

// Dialog styles, codes and answers.
#define DS_SETFONT 0x0040L
#define DS_MODALFRAME 0x0080L
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000
#define IDOK 1
#define IDCANCEL 2

// Message boxes.
#define MB_OK 0x0000
#define MB_ICONHAND 0x0010

// ---- Menus
// ---------------------------------------------------------------------------------------

#define MF_ENABLED 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_UNCHECKED 0x0000
#define MF_CHECKED 0x0008
#define MF_POPUP 0x0010
#define MF_END 0x0080
#define MF_SEPARATOR 0x0800
#define MF_BYCOMMAND 0x0000
#define MF_BYPOSITION 0x0400

// ---- Scroll bars
// ---------------------------------------------------------------------------------

#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_LINEUP 0
#define SB_LINEDOWN 1
#define SB_PAGEUP 2
#define SB_PAGEDOWN 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_BOTTOM 7
#define SB_ENDSCROLL 8

// ---- System metrics
// ------------------------------------------------------------------------------

#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CYVTHUMB 9
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CYMENU 15
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_CYVSCROLL 20
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37

// ---- Cursors, icons, help
// ------------------------------------------------------------------------

#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDI_APPLICATION MAKEINTRESOURCE(32512)

#define HELP_CONTEXT 0x0001
#define HELP_QUIT 0x0002
#define HELP_INDEX 0x0003

// ---- GDI
// -----------------------------------------------------------------------------------------

#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define SYSTEM_FONT 13

#define SRCCOPY 0x00CC0020L

#define TRANSPARENT 1
#define OPAQUE 2

#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3

#define DT_TOP 0x0000
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_EXPANDTABS 0x0040
#define DT_NOCLIP 0x0100
#define DT_CALCRECT 0x0400
#define DT_NOPREFIX 0x0800

// System colour indices (GetSysColor, and class brushes given as index + 1).
#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_BTNHIGHLIGHT 20

// ---- Kernel
// --------------------------------------------------------------------------------------

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040

#define HFILE_ERROR (-1)
#define OF_READ 0x0000
#define OF_WRITE 0x0001
#define OF_READWRITE 0x0002
#define OF_EXIST 0x4000
#define OF_CREATE 0x1000

// ---- Resources the program supplies
// -------------------------------------------------------------- The program's resources are tables
// in its own data, named exactly as a resource script names them; the stand-in finds them by type
// and by name without regard to case.

#define RT_BITMAP 2
#define RT_ICON 3  // data: a 4-bit DIB of 32 x 32 (BITMAPINFOHEADER onwards)
#define RT_MENU 4
#define RT_DIALOG 5
#define RT_HELPTEXT 0x7F01  // the text WinHelp shows; named after the help file

// One menu item of a menu template, in the order of the old binary template: a pop-up item
// (MF_POPUP) is followed by its own items; MF_END marks the last item of each level; a separator
// has flags 0, id 0 and an empty text.
struct MENUITEMTEMPLATE {
    WORD flags;
    WORD id;
    LPCSTR text;
};

// One control of a dialog template; positions and sizes are in dialog units.
struct DLGITEMTEMPLATE {
    int x, y, cx, cy;
    int id;
    DWORD style;
    LPCSTR className;  // "BUTTON", "EDIT" or "STATIC"
    LPCSTR text;       // for SS_ICON, the icon's resource name
};

struct DLGTEMPLATE {
    DWORD style;
    int x, y, cx, cy;
    LPCSTR caption;
    WORD pointSize;  // with DS_SETFONT
    LPCSTR faceName;
    const DLGITEMTEMPLATE* items;
    int itemCount;
};

// One resource: data points at the DIB bytes (bitmaps, icons; BITMAPINFOHEADER onwards), the first
// MENUITEMTEMPLATE (menus), the DLGTEMPLATE (dialogs) or the text (help).
struct RESOURCEENTRY {
    WORD type;
    LPCSTR name;
    const void* data;
    DWORD size;
};

struct RESOURCETABLE {
    const RESOURCEENTRY* entries;
    int count;
};

// Defined by the program (resources/), or by a test that supplies resources of its own.
extern const RESOURCETABLE programResources;

// ---- The program's entry point
// -------------------------------------------------------------------

// Defined by the game; called once by the host's start-up code. Returns the exit code.
int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);

// Defined by the game; called by the desktop host's start-up code before the display is opened,
// with the command line WinMain will get: CONTINUE_STARTING to go on, else the exit code to end
// with at once (the program has printed its help or its version, or what is wrong with the line).
constexpr int CONTINUE_STARTING = -1;
int CheckCommandLine(LPCSTR lpCmdLine);

// ---- KERNEL
// --------------------------------------------------------------------------------------

// Global memory: movable blocks with lock counts. Contents are not cleared without GMEM_ZEROINIT.
HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
LPVOID GlobalLock(HGLOBAL mem);
BOOL GlobalUnlock(HGLOBAL mem);
HGLOBAL GlobalFree(HGLOBAL mem);
// The memory available to the program now, at most 0xFFFFFFFF bytes; a test or tool may fix the
// answer (inspect.h).
DWORD GetFreeSpace(UINT flags);

// DOS-style files. A bare name is relative to the current directory; no other place is searched.
HFILE OpenFile(LPCSTR fileName, OFSTRUCT* reOpenBuff, UINT style);
UINT _lread(HFILE file, LPVOID buffer, UINT bytes);
UINT _lwrite(HFILE file, const void* buffer, UINT bytes);
LONG _llseek(HFILE file, LONG offset, int origin);
HFILE _lclose(HFILE file);

// Profile files. A bare file name lives in the program's settings folder; writing replaces the file
// atomically.
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName);
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

// Stand-in extension: data files, the program's own files that are no settings (its statistics),
// kept by bare name in the data folder: $XDG_DATA_HOME/morvaine, else $HOME/.local/share/morvaine
// (a Windows host answers %APPDATA%\Morvaine). The longest data file read or written.
constexpr int DATA_FILE_LIMIT = 64 * 1024;
constexpr int DATA_FILE_MISSING = -1;
constexpr int DATA_FILE_UNREADABLE = -2;
// Copies the data folder's path into buffer; answers its length, 0 when there is no such folder to
// be found or it does not fit.
int GetDataFolder(LPSTR buffer, int size);
// Reads the data file `name` whole into buffer (no terminator added): answers its length,
// DATA_FILE_MISSING when there is none, DATA_FILE_UNREADABLE when it cannot be read, is no regular
// file (never waiting on a FIFO or a device) or is longer than `size` or DATA_FILE_LIMIT. A file is
// only ever replaced whole, so a read never sees half of a write.
int ReadDataFile(LPCSTR name, LPSTR buffer, int size);
// What EditDataFile asks of its caller: the new text for the file's present `text` (length 0 for
// no file), written into `out` (room for outSize bytes); answers its length, or -1 to leave the
// file as it is.
typedef int (*DATAFILEEDITPROC)(LPCSTR text, int length, LPSTR out, int outSize, LPVOID data);
// One read-modify-write of the data file `name`: under a lock that every running copy of the
// program takes for its own cycle, reads the file, asks `edit` for the new text and replaces the
// file with it atomically, the same way profile files are replaced; the folder is made (mode 0700)
// when missing. So two copies never tear the file nor lose each other's change. FALSE when it
// failed, the file then untouched; a file that cannot be read or is longer than DATA_FILE_LIMIT is
// never given to `edit` and never replaced.
BOOL EditDataFile(LPCSTR name, DATAFILEEDITPROC edit, LPVOID data);

// Milliseconds since the system started; wraps after 2^32.
DWORD GetCurrentTime(void);
DWORD GetTickCount(void);
// Stand-in extension: seconds since 1970-01-01 00:00 UTC from the calendar clock.
DWORD GetCalendarTime(void);
// Stand-in extension: waits, taking no message, until GetCurrentTime() - tick, as a signed 32-bit
// difference, is no longer negative. Uses no processor while it waits.
void WaitUntilTick(DWORD tick);

// Stand-in extension: has `text` said by a screen reader, where the host has one; nothing
// elsewhere.
void AnnounceText(LPCSTR text);

// Formats like the old wsprintf: %[-][#][0][width][.precision][l]type with c s d i u x X and %%.
int wsprintf(LPSTR out, LPCSTR format, ...);

FARPROC MakeProcInstance(FARPROC proc, HINSTANCE instance);
void FreeProcInstance(FARPROC proc);

// ---- USER: windows and messages
// ------------------------------------------------------------------

BOOL RegisterClass(const WNDCLASS* wndClass);
// The window's rectangle keeps the old metrics: one created W x H with a sizing frame, a caption, a
// menu bar and a vertical scroll bar has a client area of W - 24 by H - 46.
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
BOOL DestroyWindow(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int cmdShow);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
void GetClientRect(HWND hwnd, RECT* rect);
void GetWindowRect(HWND hwnd, RECT* rect);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsWindow(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
void SetWindowText(HWND hwnd, LPCSTR text);
int GetWindowText(HWND hwnd, LPSTR buffer, int maxCount);
HWND SetFocus(HWND hwnd);
HWND GetFocus(void);
int GetSystemMetrics(int index);
DWORD GetSysColor(int index);

// Posted messages first, then the quit flag, then input, then WM_PAINT for a window with a
// non-empty update region; shows every changed framebuffer before it waits on the host. When the
// host has no more input to give, it answers FALSE with a WM_QUIT, as if the program had quit.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last);
// GetMessage's order without waiting and without presenting: FALSE when nothing is there.
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove);
BOOL TranslateMessage(const MSG* msg);
// Whether Shift, Ctrl or Alt (VK_SHIFT, VK_CONTROL, VK_MENU) was held at the key message taken
// last: negative when it was; 0 for it not held and for every other key.
int16_t GetKeyState(int virtKey);
// Calls the window's procedure, then shows every framebuffer that changed meanwhile.
LONG DispatchMessage(const MSG* msg);
// Queues the message; fails only for a window that does not exist (the queue has no size limit).
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Calls the window's procedure at once and answers what it answered; 0 for no window.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
HCURSOR SetCursor(HCURSOR cursor);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);

// ---- USER: painting and scrolling
// ----------------------------------------------------------------

// Adds `rect` (client coordinates; nullptr: the whole client area) to the update region; window 0
// invalidates the whole client area of every top-level window. Nothing is drawn until the paint.
void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
void ValidateRect(HWND hwnd, const RECT* rect);
// Sends WM_PAINT at once to the window and then to each of its children whose update region is not
// empty; a hidden window gets none.
void UpdateWindow(HWND hwnd);
// Takes the update region, which it leaves empty, and answers a DC clipped to it and to the visible
// client area; a pending erase is sent as WM_ERASEBKGND first, and a refused erase is reported in
// fErase. The frame is repainted first when it is owed.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
void EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
// A DC that draws straight into the window's framebuffer, clipped to the visible client area.
HDC GetDC(HWND hwnd);
// Frees a DC of GetDC and shows what it drew at once, unless a paint of the window is due: then it
// is shown with that paint.
int ReleaseDC(HWND hwnd, HDC hdc);
// Moves the framebuffer's pixels of the client area (or `scrollRect`, within `clipRect`) by dx, dy;
// what they uncovered, and a pending update region moved with them, is left to be painted.
void ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scrollRect, const RECT* clipRect);
void SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
int DrawText(HDC hdc, LPCSTR text, int count, RECT* rect, UINT format);

// ---- USER: menus, dialogs, message boxes, help
// ---------------------------------------------------

HMENU GetMenu(HWND hwnd);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);  // the previous state, or -1
// The item's flags (MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_SEPARATOR), by command or
// position; -1 when there is no such item.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// Sets or clears the check mark of an item (MF_CHECKED or MF_UNCHECKED, by command or position);
// the previous state (MF_CHECKED or MF_UNCHECKED), or -1 when there is no such item.
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);
void DrawMenuBar(HWND hwnd);
// A menu made from the program's RT_MENU resource `name`; 0 when there is none.
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
// Gives the window `menu` as its menu bar (0: none); the menu it had is not destroyed.
BOOL SetMenu(HWND hwnd, HMENU menu);
// Frees a menu that no window holds, with its pop-ups.
BOOL DestroyMenu(HMENU menu);

int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogFunc);
int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogFunc,
                   LPARAM initParam);
void EndDialog(HWND dialog, int result);
HWND GetDlgItem(HWND dialog, int id);
void SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int maxCount);
LONG SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);

// A modal box with an OK button only (no icon is drawn); a box asking for other buttons is not made
// and the answer is 0.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
// HELP_INDEX shows the program's help text (RT_HELPTEXT) in a window of the stand-in; HELP_QUIT
// closes it. Other requests are refused: the viewer has no topics.
BOOL WinHelp(HWND hwnd, LPCSTR helpFile, UINT command, DWORD data);

// ---- GDI
// -----------------------------------------------------------------------------------------

HBRUSH CreateSolidBrush(COLORREF color);
HGDIOBJ GetStockObject(int object);
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
int GetObject(HGDIOBJ object, int size, LPVOID buffer);

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
// Inverts every pixel of the rectangle (right and bottom edges excluded).
void InvertRect(HDC hdc, const RECT* rect);
// The dotted focus rectangle: every other pixel of the border just inside the rectangle inverted,
// so the same call again takes it away.
BOOL DrawFocusRect(HDC hdc, const RECT* rect);
int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
// TRUE when some part of `rect` (logical) lies inside the DC's clip region, so drawing it shows.
BOOL RectVisible(HDC hdc, const RECT* rect);

HDC CreateCompatibleDC(HDC hdc);
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);
BOOL DeleteDC(HDC hdc);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop);
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int xSrc, int ySrc,
                int widthSrc, int heightSrc, DWORD rop);
// A bitmap of the program's RT_BITMAP resource `name`, found without regard to case; 0 when there
// is none.
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics);
BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int count);
COLORREF SetTextColor(HDC hdc, COLORREF color);
COLORREF SetBkColor(HDC hdc, COLORREF color);
int SetBkMode(HDC hdc, int mode);
DWORD GetTextExtent(HDC hdc, LPCSTR text, int count);
