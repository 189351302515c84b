// metrics.cpp: GetSystemMetrics with the measured VGA values, and GetSysColor's Windows 3.1
// default colour scheme.
#include "platform/host/host.h"
#include "platform/win.h"

namespace {

struct Metric {
    int index;
    int value;
};

// The measured 640 x 480 VGA values; the screen sizes come from the host.
constexpr Metric VGA_METRICS[] = {
    {SM_CXVSCROLL, 17},
    {SM_CYHSCROLL, 17},
    {SM_CYCAPTION, 20},
    {SM_CXBORDER, 1},
    {SM_CYBORDER, 1},
    {SM_CXDLGFRAME, 4},
    {SM_CYDLGFRAME, 4},
    {SM_CYVTHUMB, 17},
    {10, 17},
    {SM_CXICON, 32},
    {SM_CYICON, 32},
    {13, 32},
    {14, 32},
    {SM_CYMENU, 18},
    {18, 0},
    {19, 1},
    {SM_CYVSCROLL, 17},
    {21, 17},
    {22, 0},
    {23, 0},
    {28, 102},
    {29, 26},
    {30, 18},
    {31, 18},
    {SM_CXFRAME, 4},
    {SM_CYFRAME, 4},
    {34, 102},
    {35, 26},
    {SM_CXDOUBLECLK, 4},
    {SM_CYDOUBLECLK, 4},
};

// The Windows 3.1 "Windows Default" scheme on a 16-colour display, as COLORREFs, by index.
constexpr COLORREF DEFAULT_COLORS[] = {
    RGB(0xC0, 0xC0, 0xC0),  // COLOR_SCROLLBAR
    RGB(0xC0, 0xC0, 0xC0),  // COLOR_BACKGROUND
    RGB(0x00, 0x00, 0x80),  // COLOR_ACTIVECAPTION
    RGB(0xFF, 0xFF, 0xFF),  // COLOR_INACTIVECAPTION
    RGB(0xFF, 0xFF, 0xFF),  // COLOR_MENU
    RGB(0xFF, 0xFF, 0xFF),  // COLOR_WINDOW
    RGB(0x00, 0x00, 0x00),  // COLOR_WINDOWFRAME
    RGB(0x00, 0x00, 0x00),  // COLOR_MENUTEXT
    RGB(0x00, 0x00, 0x00),  // COLOR_WINDOWTEXT
    RGB(0xFF, 0xFF, 0xFF),  // COLOR_CAPTIONTEXT
    RGB(0xC0, 0xC0, 0xC0),  // COLOR_ACTIVEBORDER
    RGB(0xC0, 0xC0, 0xC0),  // COLOR_INACTIVEBORDER
    RGB(0xFF, 0xFF, 0xFF),  // COLOR_APPWORKSPACE
    RGB(0x00, 0x00, 0x80),  // COLOR_HIGHLIGHT
    RGB(0xFF, 0xFF, 0xFF),  // COLOR_HIGHLIGHTTEXT
    RGB(0xC0, 0xC0, 0xC0),  // COLOR_BTNFACE
    RGB(0x80, 0x80, 0x80),  // COLOR_BTNSHADOW
    RGB(0x80, 0x80, 0x80),  // COLOR_GRAYTEXT
    RGB(0x00, 0x00, 0x00),  // COLOR_BTNTEXT
    RGB(0x00, 0x00, 0x00),  // COLOR_INACTIVECAPTIONTEXT
    RGB(0xFF, 0xFF, 0xFF),  // COLOR_BTNHIGHLIGHT
};

}  // namespace

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN: return host::UsableScreen().width;
    case SM_CYSCREEN: return host::UsableScreen().height;
    case SM_CYFULLSCREEN:
        // The full-screen client area is the screen less one caption.
        return host::UsableScreen().height - GetSystemMetrics(SM_CYCAPTION);
    default: break;
    }
    for (const Metric& m : VGA_METRICS)
        if (m.index == index) return m.value;
    return 0;
}

DWORD GetSysColor(int index) {
    constexpr int count = sizeof DEFAULT_COLORS / sizeof DEFAULT_COLORS[0];
    return index >= 0 && index < count ? DEFAULT_COLORS[index] : 0;
}
