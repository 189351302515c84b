// frame.h: what the web host draws round a window, there being no window manager in a page: the
// frame, the caption with its text and the close box, into the desktop's pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win.h"

namespace host::web {

// The desktop's pixels as the canvas takes them: bytes R, G, B, A, read as one little-endian word.
struct Desktop {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

constexpr uint32_t Rgba(uint32_t r, uint32_t g, uint32_t b) {
    return r | g << 8 | b << 16 | 0xFF000000u;
}
// The canvas pixel of a framebuffer pixel (0x00RRGGBB).
constexpr uint32_t FromFrame(uint32_t rgb) {
    return Rgba(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}
constexpr uint32_t DESKTOP_COLOUR = Rgba(0x00, 0x80, 0x80);

// The caption band's height above the framebuffer, as the stand-in leaves it outside.
constexpr int CAPTION_ROWS = 19;
// The frame's width round a window of its own (a sizing frame) and round an owned one (a dialog's).
constexpr int SIZING_FRAME = 4;
constexpr int DIALOG_FRAME = 5;

// A framed window as the drawing needs it: where its framebuffer lies on the desktop, the frame's
// width, its caption text as a coverage mask (CAPTION_ROWS rows of `maskWidth`), and whether its
// caption is the active one.
struct FrameLook {
    RECT framebuffer;
    int inset;
    const uint8_t* titleMask;
    int maskWidth;
    bool active;
};

// The whole window, frame and caption included.
RECT OuterRect(const RECT& framebuffer, int inset);
// The close box at the right end of the caption.
RECT CloseBoxRect(const RECT& framebuffer);

// Fills `r` within `clip` with `colour`.
void Fill(Desktop& desktop, const RECT& r, const RECT& clip, uint32_t colour);
// Draws the frame, the caption and the close box of a window, within `clip`.
void DrawFrame(Desktop& desktop, const FrameLook& look, const RECT& clip);

}  // namespace host::web
