// framebuffer.h: a top-level window's framebuffer given a new size in its own memory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gdi/surface.h"

namespace user {

// Makes `frame` `width` x `height`, keeping the pixels that lie in both the old and the new size
// and giving the rest `fill`. The pixels stay where they are in memory, moved within it, so the
// old and the new pixels never take memory at once; `room` pixels are set aside when there is not
// room enough already (untouched memory, which costs nothing until a larger size uses it).
void ResizeFramebuffer(gdi::Surface& frame, int width, int height, uint32_t fill, size_t room);

}  // namespace user
