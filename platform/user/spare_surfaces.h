// spare_surfaces.h: host surfaces of closed windows of a class that keeps them (pop-up menus), held
// hidden with their framebuffer for the class's next window with the same owner, so that opening
// one does not make a new window of the host each time.
#pragma once

#include <memory>

#include "platform/gdi/surface.h"
#include "platform/host/host.h"

namespace user {

struct WindowClass;

struct SpareSurface {
    host::SurfaceId surface = 0;          // 0 when none was kept
    std::unique_ptr<gdi::Surface> frame;  // the framebuffer the host was last given
};

// Keeps a closed window's surface and framebuffer hidden for the next window of `cls` owned by
// `owner`; destroys the surface instead when the class keeps none or one is kept already.
void KeepSurface(const WindowClass& cls, host::SurfaceId owner, host::SurfaceId surface,
                 std::unique_ptr<gdi::Surface> frame);
// A kept surface for a new window of `cls` owned by `owner`, taken out of the spares.
SpareSurface TakeSpareSurface(const WindowClass& cls, host::SurfaceId owner);
// Destroys the kept surfaces owned by `owner`, which is going.
void DropSpareSurfaces(host::SurfaceId owner);

}  // namespace user
