// region_test.cpp: region properties after random operations, against a brute-force pixel set.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/gdi/region.h"

namespace {

// Applies the same random operations to a gdi::Region and to a PixelSet, which decides every pixel
// separately, and has ExpectMatches compare the two. The comparison covers the region's rectangle
// list, area, membership, bounds and type. Random corners must stay inside the area the pixel set
// covers, because the set cuts off what lies beyond it and a region does not. The generators have
// fixed seeds, so a failing sequence comes back on the next run.
constexpr int GRID = 24;
constexpr int MARGIN = 3;  // the pixel set also covers this much around the grid
// 24 + 2 * 3 = 30 pixels a side, covering coordinates -3 to 26.
constexpr int SPAN = GRID + 2 * MARGIN;

size_t Index(int x, int y) {
    return static_cast<size_t>((y + MARGIN) * SPAN + x + MARGIN);
}

struct PixelSet {
    std::vector<char> on = std::vector<char>(SPAN * SPAN, 0);
    void apply(const RECT& r, int op) {  // 0 add, 1 subtract, 2 intersect
        for (int y = -MARGIN; y < GRID + MARGIN; ++y)
            for (int x = -MARGIN; x < GRID + MARGIN; ++x) {
                bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                char& p = on[Index(x, y)];
                if (op == 0) p = p || inside;
                if (op == 1) p = p && !inside;
                if (op == 2) p = p && inside;
            }
    }
    long count() const {
        long n = 0;
        for (char b : on)
            n += b;
        return n;
    }
};

void ExpectMatches(const gdi::Region& region, const PixelSet& set) {
    const auto& rects = region.Rects();
    for (size_t i = 0; i < rects.size(); ++i) {
        ASSERT_FALSE(gdi::RectEmpty(rects[i]));
        for (size_t j = i + 1; j < rects.size(); ++j)
            ASSERT_TRUE(gdi::RectEmpty(gdi::IntersectRects(rects[i], rects[j]))) << "overlap";
    }
    ASSERT_EQ(region.Area(), set.count());
    for (int y = -MARGIN - 1; y <= GRID + MARGIN; ++y)
        for (int x = -MARGIN - 1; x <= GRID + MARGIN; ++x) {
            bool inSpan = x >= -MARGIN && y >= -MARGIN && x < GRID + MARGIN && y < GRID + MARGIN;
            bool want = inSpan && set.on[Index(x, y)];
            ASSERT_EQ(region.Contains(x, y), want) << x << "," << y;
        }
    RECT b = region.Bounds();
    long boxArea = static_cast<long>(b.right - b.left) * (b.bottom - b.top);
    int type =
        set.count() == 0 ? NULLREGION : (boxArea == set.count() ? SIMPLEREGION : COMPLEXREGION);
    ASSERT_EQ(region.Type(), type);
}

TEST(Region, RandomOperationsMatchAPixelSet) {
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> coord(-2, GRID + 2), op(0, 9);
    for (int trial = 0; trial < 200; ++trial) {
        gdi::Region region;
        PixelSet set;
        for (int step = 0; step < 12; ++step) {
            int a = coord(rng), b = coord(rng), c = coord(rng), d = coord(rng);
            RECT r{std::min(a, b), std::min(c, d), std::max(a, b), std::max(c, d)};
            int o = op(rng);
            int kind = o < 5 ? 0 : (o < 9 ? 1 : 2);  // mostly adds and subtractions
            if (kind == 0) region.Add(r);
            if (kind == 1) region.Subtract(r);
            if (kind == 2) region.Intersect(r);
            set.apply(r, kind);
            ExpectMatches(region, set);
        }
    }
}

TEST(Region, RegionOperationsWithRegions) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(0, GRID);
    auto randomRegion = [&](PixelSet& set) {
        gdi::Region r;
        for (int i = 0; i < 5; ++i) {
            int a = coord(rng), b = coord(rng), c = coord(rng), d = coord(rng);
            RECT rect{std::min(a, b), std::min(c, d), std::max(a, b), std::max(c, d)};
            r.Add(rect);
            set.apply(rect, 0);
        }
        return r;
    };
    for (int trial = 0; trial < 100; ++trial) {
        PixelSet sa, sb;
        gdi::Region a = randomRegion(sa), b = randomRegion(sb);
        for (int kind = 0; kind < 3; ++kind) {
            gdi::Region result = a;
            PixelSet want = sa;
            if (kind == 0) result.Add(b);
            if (kind == 1) result.Subtract(b);
            if (kind == 2) result.Intersect(b);
            for (size_t i = 0; i < want.on.size(); ++i) {
                bool x = sa.on[i], y = sb.on[i];
                want.on[i] = kind == 0 ? (x || y) : kind == 1 ? (x && !y) : (x && y);
            }
            ExpectMatches(result, want);
        }
        gdi::Region moved = a;
        moved.Offset(3, -2);
        for (int y = 0; y < GRID; ++y)
            for (int x = 0; x < GRID; ++x)
                ASSERT_EQ(moved.Contains(x + 3, y - 2), a.Contains(x, y));
    }
}

}  // namespace
