// splash.cpp: the splash picture and the icon.
#include "tools/cardgen/splash.h"

#include <iterator>
#include <string>

#include "tools/cardgen/card_back.h"
#include "tools/cardgen/card_frame.h"
#include "tools/cardgen/cards.h"
#include "tools/cardgen/glyphs.h"

namespace cardgen {

namespace {

constexpr Colour TABLE = DARK_GREEN;  // the palette colour nearest the table's green

constexpr int TITLE_SCALE = 3;
constexpr int TITLE_Y = 18;
constexpr int SUBTITLE_SCALE = 2;
constexpr int SUBTITLE_Y = 70;
constexpr int LETTER_GAP = 1;  // columns between letters, before scaling
constexpr int SHADOW_OFFSET = 2;

// The fan: these cards left to right, each covering all but FAN_STEP columns of the one before,
// raised along an arc towards the middle.
const int FAN_CARDS[] = {0, 12 + 13, 11 + 39, 10 + 26,
                         9};  // A spades, K hearts, Q clubs, J diamonds, 10 spades
constexpr int FAN_STEP = 30;
constexpr int FAN_Y = 112;
const int FAN_RISE[] = {26, 8, 0, 8, 26};

using Font = const PixelArt& (*)(char);

int TextWidth(const std::string& text, Font font) {
    int width = 0;
    for (char c : text)
        width += ArtWidth(font(c)) + LETTER_GAP;
    return width - LETTER_GAP;
}

// Draws art enlarged scale times with its top-left at (x, y).
void DrawScaled(IndexedImage& target, const PixelArt& art, int x, int y, int scale, Colour ink) {
    for (int row = 0; row < ArtHeight(art); ++row)
        for (int col = 0; col < int(art[row].size()); ++col)
            if (art[row][col] != '.')
                target.Fill(x + col * scale, y + row * scale, scale, scale, ink);
}

void DrawText(IndexedImage& target, const std::string& text, Font font, int y, int scale,
              Colour ink, Colour shadow) {
    int x = (target.Width() - TextWidth(text, font) * scale) / 2;
    for (char c : text) {
        DrawScaled(target, font(c), x + SHADOW_OFFSET, y + SHADOW_OFFSET, scale, shadow);
        DrawScaled(target, font(c), x, y, scale, ink);
        x += (ArtWidth(font(c)) + LETTER_GAP) * scale;
    }
}

}  // namespace

IndexedImage MakeSplash(const std::vector<IndexedImage>& largeFaces) {
    IndexedImage splash(SPLASH_WIDTH, SPLASH_HEIGHT, TABLE);
    DrawText(splash, "Morvaine", TitleLetter, TITLE_Y, TITLE_SCALE, YELLOW, BLACK);
    DrawText(splash, "Forty Thieves", SmallLetter, SUBTITLE_Y, SUBTITLE_SCALE, WHITE, BLACK);

    const int count = int(std::size(FAN_CARDS));
    const int fanWidth = (count - 1) * FAN_STEP + CARD_SIZES[2].width;
    const int x0 = (SPLASH_WIDTH - fanWidth) / 2;
    for (int i = 0; i < count; ++i)
        DrawCardOnto(splash, largeFaces[FAN_CARDS[i]], x0 + i * FAN_STEP, FAN_Y + FAN_RISE[i]);
    return splash;
}

IndexedImage MakeIcon() {
    constexpr CardSize ICON_CARD = {18, 24};
    constexpr int HEARTS = 1;
    IndexedImage icon(ICON_SIZE, ICON_SIZE, TABLE);
    DrawCardOnto(icon, MakeCardBack(ICON_CARD, CountPanel::NONE), 2, 2);

    IndexedImage face(ICON_CARD.width, ICON_CARD.height, WHITE);
    DrawCardFrame(face);
    DrawArt(face, RankGlyph(0), 2, 2, RED);
    DrawArt(face, SuitSymbol(HEARTS, SuitSize::SMALL), 2, 10, RED);
    DrawArt(face, SuitSymbol(HEARTS, SuitSize::MEDIUM), 9, 12, RED);
    DrawCardOnto(icon, face, ICON_SIZE - 2 - ICON_CARD.width, ICON_SIZE - 2 - ICON_CARD.height);
    return icon;
}

}  // namespace cardgen
