// overlays.cpp: menus' pop-ups drawn into their owner's window rather than shown in windows of
// their own.
#include <algorithm>

#include "platform/host/sdl/windows.h"

namespace host::sdl {

void HostWindow::drawInto(HostWindow& owner, SDL_Point at) {
    if (drawnInto_ != nullptr) stopDrawingIntoOwner();
    drawnInto_ = &owner;
    at_ = at;
    owner.drawnHere_.push_back(this);
    owner.show(RECT{at.x, at.y, at.x + width_, at.y + height_});
}

void HostWindow::stopDrawingIntoOwner() {
    HostWindow* owner = drawnInto_;
    if (owner == nullptr) return;
    drawnInto_ = nullptr;
    std::erase(owner->drawnHere_, this);
    owner->show(RECT{at_.x, at_.y, at_.x + width_, at_.y + height_});
}

SurfaceId HostWindow::surfaceAt(int x, int y, int* localX, int* localY) const {
    for (auto it = drawnHere_.rbegin(); it != drawnHere_.rend(); ++it) {
        const HostWindow& popup = **it;
        int px = x - popup.at_.x, py = y - popup.at_.y;
        if (px >= 0 && py >= 0 && px < popup.width_ && py < popup.height_) {
            *localX = px;
            *localY = py;
            return popup.id_;
        }
    }
    *localX = x;
    *localY = y;
    return id_;
}

SurfaceId HostWindow::keyboardSurface() const {
    return drawnHere_.empty() ? id_ : drawnHere_.back()->id_;
}

}  // namespace host::sdl
