// image.cpp: drawing into 16-colour pictures.
#include "tools/cardgen/image.h"

#include <algorithm>
#include <stdexcept>

namespace cardgen {

// Stores a picture as one row-major array of palette colours and draws into it. Fill, Draw,
// Rotated180 and DrawArt all write through Set, whose bounds test does the clipping for them.
// Reading with At has no such test, so the loops here stay within the source's own size.
IndexedImage::IndexedImage(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(size_t(width) * height, fill) {}

void IndexedImage::Set(int x, int y, Colour c) {
    if (Contains(x, y)) pixels_[size_t(y) * width_ + x] = c;
}

void IndexedImage::Fill(int x, int y, int w, int h, Colour c) {
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col)
            Set(col, row, c);
}

void IndexedImage::Draw(const IndexedImage& source, int x, int y) {
    for (int row = 0; row < source.Height(); ++row)
        for (int col = 0; col < source.Width(); ++col)
            Set(x + col, y + row, source.At(col, row));
}

IndexedImage IndexedImage::Rotated180() const {
    IndexedImage turned(width_, height_, BLACK);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            turned.Set(width_ - 1 - x, height_ - 1 - y, At(x, y));
    return turned;
}

namespace {

Colour ArtColour(char c, Colour ink) {
    switch (c) {
    case '#': return ink;
    case 'k': return BLACK;
    case 'w': return WHITE;
    case 'r': return RED;
    case 'R': return DARK_RED;
    case 'y': return YELLOW;
    case 'Y': return DARK_YELLOW;
    case 'b': return BLUE;
    case 'B': return DARK_BLUE;
    case 'g': return GREEN;
    case 'G': return DARK_GREEN;
    case 'c': return CYAN;
    case 'C': return DARK_CYAN;
    case 'm': return MAGENTA;
    case 'M': return DARK_MAGENTA;
    case 'l': return LIGHT_GREY;
    case 'd': return DARK_GREY;
    }
    throw std::logic_error(std::string("pixel art uses an unknown colour letter '") + c + "'");
}

}  // namespace

void DrawArt(IndexedImage& target, const PixelArt& art, int x, int y, Colour ink) {
    for (size_t row = 0; row < art.size(); ++row)
        for (size_t col = 0; col < art[row].size(); ++col)
            if (art[row][col] != '.')
                target.Set(x + int(col), y + int(row), ArtColour(art[row][col], ink));
}

int ArtWidth(const PixelArt& art) {
    size_t width = 0;
    for (const std::string& row : art)
        width = std::max(width, row.size());
    return int(width);
}

int ArtHeight(const PixelArt& art) {
    return int(art.size());
}

}  // namespace cardgen
