// icon_png.h: the program's icon as a PNG picture, enlarged, for the desktop's icon theme.
#pragma once

#include <string>

#include "platform/inspect.h"
#include "platform/win.h"

namespace packaging {

// The resource the desktop icon is made from, and its side in pixels.
constexpr const char* ICON_NAME = "MORVAINE";
constexpr int ICON_SIDE = 32;

// Reads the icon resource named `name` from `entries` into `out`; false, with the reason in
// `error`, when it is missing or not a 32 x 32 picture.
bool ReadIcon(const RESOURCEENTRY* entries, int count, const char* name, gdi::Surface* out,
              std::string* error);

// Each pixel of `picture` as a `factor` x `factor` block.
gdi::Surface Enlarge(const gdi::Surface& picture, int factor);

// Writes `picture` to `path` as an 8-bit RGB PNG; false, with the reason in `error` and no file
// left behind, when it cannot.
bool WritePng(const gdi::Surface& picture, const std::string& path, std::string* error);

}  // namespace packaging
