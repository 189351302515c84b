// region.cpp: rectangle sets built on one subtraction primitive.
#include "platform/gdi/region.h"

#include <algorithm>

namespace gdi {

bool RectEmpty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

RECT IntersectRects(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (RectEmpty(r)) return RECT{0, 0, 0, 0};
    return r;
}

namespace {

// The primitive: the parts of `a` outside `b`, as up to four disjoint rectangles appended to out.
void SubtractRect(const RECT& a, const RECT& b, std::vector<RECT>& out) {
    RECT cut = IntersectRects(a, b);
    if (RectEmpty(cut)) {
        out.push_back(a);
        return;
    }
    // The bands above and below the cut take the full width of a, and the side pieces only the
    // height of the cut, so no corner is given out twice. Taking {3,3,6,6} from {0,0,10,10} leaves
    // areas 30, 40, 9 and 12: 91, which is 100 less the 9 cut away.
    if (a.top < cut.top) out.push_back(RECT{a.left, a.top, a.right, cut.top});
    if (cut.bottom < a.bottom) out.push_back(RECT{a.left, cut.bottom, a.right, a.bottom});
    if (a.left < cut.left) out.push_back(RECT{a.left, cut.top, cut.left, cut.bottom});
    if (cut.right < a.right) out.push_back(RECT{cut.right, cut.top, a.right, cut.bottom});
}

}  // namespace

Region::Region(const RECT& r) {
    if (!RectEmpty(r)) rects_.push_back(r);
}

RECT Region::Bounds() const {
    if (rects_.empty()) return RECT{0, 0, 0, 0};
    RECT b = rects_.front();
    for (const RECT& r : rects_) {
        b.left = std::min(b.left, r.left);
        b.top = std::min(b.top, r.top);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    }
    return b;
}

long Region::Area() const {
    long total = 0;
    for (const RECT& r : rects_)
        total += static_cast<long>(r.right - r.left) * (r.bottom - r.top);
    return total;
}

bool Region::Contains(int x, int y) const {
    for (const RECT& r : rects_)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    return false;
}

int Region::Type() const {
    if (rects_.empty()) return NULLREGION;
    RECT b = Bounds();
    long boxArea = static_cast<long>(b.right - b.left) * (b.bottom - b.top);
    return Area() == boxArea ? SIMPLEREGION : COMPLEXREGION;
}

void Region::Add(const RECT& r) {
    if (RectEmpty(r)) return;
    // Only the parts of r not yet covered are added, which keeps the rectangles disjoint.
    std::vector<RECT> pieces{r};
    for (const RECT& have : rects_) {
        std::vector<RECT> next;
        for (const RECT& p : pieces)
            SubtractRect(p, have, next);
        pieces.swap(next);
        if (pieces.empty()) return;
    }
    rects_.insert(rects_.end(), pieces.begin(), pieces.end());
}

void Region::Add(const Region& other) {
    for (const RECT& r : other.rects_)
        Add(r);
}

void Region::Subtract(const RECT& r) {
    if (RectEmpty(r)) return;
    std::vector<RECT> next;
    for (const RECT& have : rects_)
        SubtractRect(have, r, next);
    rects_.swap(next);
}

void Region::Subtract(const Region& other) {
    for (const RECT& r : other.rects_)
        Subtract(r);
}

void Region::Intersect(const RECT& r) {
    std::vector<RECT> next;
    for (const RECT& have : rects_) {
        RECT cut = IntersectRects(have, r);
        if (!RectEmpty(cut)) next.push_back(cut);
    }
    rects_.swap(next);
}

void Region::Intersect(const Region& other) {
    // Pieces of each rectangle cut by each rectangle of the other region stay disjoint, because
    // both inputs are disjoint.
    std::vector<RECT> next;
    for (const RECT& a : rects_)
        for (const RECT& b : other.rects_) {
            RECT cut = IntersectRects(a, b);
            if (!RectEmpty(cut)) next.push_back(cut);
        }
    rects_.swap(next);
}

void Region::Offset(int dx, int dy) {
    for (RECT& r : rects_) {
        r.left += dx;
        r.right += dx;
        r.top += dy;
        r.bottom += dy;
    }
}

bool Touches(const Region& region, const RECT& r) {
    if (RectEmpty(r)) return false;
    for (const RECT& c : region.Rects())
        if (c.left < r.right && r.left < c.right && c.top < r.bottom && r.top < c.bottom)
            return true;
    return false;
}

}  // namespace gdi
