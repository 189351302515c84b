// stretch.h: which source pixels StretchBlt gathers into each destination pixel along one axis.
#pragma once

#include <vector>

namespace gdi {

// The source pixels [first, last] that make one destination pixel.
struct SourceSpan {
    int first, last;
};

// Columns and rows complete a destination pixel on slightly different error terms.
enum class StretchAxis { Columns, Rows };

// For a source of srcLength pixels drawn into dstLength pixels (both > 0), the span of each
// destination pixel, in order. Shrinking gathers several source pixels into one; enlarging repeats
// one source pixel; equal lengths map one to one.
std::vector<SourceSpan> StretchSpans(int srcLength, int dstLength, StretchAxis axis);

}  // namespace gdi
