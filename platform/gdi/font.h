// font.h: the fonts of device contexts and the measuring and drawing of one line of text.
#pragma once

#include <cstdint>

#include "platform/gdi/dc.h"
#include "platform/gdi/font_face.h"

namespace gdi {

// The face of the font selected into a DC (the system font when none is).
const FontFace& FaceOf(const DcObject& dc);

// The glyph of a Windows-1252 character; codes below the space show the font's default character.
const Glyph& GlyphOf(const FontFace& face, unsigned char c);

// The advance of `count` characters.
int TextWidth(const FontFace& face, const char* text, int count);

// Draws `count` characters with the top-left of the first cell at device (x, y), within `clip`:
// in OPAQUE mode each cell is first filled with the background colour. Answers the width drawn.
int DrawLine(DcObject& dc, const Region& clip, int x, int y, const char* text, int count);

}  // namespace gdi
