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

    bool empty() const { return rects_.empty(); }
    const std::vector<RECT>& rects() const { return rects_; }
    RECT bounds() const;  // {0,0,0,0} when empty
    long area() const;
    bool contains(int x, int y) const;
    // The region type the old interface reports: NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int type() const;

    void clear() { rects_.clear(); }
    void add(const RECT& r);
    void add(const Region& other);
    void subtract(const RECT& r);
    void subtract(const Region& other);
    void intersect(const RECT& r);
    void intersect(const Region& other);
    void offset(int dx, int dy);

  private:
    std::vector<RECT> rects_;
};

bool RectEmpty(const RECT& r);
// True when some pixel of `r` lies in `region`: the cheap test before any drawing work.
bool Touches(const Region& region, const RECT& r);
RECT IntersectRects(const RECT& a, const RECT& b);  // empty result is {0,0,0,0}

}  // namespace gdi
