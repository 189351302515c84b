// dib.cpp: every field of the 4-bit DIB written in order, little-endian.
#include "tools/cardgen/dib.h"

namespace cardgen {

namespace {

void PutWord(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void PutDword(std::vector<uint8_t>& out, uint32_t v) {
    PutWord(out, uint16_t(v));
    PutWord(out, uint16_t(v >> 16));
}

// Bytes in one stored row of a 4-bit picture of the given width (padded to 4 bytes).
int DibRowBytes(int width) {
    return (width * 4 + 31) / 32 * 4;
}

}  // namespace

std::vector<uint8_t> EncodeDib(const IndexedImage& picture) {
    const int rowBytes = DibRowBytes(picture.Width());
    const uint32_t imageBytes = uint32_t(rowBytes) * uint32_t(picture.Height());
    std::vector<uint8_t> out;
    out.reserve(DIB_INFO_HEADER_SIZE + DIB_COLOUR_TABLE_SIZE + imageBytes);

    PutDword(out, DIB_INFO_HEADER_SIZE);        // biSize
    PutDword(out, uint32_t(picture.Width()));   // biWidth
    PutDword(out, uint32_t(picture.Height()));  // biHeight: positive, rows stored bottom-up
    PutWord(out, 1);                            // biPlanes
    PutWord(out, 4);                            // biBitCount
    PutDword(out, 0);                           // biCompression: BI_RGB
    PutDword(out, imageBytes);                  // biSizeImage
    PutDword(out, 0);                           // biXPelsPerMeter
    PutDword(out, 0);                           // biYPelsPerMeter
    PutDword(out, PALETTE_SIZE);                // biClrUsed
    PutDword(out, 0);                           // biClrImportant: all

    for (const Rgb& c : vgaPalette) {  // RGBQUAD: blue, green, red, reserved
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }

    for (int y = picture.Height() - 1; y >= 0; --y) {
        const size_t rowStart = out.size();
        for (int x = 0; x < picture.Width(); x += 2) {
            const uint8_t left = picture.At(x, y);
            const uint8_t right = x + 1 < picture.Width() ? picture.At(x + 1, y) : 0;
            out.push_back(uint8_t(left << 4 | right));  // the high nibble is the left pixel
        }
        out.resize(rowStart + rowBytes, 0);
    }
    return out;
}

}  // namespace cardgen
