// stretch.cpp: the display driver's error-term walk that decides StretchBlt's sampling.
#include "platform/gdi/stretch.h"

namespace gdi {

std::vector<SourceSpan> StretchSpans(int srcLength, int dstLength, StretchAxis axis) {
    std::vector<SourceSpan> spans;
    if (srcLength <= 0 || dstLength <= 0) return spans;
    spans.reserve(dstLength);
    if (srcLength == dstLength) {
        for (int i = 0; i < dstLength; ++i)
            spans.push_back({i, i});
        return spans;
    }
    // L is the longer length, S the shorter. The term starts at L - S/2 and loses S per step; a
    // step completes when it drops below zero (columns) or to zero (rows), and then regains L.
    const bool shrinking = srcLength > dstLength;
    const int longer = shrinking ? srcLength : dstLength;
    const int shorter = shrinking ? dstLength : srcLength;
    auto completes = [axis](int term) {
        return axis == StretchAxis::Columns ? term < 0 : term <= 0;
    };
    int term = longer - shorter / 2;
    if (shrinking) {
        // Walk the source; each completion closes one destination pixel.
        int first = 0;
        for (int s = 0; s < srcLength && static_cast<int>(spans.size()) < dstLength; ++s) {
            term -= shorter;
            if (completes(term)) {
                spans.push_back({first, s});
                first = s + 1;
                term += longer;
            }
        }
        // With one destination column the term never drops below zero: that pixel takes the
        // whole source.
        if (first > srcLength - 1) first = srcLength - 1;
        while (static_cast<int>(spans.size()) < dstLength)
            spans.push_back({first, srcLength - 1});
    } else {
        // Walk the destination; each completion moves on to the next source pixel.
        int source = 0;
        for (int d = 0; d < dstLength; ++d) {
            spans.push_back({source, source});
            term -= shorter;
            if (completes(term)) {
                if (source < srcLength - 1) ++source;
                term += longer;
            }
        }
    }
    return spans;
}

}  // namespace gdi
