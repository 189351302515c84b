// overlays.cpp: menus' pop-ups drawn into their owner's window rather than shown in windows of
// their own.
#include <algorithm>

#include "platform/host/sdl/windows.h"

namespace host::sdl {

void HostWindow::DrawInto(HostWindow& owner, SDL_Point at) {
    if (drawnInto_ != nullptr) StopDrawingIntoOwner();
    drawnInto_ = &owner;
    at_ = at;
    unshown_ = true;
    owner.drawnHere_.push_back(this);
}

void HostWindow::SendUnshownIntoOwner() {
    if (drawnInto_ == nullptr || !unshown_) return;
    unshown_ = false;
    drawnInto_->Show(RECT{at_.x, at_.y, at_.x + width_, at_.y + height_});
}

void HostWindow::StopDrawingIntoOwner() {
    HostWindow* owner = drawnInto_;
    if (owner == nullptr) return;
    drawnInto_ = nullptr;
    std::erase(owner->drawnHere_, this);
    // What was never put covers nothing of the owner on the screen.
    if (unshown_) {
        unshown_ = false;
        return;
    }
    owner->Show(RECT{at_.x, at_.y, at_.x + width_, at_.y + height_});
}

std::vector<Layer> HostWindow::LayersShownIn(const RECT& area) const {
    std::vector<Layer> layers;
    // What a pop-up covers wholly is put once, as the pop-up's.
    size_t first = 0;
    bool ownerShows = true;
    for (size_t i = drawnHere_.size(); i-- > 0;) {
        const HostWindow& popup = *drawnHere_[i];
        if (popup.frame_ == nullptr) continue;
        int right = popup.at_.x + std::min(popup.width_, popup.frame_->width);
        int bottom = popup.at_.y + std::min(popup.height_, popup.frame_->height);
        if (area.left >= popup.at_.x && area.top >= popup.at_.y && area.right <= right &&
            area.bottom <= bottom) {
            ownerShows = false;
            first = i;
            break;
        }
    }
    if (ownerShows) layers.push_back(Layer{frame_, SDL_Point{0, 0}});
    for (size_t i = first; i < drawnHere_.size(); ++i) {
        const HostWindow& popup = *drawnHere_[i];
        if (popup.frame_ != nullptr) layers.push_back(Layer{popup.frame_, popup.at_});
    }
    return layers;
}

SurfaceId HostWindow::SurfaceAt(int x, int y, int* localX, int* localY) const {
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

SurfaceId HostWindow::KeyboardSurface() const {
    return drawnHere_.empty() ? id_ : drawnHere_.back()->id_;
}

}  // namespace host::sdl
