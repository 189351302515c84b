// region.h: a clipping or update region as a set of rectangles.
//
// Representation: a list of pairwise disjoint, non-empty rectangles, each [left, right) x
// [top, bottom). The list has no particular order and is not kept minimal. Every operation that
// removes area is built on one primitive, subtracting a rectangle from a rectangle, which leaves up
// to four disjoint pieces; union adds only what is not covered yet, so the invariant holds after
// every operation.
#pragma once

#include <vector>

#include "platform/win.h"

namespace gdi {

class Region {
  public:
    Region() = default;
    explicit Region(const RECT& r);

    bool Empty() const { return rects_.empty(); }
    const std::vector<RECT>& Rects() const { return rects_; }
    RECT Bounds() const;  // {0,0,0,0} when empty
    long Area() const;
    bool Contains(int x, int y) const;
    // The region type the old interface reports: NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Type() const;

    void Clear() { rects_.clear(); }
    void Add(const RECT& r);
    void Add(const Region& other);
    void Subtract(const RECT& r);
    void Subtract(const Region& other);
    void Intersect(const RECT& r);
    void Intersect(const Region& other);
    void Offset(int dx, int dy);

  private:
    std::vector<RECT> rects_;
};

bool RectEmpty(const RECT& r);
// True when some pixel of `r` lies in `region`: the cheap test before any drawing work.
bool Touches(const Region& region, const RECT& r);
RECT IntersectRects(const RECT& a, const RECT& b);  // empty result is {0,0,0,0}

}  // namespace gdi
