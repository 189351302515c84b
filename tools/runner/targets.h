// targets.h: where the runner's commands land: windows under a point, controls, menu items, the
// scroll bar's parts, and the main window's client area.
#pragma once

#include <string>

#include "platform/host/host.h"
#include "platform/win.h"

namespace runner {

// A point on a surface: the framebuffer of the window on top there; surface 0 when the point is
// outside every window of the program.
struct Target {
    host::SurfaceId surface = 0;
    int x = 0, y = 0;
};
Target WindowAtScreenPoint(POINT screen);

// A point of the main window's client area on the screen; before the main window exists, client
// coordinates are screen coordinates.
POINT ClientToScreen(int x, int y);

host::SurfaceId MainSurface();
// The surface of the top-most visible window, 0 when none.
host::SurfaceId TopSurface();
// True when a window other than the main window is on top and the main window takes no input.
bool ModalOnTop();

// The screen point at the centre of the control with this id in the top-most window.
bool ControlCentre(int id, POINT* screen, std::string* error);

enum class ScrollPart { UpArrow, DownArrow, ShaftAbove, ShaftBelow, Thumb };
// A screen point on a part of the main window's vertical scroll bar.
bool ScrollPoint(ScrollPart part, POINT* screen, std::string* error);
// The screen point at the centre of the thumb as it would stand at `position`.
bool ThumbPointFor(int position, POINT* screen, std::string* error);

// The screen point at the centre of the main window's menu bar item with this text (without '&',
// compared without regard to case), and of an item of the open pop-up menu.
bool MenuBarItemPoint(const std::string& title, POINT* screen, std::string* error);
bool MenuPopupItemPoint(const std::string& item, POINT* screen, std::string* error);
bool MenuOpen();

// The framebuffer size of the main window whose client area is width x height.
void FrameSizeForClient(int width, int height, int* frameWidth, int* frameHeight);

// Writes the main window's client area, as it is on the screen, to a PNG file.
bool ShootMainClient(const std::string& path, std::string* error);

}  // namespace runner
