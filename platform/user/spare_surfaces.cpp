// spare_surfaces.cpp: the kept surfaces of closed pop-up menus.
#include "platform/user/spare_surfaces.h"

#include <vector>

#include "platform/user/window_internal.h"

namespace user {
namespace {

// A closing window's hidden surface and framebuffer wait in one static list, keyed by class
// address and owner surface. KeepSurface admits at most one entry per pair, TakeSpareSurface moves
// it out to the next window, and DropSpareSurfaces destroys what is left when the owner goes.
struct Kept {
    const WindowClass* cls;
    host::SurfaceId owner;
    SpareSurface spare;
};

std::vector<Kept>& Spares() {
    static std::vector<Kept> spares;
    return spares;
}

}  // namespace

void KeepSurface(const WindowClass& cls, host::SurfaceId owner, host::SurfaceId surface,
                 std::unique_ptr<gdi::Surface> frame) {
    bool taken = false;
    for (const Kept& k : Spares())
        taken = taken || (k.cls == &cls && k.owner == owner);
    if (!cls.keepsSurfaces || owner == 0 || taken || !frame) {
        host::DestroySurface(surface);
        return;
    }
    host::ShowSurface(surface, false);
    Spares().push_back(Kept{&cls, owner, SpareSurface{surface, std::move(frame)}});
}

SpareSurface TakeSpareSurface(const WindowClass& cls, host::SurfaceId owner) {
    auto& spares = Spares();
    for (auto it = spares.begin(); it != spares.end(); ++it) {
        if (it->cls != &cls || it->owner != owner) continue;
        // Moved out first, since erasing destroys the entry.
        SpareSurface spare = std::move(it->spare);
        spares.erase(it);
        return spare;
    }
    return SpareSurface{};
}

void DropSpareSurfaces(host::SurfaceId owner) {
    auto& spares = Spares();
    for (auto it = spares.begin(); it != spares.end();) {
        if (it->owner != owner) {
            ++it;
            continue;
        }
        host::DestroySurface(it->spare.surface);
        it = spares.erase(it);
    }
}

}  // namespace user
