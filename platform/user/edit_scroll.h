// edit_scroll.h: where the characters of a single-line edit control fall, and how it scrolls.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace user {

// The width in pixels of a run of characters in the control's font.
using TextWidth = std::function<int(std::string_view)>;

// The character boundary nearest to `x` pixels right of the first visible character `first`
// (negative x lies left of it); from 0 to text.size().
size_t NearestBoundary(std::string_view text, size_t first, int x, const TextWidth& width);

// The first visible character once the caret is in view of a control `visibleWidth` pixels wide.
// A caret past the right edge brings the view round so that it stands three quarters across; a
// caret left of the view scrolls it back until the caret stands a quarter across (or the text
// starts at the left edge). A caret in view leaves `first` as it is.
size_t FirstVisibleForCaret(std::string_view text, size_t first, size_t caret, int visibleWidth,
                            const TextWidth& width);

}  // namespace user
