// drawtext.cpp: DrawText, USER's formatted text: alignment, line ends, word breaking, tabs and the
// '&' prefix, drawn through the bitmap fonts.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/font.h"
#include "platform/gdi/gdi_internal.h"
#include "platform/gdi/raster.h"

namespace gdi {

namespace {

constexpr int TAB_STOP_CHARS = 8;  // a tab stop every eight average character widths

// The text as it is shown: prefixes resolved, and the one character to underline.
struct ShownText {
    std::string chars;
    int underlined = -1;  // index into chars, -1 for none
};

// '&' marks the next character for underlining and is not shown; "&&" shows one '&'. With several
// marks only the last marked character is underlined; that is intended. A lone '&' at the end is
// not shown.
ShownText ResolvePrefixes(const char* text, int count, bool prefixes) {
    ShownText out;
    if (!prefixes) {
        out.chars.assign(text, static_cast<size_t>(count));
        return out;
    }
    for (int i = 0; i < count; ++i) {
        if (text[i] != '&') {
            out.chars += text[i];
        } else if (i + 1 < count) {
            if (text[i + 1] != '&') out.underlined = static_cast<int>(out.chars.size());
            out.chars += text[++i];
        }
    }
    return out;
}

struct Line {
    int start, end;  // [start, end) of ShownText::chars
};

class Layout {
  public:
    Layout(const FontFace& face, const ShownText& shown, UINT format, int width, int aveWidth)
        : face_(face),
          shown_(shown),
          format_(format),
          width_(width),
          tabWidth_(TAB_STOP_CHARS * aveWidth),
          halfAve_(aveWidth / 2) {
        SplitLines();
    }
    const std::vector<Line>& lines() const { return lines_; }

    // Whether character i is a tab that moves the pen to a stop rather than showing a glyph.
    bool IsExpandedTab(int i) const {
        return shown_.chars[static_cast<size_t>(i)] == '\t' && (format_ & DT_EXPANDTABS) &&
               tabWidth_ > 0;
    }
    // How far the pen moves for character i drawn at pen position x (from the line's start).
    int Advance(int i, int x) const {
        char c = shown_.chars[static_cast<size_t>(i)];
        if (IsExpandedTab(i)) {
            // The next stop more than half an average width ahead.
            int stop = (x + halfAve_) / tabWidth_ * tabWidth_ + tabWidth_;
            return stop - x;
        }
        return GlyphOf(face_, static_cast<unsigned char>(c)).advance;
    }
    int Width(const Line& line) const {
        int x = 0;
        for (int i = line.start; i < line.end; ++i)
            x += Advance(i, x);
        return x;
    }

  private:
    bool IsLineEnd(char c) const { return !(format_ & DT_SINGLELINE) && (c == '\r' || c == '\n'); }

    // Hard lines end at CR, LF, CR LF or LF CR; with word breaking each is broken further.
    void SplitLines() {
        const std::string& s = shown_.chars;
        const int n = static_cast<int>(s.size());
        int start = 0;
        bool afterLineEnd = false;
        for (;;) {
            int end = start;
            while (end < n && !IsLineEnd(s[static_cast<size_t>(end)]))
                ++end;
            // With word breaking, one space that opens a line after a line end is dropped.
            int from = start;
            if (afterLineEnd && (format_ & DT_WORDBREAK) && from < end &&
                s[static_cast<size_t>(from)] == ' ')
                ++from;
            if (format_ & DT_WORDBREAK && !(format_ & DT_SINGLELINE))
                BreakWords(from, end);
            else
                lines_.push_back({from, end});
            if (end >= n) break;
            char c = s[static_cast<size_t>(end)];
            char next = end + 1 < n ? s[static_cast<size_t>(end + 1)] : '\0';
            start = end + ((next == '\r' || next == '\n') && next != c ? 2 : 1);
            afterLineEnd = true;
        }
    }

    // Breaks [from, end) between words so that each line fits the width: the space at a break is
    // dropped, and a word wider than the width is not split but overflows its line.
    void BreakWords(int from, int end) {
        const std::string& s = shown_.chars;
        int pos = from;
        for (;;) {
            int x = 0, lastSpace = -1, i = pos;
            int breakEnd = -1, nextPos = -1;
            for (; i < end; ++i) {
                char c = s[static_cast<size_t>(i)];
                int w = Advance(i, x);
                if (x + w > width_ && i > pos) {
                    if (c == ' ') {
                        breakEnd = i;
                        nextPos = i + 1;
                    } else if (lastSpace > pos) {
                        breakEnd = lastSpace;
                        nextPos = lastSpace + 1;
                    } else {
                        int wordEnd = i;
                        while (wordEnd < end && s[static_cast<size_t>(wordEnd)] != ' ')
                            ++wordEnd;
                        breakEnd = wordEnd;
                        nextPos = wordEnd < end ? wordEnd + 1 : end;
                    }
                    break;
                }
                if (c == ' ') lastSpace = i;
                x += w;
            }
            if (breakEnd < 0) {
                lines_.push_back({pos, end});
                return;
            }
            lines_.push_back({pos, breakEnd});
            pos = nextPos;
            if (pos >= end) return;
        }
    }

    const FontFace& face_;
    const ShownText& shown_;
    UINT format_;
    int width_;
    int tabWidth_, halfAve_;
    std::vector<Line> lines_;
};

int FloorHalf(int v) {
    return v >= 0 ? v / 2 : -((-v + 1) / 2);
}

// Draws one laid-out line with its pen starting at device (x, y): runs of characters through
// DrawLine, expanded tabs as background in OPAQUE mode, then the underline of the marked character.
void DrawLaidOutLine(DcObject& dc, const Region& clip, const Layout& layout, const ShownText& shown,
                     const Line& line, int x, int y) {
    const FontFace& face = FaceOf(dc);
    int pen = 0, runStart = line.start, runPen = 0;
    int underlineX = 0, underlineWidth = 0;
    for (int i = line.start; i <= line.end; ++i) {
        bool tab = i < line.end && layout.IsExpandedTab(i);
        if (i == line.end || tab) {
            if (i > runStart)
                DrawLine(dc, clip, x + runPen, y, shown.chars.data() + runStart, i - runStart);
            if (i == line.end) break;
        }
        int w = layout.Advance(i, pen);
        if (tab) {
            if (dc.bkMode == OPAQUE)
                FillClipped(dc, clip, RECT{x + pen, y, x + pen + w, y + face.height},
                            DevicePixel(dc, dc.bkColor));
            runStart = i + 1;
            runPen = pen + w;
        }
        if (i == shown.underlined) {
            underlineX = x + pen;
            underlineWidth = w;
        }
        pen += w;
    }
    if (underlineWidth > 0)
        FillClipped(
            dc, clip,
            RECT{underlineX, y + face.ascent, underlineX + underlineWidth, y + face.ascent + 1},
            DevicePixel(dc, dc.textColor));
}

}  // namespace

}  // namespace gdi

using namespace gdi;

int DrawText(HDC hdc, LPCSTR text, int count, RECT* rect, UINT format) {
    DcObject* dc = FindDC(hdc);
    if (dc == nullptr || text == nullptr || rect == nullptr) return 0;
    if (count < 0) count = static_cast<int>(std::strlen(text));
    const FontFace& face = FaceOf(*dc);
    const ShownText shown = ResolvePrefixes(text, count, !(format & DT_NOPREFIX));
    const Layout layout(face, shown, format, rect->right - rect->left, DialogBaseUnits(dc->font).x);
    const std::vector<Line>& lines = layout.lines();
    const int lineHeight = face.height;

    // Lines start at the top; a single line may instead be centred or put at the bottom.
    int top = rect->top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            top = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            top = rect->bottom - lineHeight;
    }
    const int height = top + static_cast<int>(lines.size()) * lineHeight - rect->top;

    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& line : lines)
            widest = std::max(widest, layout.Width(line));
        const int textHeight = static_cast<int>(lines.size()) * lineHeight;
        rect->right = rect->left + widest;
        rect->bottom = rect->top + textHeight;
        return textHeight;
    }

    Region clip = EffectiveClip(*dc);
    if (!(format & DT_NOCLIP)) clip.Intersect(ToDevice(*dc, *rect));
    if (clip.Empty()) return height;
    const RECT device = ToDevice(*dc, *rect);
    int y = device.top + (top - rect->top);
    for (const Line& line : lines) {
        int lineWidth = layout.Width(line);
        int x = device.left;
        if (format & DT_CENTER)
            x = device.left + FloorHalf(device.right - device.left - lineWidth);
        else if (format & DT_RIGHT)
            x = device.right - lineWidth;
        DrawLaidOutLine(*dc, clip, layout, shown, line, x, y);
        y += lineHeight;
    }
    return height;
}
