// rects.h: the hosts' words for rectangles of pixels (right and bottom edges excluded).
#pragma once

#include <algorithm>

#include "platform/win.h"

namespace host {

// What `a` and `b` both cover; empty (IsEmpty) when they do not meet.
inline RECT Intersection(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

// Whether `r` covers no pixel.
inline bool IsEmpty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

// `r` moved `dx` right and `dy` down.
inline RECT Shifted(const RECT& r, int dx, int dy) {
    return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

}  // namespace host
