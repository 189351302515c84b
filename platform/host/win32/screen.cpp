// screen.cpp: the program's screen on the desktop: the work area of the monitor its main window is
// on (the primary monitor before there is one), and the whole-number scale chosen from that
// monitor's density (or MORVAINE_SCALE), both followed when the main window moves to another
// monitor.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/host/win32/native.h"

namespace host::win32 {

namespace {

constexpr int MAX_SCALE = 4;
constexpr int STANDARD_DPI = 96;
// The program's largest window as it opens (the main window at its largest card size) with room
// for the frame: a scale is used only when that still fits the work area.
constexpr int LARGE_WINDOW_WIDTH = 782 + 16;
constexpr int LARGE_WINDOW_HEIGHT = 429 + 48;

int scale = 1;
bool forced = false;
HMONITOR screenMonitor = nullptr;  // nullptr: the primary monitor

// MORVAINE_SCALE: 1..MAX_SCALE, 0 when unset or empty, -1 for anything else.
int ScaleSetting() {
    const char* setting = std::getenv("MORVAINE_SCALE");
    if (setting == nullptr || *setting == '\0') return 0;
    if (setting[1] == '\0' && setting[0] >= '1' && setting[0] < '1' + MAX_SCALE)
        return setting[0] - '0';
    return -1;
}

int ScaleFor(UINT dpi) {
    RECT area = WorkArea();
    int chosen = std::clamp(static_cast<int>(dpi) / STANDARD_DPI, 1, MAX_SCALE);
    while (chosen > 1 && (LARGE_WINDOW_WIDTH * chosen > area.right - area.left ||
                          LARGE_WINDOW_HEIGHT * chosen > area.bottom - area.top))
        --chosen;
    return chosen;
}

UINT PrimaryMonitorDpi() {
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : STANDARD_DPI;
}

}  // namespace

int ScaleFactor() {
    return scale;
}

void ChooseScale() {
    screenMonitor = nullptr;
    int setting = ScaleSetting();
    if (setting < 0)
        std::fprintf(stderr,
                     "morvaine: MORVAINE_SCALE=%s is not 1 to %d; choosing from the display\n",
                     std::getenv("MORVAINE_SCALE"), MAX_SCALE);
    forced = setting > 0;
    scale = forced ? setting : ScaleFor(PrimaryMonitorDpi());
}

bool FollowMonitor(HWND mainWindow) {
    HMONITOR monitor = MonitorFromWindow(mainWindow, MONITOR_DEFAULTTONEAREST);
    const HMONITOR before = screenMonitor;
    const int scaleBefore = scale;
    screenMonitor = monitor;
    if (!forced) scale = ScaleFor(GetDpiForWindow(mainWindow));
    return screenMonitor != before || scale != scaleBefore;
}

RECT WorkArea() {
    RECT area{0, 0, 1024, 768};
    HMONITOR monitor = screenMonitor != nullptr
                           ? screenMonitor
                           : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (monitor != nullptr && GetMonitorInfoW(monitor, &info)) area = info.rcWork;
    return area;
}

POINT ScreenPointOf(int x, int y) {
    RECT area = WorkArea();
    return POINT{area.left + x * scale, area.top + y * scale};
}

POINT ProgramPointOf(POINT screen) {
    RECT area = WorkArea();
    auto down = [](LONG v) { return v >= 0 ? v / scale : -((-v + scale - 1) / scale); };
    return POINT{down(screen.x - area.left), down(screen.y - area.top)};
}

void WorkAreaSize(int* width, int* height) {
    RECT area = WorkArea();
    *width = (area.right - area.left) / scale;
    *height = (area.bottom - area.top) / scale;
}

}  // namespace host::win32
