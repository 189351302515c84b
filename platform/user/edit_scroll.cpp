// edit_scroll.cpp: character positions and horizontal scrolling of the edit control.
#include "platform/user/edit_scroll.h"

namespace user {

namespace {

// The x of the boundary before character `i`, measured from character `first`.
int BoundaryX(std::string_view text, size_t first, size_t i, const TextWidth& width) {
    if (i >= first) return width(text.substr(first, i - first));
    return -width(text.substr(i, first - i));
}

}  // namespace

size_t NearestBoundary(std::string_view text, size_t first, int x, const TextWidth& width) {
    size_t best = 0;
    int bestDistance = -1;
    for (size_t i = 0; i <= text.size(); ++i) {
        int d = BoundaryX(text, first, i, width) - x;
        if (d < 0) d = -d;
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

size_t FirstVisibleForCaret(std::string_view text, size_t first, size_t caret, int visibleWidth,
                            const TextWidth& width) {
    if (first > text.size()) first = text.size();
    if (caret > text.size()) caret = text.size();
    if (caret < first) {
        // Back until the caret stands a quarter of the width in, or the text starts.
        size_t start = caret;
        while (start > 0 && width(text.substr(start, caret - start)) < visibleWidth / 4)
            --start;
        return start;
    }
    if (width(text.substr(first, caret - first)) <= visibleWidth) return first;
    // The fewest characters dropped that bring the caret to three quarters across.
    size_t start = first;
    while (start < caret && width(text.substr(start, caret - start)) > visibleWidth * 3 / 4)
        ++start;
    return start;
}

}  // namespace user
