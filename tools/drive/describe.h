// describe.h: input events in words, for the logs of the tools that drive the program.
#pragma once

#include <string>

#include "platform/host/host.h"

namespace drive {

// "move", "press", "key down", "close box of" ...; "nothing" for an event of no kind.
const char* KindName(host::EventKind kind);
// "ctrl+shift+Tab", "alt+G", "vk 200".
std::string KeyName(int vk, unsigned modifiers);
// A screen point in the main window's client coordinates, "(x,y)"; "screen (x,y)" without one.
std::string DescribePoint(POINT screen);

}  // namespace drive
