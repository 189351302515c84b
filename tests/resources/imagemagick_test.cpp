// imagemagick_test.cpp: each picture, written out as a .bmp file, is read by ImageMagick as a
// 4-bit uncompressed BMP of its size, with the pixels this program means.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "resources/pictures.h"
#include "tests/resources/dib_reader.h"

namespace pictures_test {
namespace {

namespace fs = std::filesystem;

constexpr int FILE_HEADER_SIZE = 14;

bool HaveProgram(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The output of a shell command; ok tells whether it ran and exited with 0.
std::string RunCommand(const std::string& command, bool& ok) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ok = false;
        return output;
    }
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    ok = pclose(pipe) == 0;
    return output;
}

void PutLe(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(char(value >> (8 * i)));
}

// The resource as a .bmp file: a BITMAPFILEHEADER, then the resource's bytes.
void WriteBmp(const fs::path& path, const RESOURCEENTRY& entry) {
    const Dib dib = ReadDib(entry);
    const uint32_t colours = dib.colourCount == 0 ? VGA_COLOURS : dib.colourCount;
    std::ofstream out(path, std::ios::binary);
    out.put('B');
    out.put('M');
    PutLe(out, FILE_HEADER_SIZE + entry.size, 4);
    PutLe(out, 0, 4);
    PutLe(out, FILE_HEADER_SIZE + dib.headerSize + 4 * colours, 4);
    out.write(static_cast<const char*>(entry.data), entry.size);
}

class ImageMagick : public testing::Test {
  protected:
    void SetUp() override {
        if (!HaveProgram("identify") || !HaveProgram("convert"))
            GTEST_SKIP() << "ImageMagick's identify and convert are not installed";
        char pattern[] = "/tmp/morvaine-pictures-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        for (int i = 0; i < pictureResourceCount; ++i)
            WriteBmp(folder_ / (std::string(pictureResources[i].name) + ".bmp"),
                     pictureResources[i]);
    }
    void TearDown() override {
        if (!folder_.empty()) fs::remove_all(folder_);
    }
    fs::path folder_;
};

TEST_F(ImageMagick, IdentifiesEveryPictureAsAFourBitBmpOfItsSize) {
    bool ok = true;
    const std::string output = RunCommand(
        "cd '" + folder_.string() + "' && identify -format '%t %m %w %h %z %C\\n' *.bmp 2>&1", ok);
    ASSERT_TRUE(ok) << output;
    std::map<std::string, std::string> byName;
    std::istringstream lines(output);
    std::string name, rest;
    while (lines >> name && std::getline(lines, rest))
        byName[name] = rest;
    ASSERT_EQ(int(byName.size()), pictureResourceCount) << output;
    for (int i = 0; i < pictureResourceCount; ++i) {
        const Dib dib = ReadDib(pictureResources[i]);
        const std::string expected =
            " BMP3 " + std::to_string(dib.width) + " " + std::to_string(dib.height) + " 4 None";
        EXPECT_EQ(byName[pictureResources[i].name], expected) << pictureResources[i].name;
    }
}

// ImageMagick's own decoding gives the same colours, pixel by pixel, as the rows, nibbles and
// colour table are meant: a small card, a large face, each back, the splash and the icon.
TEST_F(ImageMagick, DecodesThePixelsThisProgramMeans) {
    for (const char* name : {"CARD100", "CARD125", "CARD154", "CARD238", "CARD254", "CARD312",
                             "CARD354", "LOGO", "MORVAINE"}) {
        SCOPED_TRACE(name);
        const Dib dib = ReadDib(*FindPicture(name));
        ASSERT_FALSE(dib.pixels.empty());
        bool ok = true;
        const std::string rgb = RunCommand(
            "convert '" + (folder_ / (std::string(name) + ".bmp")).string() + "' -depth 8 rgb:-",
            ok);
        ASSERT_TRUE(ok);
        ASSERT_EQ(rgb.size(), dib.pixels.size() * 3);
        int wrong = 0;
        for (size_t i = 0; i < dib.pixels.size(); ++i)
            for (int c = 0; c < 3; ++c)
                if (uint8_t(rgb[i * 3 + c]) != VGA_PALETTE[dib.pixels[i]][c]) ++wrong;
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
}  // namespace pictures_test
