// targets.h: where input for the program lands, read through the stand-in's inspection: the main
// and the top-most window, the window under a point, controls, menu items, the scroll bar's parts.
#pragma once

#include <optional>
#include <string>

#include "platform/host/host.h"
#include "platform/inspect.h"

namespace drive {

// The program's main window ("MainClass"), and the top-most visible top-level window (a dialog, a
// message box, an open menu's pop-up, the help window or the main window); nothing when none.
std::optional<inspect::WindowInfo> MainWindow();
std::optional<inspect::WindowInfo> TopWindow();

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
// The inverse: a screen point in the main window's client coordinates; false without a main window.
bool ScreenToClient(POINT screen, POINT* client);

host::SurfaceId MainSurface();
// The surface of the top-most visible window, 0 when none.
host::SurfaceId TopSurface();
// True when a window other than the main window is on top and the main window takes no input.
bool ModalOnTop();
// Whose close box ends the program at the end of a run: the window on top when it is modal (a
// disabled main window takes no input), else the main window; 0 when there is neither.
host::SurfaceId CloseBoxSurface();

// The screen point at the centre of the visible control with this id in the top-most window.
bool ControlCentre(int id, POINT* screen, std::string* error);

// A screen point on a part of the main window's vertical scroll bar.
bool ScrollPoint(inspect::ScrollPart part, POINT* screen, std::string* error);
// The screen point at the centre of the thumb as it would stand at `position`.
bool ThumbPointFor(int position, POINT* screen, std::string* error);

// The screen point at the centre of the main window's menu bar item with this text (without '&',
// compared without regard to case), and of an item of the pop-up of the bar item found last.
bool MenuBarItemPoint(const std::string& title, POINT* screen, std::string* error);
bool MenuPopupItemPoint(const std::string& item, POINT* screen, std::string* error);

// The framebuffer size of the main window whose client area is width x height.
void FrameSizeForClient(int width, int height, int* frameWidth, int* frameHeight);

}  // namespace drive
