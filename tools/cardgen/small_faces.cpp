// small_faces.cpp: the small faces, laid out for cards that mostly lie covered.
#include "tools/cardgen/small_faces.h"

#include <utility>
#include <vector>

#include "tools/cardgen/card_frame.h"
#include "tools/cardgen/cards.h"
#include "tools/cardgen/glyphs.h"

namespace cardgen {

namespace {

constexpr CardSize SMALL = CARD_SIZES[0];

// The index: rank at the top-left, the suit beside it and again below it.
constexpr int RANK_X = 2;
constexpr int WIDE_RANK_X = 1;  // the 10 is two columns wider
constexpr int RANK_Y = 2;
constexpr int SIDE_SUIT_X = 9;  // right of the rank, within the top 10 rows
constexpr int SIDE_SUIT_Y = 2;
constexpr int LOWER_SUIT_X = 2;  // below the rank, within the left 8 columns
constexpr int LOWER_SUIT_Y = 12;

// The picture area right of the index: pips, the Ace's suit, or the court figure.
constexpr int AREA_X = 17;
constexpr int AREA_Y = 2;
constexpr int AREA_WIDTH = 21;
constexpr int AREA_HEIGHT = 23;
constexpr int COURT_BOX_X =
    AREA_X + 1;  // the court figure's frame keeps clear of the card's outline
constexpr int COURT_BOX_WIDTH = AREA_WIDTH - 2;
constexpr Colour COURT_GROUND = LIGHT_GREY;  // behind the figure, so that its white face stands out

// Pip places on a grid over the area: columns left, middle, right; rows in sixths of the height
// between the top and the bottom pip.
constexpr int PIP_SIZE = 5;
constexpr int PIP_COLUMNS[3] = {AREA_X + 1, AREA_X + (AREA_WIDTH - PIP_SIZE) / 2,
                                AREA_X + AREA_WIDTH - 1 - PIP_SIZE};
static_assert(PIP_COLUMNS[1] - PIP_COLUMNS[0] > PIP_SIZE + 1,
              "pips side by side keep a gap of two columns");
constexpr int PIP_ROW_SPAN = AREA_HEIGHT - PIP_SIZE;

struct Pip {
    int column;  // 0 left, 1 middle, 2 right
    int sixths;  // 0 top .. 6 bottom
};

// The customary pip layouts for 2 to 10, by rank index 1..9.
const std::vector<Pip> PIP_LAYOUTS[10] = {
    {},
    {{1, 0}, {1, 6}},
    {{1, 0}, {1, 3}, {1, 6}},
    {{0, 0}, {2, 0}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {1, 3}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 3}, {2, 3}, {1, 5}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 3}, {0, 4}, {2, 4}, {0, 6}, {2, 6}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}, {0, 4}, {2, 4}, {1, 5}, {0, 6}, {2, 6}},
};

// The court figures, 13 x 21: '#' is the suit's ink.
const PixelArt KING = {
    "..y.y.y.y.y..", "..yyyyyyyyy..", "..yryybyyry..", "..YwwwwwwwY..", "..wwkwwwkww..",
    "..wwwwkwwww..", "..YwwkkkwwY..", "..YYYYYYYYY..", "...YYYYYYY...", "....YYYYY....",
    ".###yyyyy###.", "####y###y####", "####y###y####", "####y#y#y####", "####y###y####",
    "####yyyyy####", "####y###y####", "####y###y####", "####y###y####", "####y###y####",
    "#############",
};
const PixelArt QUEEN = {
    "......y......", "...y..r..y...", "...yyyyyyy...", "..YwwwwwwwY..", "..YwkwwwkwY..",
    ".YYwwwkwwwYY.", ".YYwwrrrwwYY.", ".YYYwwwwwYYY.", ".YY..www..YY.", ".Y.#######.Y.",
    "..####y####..", ".#####y#####.", ".####yyy####.", ".#####y#####.", ".###########.",
    "#############", "######y######", "#####yyy#####", "######y######", "#############",
    "#############",
};
const PixelArt JACK = {
    "...bbbbbbb...", "..bbbbbbbbbr.", ".bbbbbbbbbbbr", "..YwwwwwwwY..", "..wwkwwwkww..",
    "..wwwwkwwww..", "..wwwkkkwww..", "...wwwwwww...", ".....www.....", "..#########..",
    ".###########.", "####yyyyy####", "####y###y####", "####yyyyy####", "####y###y####",
    "####yyyyy####", "#############", "yyyyyyyyyyyyy", "####.....####", "####.....####",
    "####.....####",
};

void DrawIndex(IndexedImage& face, int code) {
    const int suit = SuitOf(code);
    const Colour ink = SuitColour(suit);
    const PixelArt& rank = RankGlyph(RankOf(code));
    DrawArt(face, rank, ArtWidth(rank) > ArtWidth(RankGlyph(0)) ? WIDE_RANK_X : RANK_X, RANK_Y,
            ink);
    DrawArt(face, SuitSymbol(suit, SuitSize::MEDIUM), SIDE_SUIT_X, SIDE_SUIT_Y, ink);
    DrawArt(face, SuitSymbol(suit, SuitSize::SMALL), LOWER_SUIT_X, LOWER_SUIT_Y, ink);
}

void DrawCentred(IndexedImage& face, const PixelArt& art, Colour ink) {
    DrawArt(face, art, AREA_X + (AREA_WIDTH - ArtWidth(art)) / 2,
            AREA_Y + (AREA_HEIGHT - ArtHeight(art)) / 2, ink);
}

void DrawPips(IndexedImage& face, int code) {
    const int suit = SuitOf(code);
    const PixelArt& pip = SuitSymbol(suit, SuitSize::PIP);
    for (const Pip& p : PIP_LAYOUTS[RankOf(code)]) {
        const int y = AREA_Y + (p.sixths * PIP_ROW_SPAN + 3) / 6;
        DrawArt(face, pip, PIP_COLUMNS[p.column], y, SuitColour(suit));
    }
}

void DrawCourt(IndexedImage& face, int code) {
    const int rank = RankOf(code);
    const PixelArt& figure = rank == RANK_KING ? KING : rank == RANK_QUEEN ? QUEEN : JACK;
    face.Fill(COURT_BOX_X, AREA_Y, COURT_BOX_WIDTH, AREA_HEIGHT, BLACK);
    face.Fill(COURT_BOX_X + 1, AREA_Y + 1, COURT_BOX_WIDTH - 2, AREA_HEIGHT - 2, COURT_GROUND);
    DrawCentred(face, figure, SuitColour(SuitOf(code)));
}

}  // namespace

IndexedImage MakeSmallFace(int code) {
    IndexedImage face(SMALL.width, SMALL.height, WHITE);
    DrawCardFrame(face);
    DrawIndex(face, code);
    const int rank = RankOf(code);
    if (rank == 0)
        DrawCentred(face, SuitSymbol(SuitOf(code), SuitSize::LARGE), SuitColour(SuitOf(code)));
    else if (rank >= RANK_JACK)
        DrawCourt(face, code);
    else
        DrawPips(face, code);
    return face;
}

}  // namespace cardgen
