// image.h: the two kinds of picture the generator handles: rendered RGBA art and 16-colour
// pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/cardgen/palette.h"

namespace cardgen {

// Straight (not premultiplied) RGBA pixels, rows top to bottom.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // 4 bytes a pixel

    const uint8_t* At(int x, int y) const { return &pixels[(size_t(y) * width + x) * 4]; }
};

// A picture in palette indices, rows top to bottom. Drawing outside it is clipped silently, so
// art may be placed partly off the edge.
class IndexedImage {
  public:
    IndexedImage() = default;
    IndexedImage(int width, int height, Colour fill);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // The colour at (x, y), which must lie inside.
    Colour At(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
    void Set(int x, int y, Colour c);
    // Fills the rectangle with its top-left at (x, y), w x h, clipped.
    void Fill(int x, int y, int w, int h, Colour c);
    // Copies all of source with its top-left at (x, y), clipped.
    void Draw(const IndexedImage& source, int x, int y);
    // The picture turned half a turn, as the lower corner of a card shows its upper one.
    IndexedImage Rotated180() const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> pixels_;
};

// Pixel art written as rows of characters: '.' leaves the target alone, '#' is the ink colour given
// when drawing, and a letter names a fixed colour: k black, w white, r red, R dark red, y yellow,
// Y dark yellow, b blue, B dark blue, g green, G dark green, c cyan, C dark cyan, m magenta,
// M dark magenta, l light grey, d dark grey.
using PixelArt = std::vector<std::string>;

// Draws art with its top-left at (x, y), clipped.
void DrawArt(IndexedImage& target, const PixelArt& art, int x, int y, Colour ink);

// Width and height of a piece of art (the longest row counts).
int ArtWidth(const PixelArt& art);
int ArtHeight(const PixelArt& art);

}  // namespace cardgen
