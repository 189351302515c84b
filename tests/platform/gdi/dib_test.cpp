// dib_test.cpp: the 4-bit DIB reader against ImageMagick, malformed DIBs, LoadBitmap and icons.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "gdi_test_support.h"
#include "platform/gdi/dib.h"

using gditest::SurfaceDC;

namespace {

bool HaveConvert() {
    return std::system("command -v convert >/dev/null 2>&1") == 0;
}

std::string Run(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f),
                                std::istreambuf_iterator<char>());
}

// Compares every pixel of `pic` with ImageMagick's own listing of `path` ("x,y: (...)  #RRGGBB").
void ExpectSameAsConvert(const gdi::Surface& pic, const std::string& path) {
    // The path is quoted for the shell, and `txt:-` sends the listing to standard output.
    std::istringstream listing(Run("convert '" + path + "' txt:-"));
    std::string line;
    int checked = 0;
    while (std::getline(listing, line)) {
        int x, y;
        size_t hash = line.find('#');
        // The listing opens with a comment line that starts with '#'; pixel lines have their '#'
        // further on, before the colour.
        if (line.empty() || line[0] == '#' || hash == std::string::npos) continue;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d,%d:", &x, &y), 2) << line;
        // Six hexadecimal digits give 0xRRGGBB, the layout of a surface pixel; digits after them,
        // such as an alpha value, are left out.
        uint32_t want = static_cast<uint32_t>(std::stoul(line.substr(hash + 1, 6), nullptr, 16));
        // Stops before at() is asked for a pixel outside the picture, as would happen if the
        // reader got the size wrong.
        ASSERT_TRUE(pic.contains(x, y));
        EXPECT_EQ(pic.at(x, y), want) << x << "," << y;
        ++checked;
    }
    // Without this count an empty listing, from a command that failed, would pass with no pixel
    // compared. A 7 x 5 picture must give 35.
    EXPECT_EQ(checked, pic.width * pic.height);
}

// A 7 x 5 picture in four colours: odd width, so each row ends in a padding nibble and bytes.
const char* DRAW =
    "-size 7x5 xc:red -fill blue -draw 'point 1,1' -fill lime -draw 'rectangle 3,2 6,4' "
    "-fill '#808080' -draw 'point 0,4' -type Palette -colors 16 -compress None";

TEST(Dib, InfoAndCoreHeadersReadAsImageMagickWritesThem) {
    if (!HaveConvert()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    const struct {
        const char* format;
        size_t bitCountOffset;
    } formats[] = {{"BMP3", 14 + 14}, {"BMP2", 14 + 10}};  // 40-byte and 12-byte headers
    for (const auto& [format, bitCountOffset] : formats) {
        std::string path = ::testing::TempDir() + "gdi_dib_" + format + ".bmp";
        ASSERT_EQ(std::system(
                      (std::string("convert ") + DRAW + " " + format + ":'" + path + "'").c_str()),
                  0);
        std::vector<uint8_t> file = ReadFile(path);
        ASSERT_GT(file.size(), 30u);
        ASSERT_EQ(file[bitCountOffset], 4) << format << " should be written with 4 bits per pixel";
        gdi::Surface pic;
        ASSERT_TRUE(gdi::ReadDibFile(file.data(), file.size(), pic)) << format;
        EXPECT_EQ(pic.width, 7);
        EXPECT_EQ(pic.height, 5);
        ExpectSameAsConvert(pic, path);
        std::remove(path.c_str());
    }
}

// Reads a copy of exactly `size` bytes on the heap, so that any read past it is caught.
bool ReadExactly(const std::vector<uint8_t>& bytes, size_t size) {
    // Size 0 still gets one byte, so the reader is handed a real pointer and has to go by the size
    // alone.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[size == 0 ? 1 : size]);
    // `size` must not exceed bytes.size(), or the copy itself would read past the vector.
    std::copy(bytes.begin(), bytes.begin() + static_cast<long>(size), copy.get());
    gdi::Surface pic;
    return gdi::ReadDib(copy.get(), size, pic);
}

TEST(Dib, EveryTruncationIsRefused) {
    std::vector<uint8_t> dib =
        gditest::MakeDib(5, 3, std::vector<uint8_t>(15, 3), gditest::STANDARD_PALETTE);
    EXPECT_TRUE(ReadExactly(dib, dib.size()));
    for (size_t size = 0; size < dib.size(); ++size)
        EXPECT_FALSE(ReadExactly(dib, size)) << size;
}

TEST(Dib, InconsistentHeadersAreRefused) {
    const std::vector<uint8_t> good =
        gditest::MakeDib(4, 2, std::vector<uint8_t>(8, 1), gditest::STANDARD_PALETTE);
    auto patched = [&](size_t offset, uint32_t value, int bytes) {
        std::vector<uint8_t> v = good;
        for (int i = 0; i < bytes; ++i)
            v[offset + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
        return v;
    };
    struct Case {
        const char* what;
        size_t offset;
        uint32_t value;
        int bytes;
    } cases[] = {
        {"header size", 0, 64, 4},         {"huge width", 4, 0x7FFFFFFF, 4},
        {"huge height", 8, 0x40000000, 4}, {"top-down rows", 8, 0xFFFFFFFE, 4},
        {"zero width", 4, 0, 4},           {"two planes", 12, 2, 2},
        {"8 bits per pixel", 14, 8, 2},    {"compressed", 16, 2, 4},
        {"too many colours", 32, 17, 4},   {"colours past the end", 32, 0xFFFFFFFF, 4},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = patched(c.offset, c.value, c.bytes);
        EXPECT_FALSE(ReadExactly(bad, bad.size())) << c.what;
    }
    // A pixel that names a colour beyond a two-entry table.
    std::vector<uint8_t> shortTable = gditest::MakeDib(2, 1, {0, 5}, {0x000000, 0xFFFFFF});
    shortTable[32] = 2;
    EXPECT_FALSE(ReadExactly(shortTable, shortTable.size()));
    shortTable[shortTable.size() - 4] = 0x01;  // indices 0 and 1 only
    EXPECT_TRUE(ReadExactly(shortTable, shortTable.size()));
}

TEST(Dib, FileHeaderOffsetMustLieInsideTheFile) {
    std::vector<uint8_t> dib = gditest::MakeDib(2, 2, {1, 2, 3, 4}, gditest::STANDARD_PALETTE);
    std::vector<uint8_t> file = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    file.insert(file.end(), dib.begin(), dib.end());
    uint32_t offset = static_cast<uint32_t>(14 + 40 + 64);
    for (int i = 0; i < 4; ++i)
        file[10 + static_cast<size_t>(i)] = static_cast<uint8_t>(offset >> (8 * i));
    gdi::Surface pic;
    ASSERT_TRUE(gdi::ReadDibFile(file.data(), file.size(), pic));
    EXPECT_EQ(pic.at(0, 0), gditest::STANDARD_PALETTE[1]);
    EXPECT_EQ(pic.at(1, 1), gditest::STANDARD_PALETTE[4]);
    file[12] = 0x01;  // offset far beyond the end
    EXPECT_FALSE(gdi::ReadDibFile(file.data(), file.size(), pic));
    file[0] = 'X';
    EXPECT_FALSE(gdi::ReadDibFile(file.data(), file.size(), pic));
}

TEST(LoadBitmap, FindsTheResourceInAnyCaseAndKeepsItsColours) {
    SurfaceDC screen(3, 2);
    HBITMAP b = LoadBitmap(0, "sMaLl");
    ASSERT_NE(b, 0);
    BITMAP info{};
    GetObject(b, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 3);
    EXPECT_EQ(info.bmHeight, 2);
    HDC mem = CreateCompatibleDC(screen.dc);
    HGDIOBJ original = SelectObject(mem, b);
    BitBlt(screen.dc, 0, 0, 3, 2, mem, 0, 0, SRCCOPY);
    const uint32_t want[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0xC0C0C0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(screen.at(i % 3, i / 3), want[i]) << i;
    SelectObject(mem, original);
    DeleteDC(mem);
    DeleteObject(b);
}

// A loaded bitmap keeps its resource's 4-bit picture: every part of it copies as the picture's own
// pixels, from odd and even columns, clipped, and into monochrome; what is drawn into it stays.
class LoadedPicture : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(
            gdi::ReadDib(gditest::PATTERN_DIB.data(), gditest::PATTERN_DIB.size(), picture));
        bitmap = LoadBitmap(0, "pattern");
        ASSERT_NE(bitmap, 0);
        mem = CreateCompatibleDC(0);
        original = SelectObject(mem, bitmap);
    }
    void TearDown() override {
        SelectObject(mem, original);
        DeleteDC(mem);
        DeleteObject(bitmap);
    }
    gdi::Surface picture;
    HBITMAP bitmap = 0;
    HDC mem = 0;
    HGDIOBJ original = 0;
};

TEST_F(LoadedPicture, EveryPartCopiesAsThePicturesPixels) {
    struct Case {
        int sx, sy, w, h;
    } cases[] = {{0, 0, 7, 5}, {1, 0, 6, 5}, {1, 1, 1, 1},  {2, 3, 2, 2},
                 {3, 0, 3, 4}, {5, 2, 9, 9}, {-2, -1, 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sx << "," << c.sy << " " << c.w << "x" << c.h);
        constexpr uint32_t FILL = 0x123456;
        SurfaceDC screen(12, 9, FILL);
        BitBlt(screen.dc, 2, 1, c.w, c.h, mem, c.sx, c.sy, SRCCOPY);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 12; ++x) {
                int px = x - 2 + c.sx, py = y - 1 + c.sy;
                bool copied =
                    x >= 2 && x < 2 + c.w && y >= 1 && y < 1 + c.h && picture.contains(px, py);
                ASSERT_EQ(screen.at(x, y), copied ? picture.at(px, py) : FILL) << x << "," << y;
            }
    }
    // Through a clip region of two pieces.
    gdi::Region clip(RECT{0, 0, 7, 5});
    clip.Subtract(RECT{2, 0, 5, 5});
    SurfaceDC clipped(7, 5, clip, 0x123456);
    BitBlt(clipped.dc, 0, 0, 7, 5, mem, 0, 0, SRCCOPY);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(clipped.at(x, y), x >= 2 && x < 5 ? 0x123456u : picture.at(x, y))
                << x << "," << y;
    // Into a monochrome bitmap: the source's background colour (white) becomes white, all else
    // black.
    HDC monoDC = CreateCompatibleDC(0);
    HBITMAP mono = CreateCompatibleBitmap(monoDC, 7, 5);
    HGDIOBJ monoOriginal = SelectObject(monoDC, mono);
    SetBkColor(mem, RGB(255, 255, 255));
    BitBlt(monoDC, 0, 0, 7, 5, mem, 0, 0, SRCCOPY);
    SurfaceDC shown(7, 5);
    BitBlt(shown.dc, 0, 0, 7, 5, monoDC, 0, 0, SRCCOPY);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(shown.at(x, y), picture.at(x, y) == 0xFFFFFF ? 0xFFFFFFu : 0u)
                << x << "," << y;
    SelectObject(monoDC, monoOriginal);
    DeleteObject(mono);
    DeleteDC(monoDC);
}

TEST_F(LoadedPicture, WhatIsDrawnIntoItStaysAndItStretches) {
    RECT corner{0, 0, 2, 2};
    FillRect(mem, &corner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // A copy within the bitmap itself: columns 0..2 onto 4..6.
    BitBlt(mem, 4, 0, 3, 5, mem, 0, 0, SRCCOPY);
    gdi::Surface want = picture;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            want.at(x, y) = 0;
    for (int y = 0; y < 5; ++y)
        for (int x = 4; x < 7; ++x)
            want.at(x, y) = want.at(x - 4, y);
    SurfaceDC screen(14, 10);
    BitBlt(screen.dc, 0, 0, 7, 5, mem, 0, 0, SRCCOPY);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            ASSERT_EQ(screen.at(x, y), want.at(x, y)) << x << "," << y;

    // A picture not drawn into enlarges as its pixels do.
    HBITMAP fresh = LoadBitmap(0, "pattern");
    HDC freshDC = CreateCompatibleDC(0);
    HGDIOBJ freshOriginal = SelectObject(freshDC, fresh);
    StretchBlt(screen.dc, 0, 0, 14, 10, freshDC, 0, 0, 7, 5, SRCCOPY);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 14; ++x)
            ASSERT_EQ(screen.at(x, y), picture.at(x / 2, y / 2)) << x << "," << y;
    SelectObject(freshDC, freshOriginal);
    DeleteDC(freshDC);
    DeleteObject(fresh);
}

TEST(LoadBitmap, MissingMalformedOrMadeToFailGivesNull) {
    // Taken before the first load, so the last check finds a bitmap left behind by a load that
    // failed.
    const int before = gdi::LiveBitmaps();
    EXPECT_EQ(LoadBitmap(0, "nosuch"), 0);
    EXPECT_EQ(LoadBitmap(0, "broken"), 0);
    EXPECT_EQ(LoadBitmap(0, "TestIcon"), 0) << "an icon is not a bitmap";
    // Loads once first, so the null below can be put down to FailBitmapLoad and not to a bad
    // resource. The upper-case name given there must still match.
    HBITMAP hidden = LoadBitmap(0, "hidden");
    EXPECT_NE(hidden, 0);
    DeleteObject(hidden);
    gdi::FailBitmapLoad("HIDDEN");
    EXPECT_EQ(LoadBitmap(0, "hidden"), 0);
    HBITMAP other = LoadBitmap(0, "small");
    EXPECT_NE(other, 0) << "other bitmaps still load";
    DeleteObject(other);
    EXPECT_EQ(gdi::LiveBitmaps(), before);
}

TEST(Icons, LoadOnceAndDrawOpaqueClipped) {
    HICON icon = gdi::LoadIconResource("testicon");
    ASSERT_NE(icon, 0);
    // The same handle again under another case: the second request creates no new icon.
    EXPECT_EQ(gdi::LoadIconResource("TESTICON"), icon);
    EXPECT_EQ(gdi::LoadIconResource("notsquare"), 0) << "icons are 32 x 32";
    EXPECT_EQ(gdi::LoadIconResource("small"), 0) << "a bitmap is not an icon";
    SurfaceDC s(40, 40, 0x123456);
    ExcludeClipRect(s.dc, 0, 0, 40, 10);
    // The icon covers 4 to 35 each way and the clip takes rows 4 to 9, so (4, 10) is the first
    // pixel drawn in its column and (35, 35) the last corner.
    gdi::DrawIconImage(s.dc, 4, 4, icon);
    EXPECT_EQ(s.at(4, 9), 0x123456u);
    EXPECT_EQ(s.at(4, 10), 0x000080u);
    EXPECT_EQ(s.at(35, 35), 0xFFFF00u);
    EXPECT_EQ(s.at(36, 35), 0x123456u);
    EXPECT_EQ(gditest::InkBounds(s.surface, 0x123456).bottom, 36);
}

}  // namespace
