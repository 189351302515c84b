// large_faces.cpp: rendering the deck's faces, reducing them to the palette and to the medium size,
// and giving them our corner indices.
#include "tools/cardgen/large_faces.h"

#include <algorithm>
#include <stdexcept>

#include "tools/cardgen/card_frame.h"
#include "tools/cardgen/cards.h"
#include "tools/cardgen/glyphs.h"
#include "tools/cardgen/svg_renderer.h"

namespace cardgen {

namespace {

constexpr CardSize LARGE = CARD_SIZES[2];
constexpr CardSize MEDIUM = CARD_SIZES[1];
constexpr uint8_t OPAQUE_ENOUGH = 128;  // alpha from which a rendered pixel belongs to the card

// The deck's own corner index lies within this strip at the top-left of a 71 x 96 card (and,
// turned, at the bottom-right); the court pictures begin right of it, the pips two columns further.
constexpr int DECK_INDEX_WIDTH = 12;      // from the left edge, the outline included
constexpr int DECK_PIP_INDEX_WIDTH = 14;  // the same for Aces and pip cards
constexpr int DECK_INDEX_HEIGHT = 29;     // from the top edge, the outline included

// Our corner index for one size: the strip it is drawn on (outline excluded) and where rank and
// suit sit, counted from the card's edge.
struct IndexLayout {
    int stripWidth, stripHeight;
    int rankX, wideRankX, rankY;  // wideRankX for the 10
    int suitX, suitY;
    SuitSize suitSize;
    const PixelArt& (*rank)(int);
};

// Class 3: a bold rank in rows 2..10 and a 7 x 7 suit in rows 12..18, all within columns 1..10.
const IndexLayout LARGE_INDEX = {DECK_INDEX_WIDTH - 1, 19,           2, 1, 2, 2, 12,
                                 SuitSize::MEDIUM,     BoldRankGlyph};
// Class 2: a rank in rows 2..8 and a 5-wide suit in rows 10..15, all within columns 1..7.
const IndexLayout MEDIUM_INDEX = {7, 17, 2, 1, 2, 2, 10, SuitSize::SMALL, RankGlyph};

// The corner index as it stands at the top-left, on a white strip.
IndexedImage CornerIndex(const IndexLayout& layout, int code) {
    IndexedImage strip(layout.stripWidth, layout.stripHeight, WHITE);
    const Colour ink = SuitColour(SuitOf(code));
    const PixelArt& rank = layout.rank(RankOf(code));
    const int rankX = RankOf(code) == 9 ? layout.wideRankX : layout.rankX;
    DrawArt(strip, rank, rankX - 1, layout.rankY - 1, ink);
    DrawArt(strip, SuitSymbol(SuitOf(code), layout.suitSize), layout.suitX - 1, layout.suitY - 1,
            ink);
    return strip;
}

// Puts the index at the top-left and, turned half a turn, at the bottom-right, inside the outline.
void StampIndex(IndexedImage& face, const IndexLayout& layout, int code) {
    const IndexedImage index = CornerIndex(layout, code);
    face.Draw(index, 1, 1);
    face.Draw(index.Rotated180(), face.Width() - 1 - index.Width(),
              face.Height() - 1 - index.Height());
}

const char* const SUIT_NAMES[SUIT_COUNT] = {"spade", "heart", "diamond", "club"};
const char* const RANK_NAMES[RANK_COUNT] = {"1", "2", "3",  "4",    "5",     "6",   "7",
                                            "8", "9", "10", "jack", "queen", "king"};

// The bounding box of the pixels at least OPAQUE_ENOUGH; some elements carry invisible parts
// that widen the box rsvg-convert renders, and the card is the visible part of it.
struct Box {
    int x0, y0, x1, y1;  // x1, y1 exclusive
};

Box OpaqueBox(const RgbaImage& art) {
    Box box{art.width, art.height, 0, 0};
    for (int y = 0; y < art.height; ++y)
        for (int x = 0; x < art.width; ++x)
            if (art.At(x, y)[3] >= OPAQUE_ENOUGH) {
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x + 1);
                box.y1 = std::max(box.y1, y + 1);
            }
    return box;
}

// The art within the box, each pixel laid over white and matched to the nearest palette colour.
IndexedImage Quantize(const RgbaImage& art, const Box& box) {
    IndexedImage out(box.x1 - box.x0, box.y1 - box.y0, WHITE);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            const uint8_t* p = art.At(box.x0 + x, box.y0 + y);
            const auto overWhite = [&](uint8_t c) {
                return uint8_t((c * p[3] + 255 * (255 - p[3]) + 127) / 255);
            };
            out.Set(x, y, NearestColour(overWhite(p[0]), overWhite(p[1]), overWhite(p[2])));
        }
    return out;
}

// Resizes by area: each target pixel takes the colour that covers the largest part of the source
// area under it; on a tie white wins, so thin strokes do not grow.
IndexedImage ShrinkByMajority(const IndexedImage& source, int width, int height) {
    IndexedImage out(width, height, WHITE);
    const double sx = double(source.Width()) / width;
    const double sy = double(source.Height()) / height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double area[PALETTE_SIZE] = {};
            const double left = x * sx, right = (x + 1) * sx, top = y * sy, bottom = (y + 1) * sy;
            for (int j = int(top); j < source.Height() && j < bottom; ++j)
                for (int i = int(left); i < source.Width() && i < right; ++i) {
                    const double w = std::min(right, i + 1.0) - std::max(left, double(i));
                    const double h = std::min(bottom, j + 1.0) - std::max(top, double(j));
                    if (w > 0 && h > 0) area[source.At(i, j)] += w * h;
                }
            int best = WHITE;
            for (int c = 0; c < PALETTE_SIZE; ++c)
                if (area[c] > area[best] + 1e-9) best = c;
            out.Set(x, y, Colour(best));
        }
    return out;
}

}  // namespace

std::string DeckElementId(int code) {
    return std::string(RANK_NAMES[RankOf(code)]) + "_" + SUIT_NAMES[SuitOf(code)];
}

std::vector<IndexedImage> RenderDeckFaces(const DeckSource& deck) {
    std::vector<IndexedImage> faces;
    for (int code = 0; code < CARD_COUNT; ++code) {
        const std::string id = DeckElementId(code);
        const RgbaImage art = RenderSvgElement(deck.rsvgConvert, deck.deckPath, id);
        const Box box = OpaqueBox(art);
        if (box.x1 - box.x0 != LARGE.width || box.y1 - box.y0 != LARGE.height)
            throw std::runtime_error("the card " + id + " of " + deck.deckPath + " is not " +
                                     std::to_string(LARGE.width) + " x " +
                                     std::to_string(LARGE.height));
        IndexedImage face = Quantize(art, box);
        const int wipe = RankOf(code) >= RANK_JACK ? DECK_INDEX_WIDTH : DECK_PIP_INDEX_WIDTH;
        face.Fill(0, 0, wipe, DECK_INDEX_HEIGHT, WHITE);
        face.Fill(LARGE.width - wipe, LARGE.height - DECK_INDEX_HEIGHT, wipe, DECK_INDEX_HEIGHT,
                  WHITE);
        DrawCardFrame(face);
        faces.push_back(std::move(face));
    }
    return faces;
}

IndexedImage MakeLargeFace(const IndexedImage& deckFace, int code) {
    IndexedImage face = deckFace;
    StampIndex(face, LARGE_INDEX, code);
    return face;
}

IndexedImage MakeMediumFace(const IndexedImage& deckFace, int code) {
    IndexedImage face = ShrinkByMajority(deckFace, MEDIUM.width, MEDIUM.height);
    DrawCardFrame(face);
    StampIndex(face, MEDIUM_INDEX, code);
    return face;
}

}  // namespace cardgen
