// font.cpp: the two stock fonts, their metrics and USER's dialog base units.
#include "platform/gdi/font.h"

#include "platform/gdi/gdi_internal.h"

namespace gdi {

namespace {

HFONT StockFont(const FontFace* face) {
    return AddStockObject(std::make_unique<FontObject>(face));
}

}  // namespace

HFONT SystemFont() {
    static HFONT font = StockFont(&SYSTEM_FONT_FACE);
    return font;
}

HFONT DialogFont() {
    static HFONT font = StockFont(&DIALOG_FONT_FACE);
    return font;
}

const FontFace& FaceOf(const DcObject& dc) {
    const auto* font = Find<FontObject>(dc.font);
    return font != nullptr ? *font->face : SYSTEM_FONT_FACE;
}

const Glyph& GlyphOf(const FontFace& face, unsigned char c) {
    // The table starts at the space, so 'A' (0x41) is entry 33 and a newline would index before
    // the array. The replacement is not checked again, so defaultChar must itself be at least
    // 0x20.
    if (c < FONT_FIRST_CHAR) c = face.defaultChar;
    return face.glyphs[c - FONT_FIRST_CHAR];
}

int TextWidth(const FontFace& face, const char* text, int count) {
    int width = 0;
    for (int i = 0; i < count; ++i)
        width += GlyphOf(face, static_cast<unsigned char>(text[i])).advance;
    return width;
}

BaseUnits DialogBaseUnits(HFONT font) {
    const auto* f = Find<FontObject>(font);
    if (f == nullptr) return BaseUnits{0, 0};
    int sum = 0;
    for (char c = 'A'; c <= 'Z'; ++c)
        sum += GlyphOf(*f->face, static_cast<unsigned char>(c)).advance;
    for (char c = 'a'; c <= 'z'; ++c)
        sum += GlyphOf(*f->face, static_cast<unsigned char>(c)).advance;
    constexpr int LETTER_PAIRS = 26;
    return BaseUnits{(sum / LETTER_PAIRS + 1) / 2, f->face->height};
}

}  // namespace gdi

using namespace gdi;

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics) {
    const DcObject* dc = FindDC(hdc);
    if (dc == nullptr || metrics == nullptr) return FALSE;
    const FontFace& f = FaceOf(*dc);
    // Zeroed first, so any field not set below reaches the caller as 0.
    TEXTMETRIC tm{};
    tm.tmHeight = f.height;
    tm.tmAscent = f.ascent;
    tm.tmDescent = f.descent;
    tm.tmInternalLeading = f.internalLeading;
    tm.tmExternalLeading = f.externalLeading;
    tm.tmAveCharWidth = f.aveCharWidth;
    tm.tmMaxCharWidth = f.maxCharWidth;
    tm.tmWeight = f.weight;
    tm.tmFirstChar = FONT_FIRST_CHAR;
    tm.tmLastChar = FONT_LAST_CHAR;
    tm.tmDefaultChar = f.defaultChar;
    tm.tmBreakChar = f.breakChar;
    tm.tmPitchAndFamily = f.pitchAndFamily;
    tm.tmCharSet = f.charSet;
    constexpr int SCREEN_DPI = 96;
    tm.tmDigitizedAspectX = SCREEN_DPI;
    tm.tmDigitizedAspectY = SCREEN_DPI;
    *metrics = tm;
    return TRUE;
}

DWORD GetTextExtent(HDC hdc, LPCSTR text, int count) {
    const DcObject* dc = FindDC(hdc);
    if (dc == nullptr || text == nullptr || count < 0) return 0;
    const FontFace& f = FaceOf(*dc);
    return static_cast<DWORD>(
        MAKELONG(static_cast<WORD>(TextWidth(f, text, count)), static_cast<WORD>(f.height)));
}
