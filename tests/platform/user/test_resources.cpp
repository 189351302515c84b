// test_resources.cpp: the resources the window manager's tests give their program: a menu and an
// icon.
#include <cstdint>

#include "tests/platform/user/user_fixture.h"

namespace {

const MENUITEMTEMPLATE testMenu[] = {
    {MF_POPUP, 0, "&File"},
    {MF_ENABLED, usertest::ID_NEW, "&New"},
    {MF_GRAYED, usertest::ID_OPEN, "&Open"},
    {0, 0, ""},
    {MF_END, usertest::ID_EXIT, "E&xit"},
    {MF_POPUP | MF_END, 0, "&Help"},
    {MF_END, usertest::ID_ABOUT, "&About"},
};

// A 32 x 32 icon in 16 colours: header, palette, then rows bottom first, two pixels a byte. Its
// left half is colour 1 (dark red), its right half colour 14 (yellow).
constexpr size_t ICON_HEADER = 40, ICON_PALETTE = 16 * 4, ICON_ROW = 16, ICON_SIZE = 32;
constexpr size_t ICON_BYTES = ICON_HEADER + ICON_PALETTE + ICON_ROW * ICON_SIZE;

struct IconBytes {
    unsigned char data[ICON_BYTES] = {};
    IconBytes() {
        auto put32 = [this](size_t at, uint32_t v) {
            for (int i = 0; i < 4; ++i)
                data[at + i] = static_cast<unsigned char>(v >> (8 * i));
        };
        put32(0, ICON_HEADER);
        put32(4, ICON_SIZE);
        put32(8, ICON_SIZE);
        data[12] = 1;  // planes
        data[14] = 4;  // bits per pixel
        const unsigned char palette[16][3] = {
            {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
            {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
            {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
            {0, 0, 255},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
        for (int i = 0; i < 16; ++i) {
            data[ICON_HEADER + 4 * i] = palette[i][2];
            data[ICON_HEADER + 4 * i + 1] = palette[i][1];
            data[ICON_HEADER + 4 * i + 2] = palette[i][0];
        }
        for (size_t row = 0; row < ICON_SIZE; ++row)
            for (size_t b = 0; b < ICON_ROW; ++b)
                data[ICON_HEADER + ICON_PALETTE + row * ICON_ROW + b] = b < 8 ? 0x11 : 0xEE;
    }
};

const IconBytes testIcon;

const RESOURCEENTRY entries[] = {
    {RT_MENU, "TESTMENU", testMenu, sizeof testMenu},
    {RT_ICON, "TESTICON", testIcon.data, sizeof testIcon.data},
};

}  // namespace

const RESOURCETABLE programResources = {entries, 2};
