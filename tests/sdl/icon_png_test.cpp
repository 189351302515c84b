// icon_png_test.cpp: the desktop icon is the program's icon resource, enlarged block by block.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "packaging/icon_png.h"
#include "resources/pictures.h"

namespace packaging {
namespace {

// Reads an 8-bit RGB or RGBA PNG into 0x00RRGGBB pixels with libpng's simplified reader.
gdi::Surface ReadPng(const std::string& path) {
    png_image image{};
    // libpng checks the version on reading, and the rest of the struct must start zeroed.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return gdi::Surface();
    // Set after the header is read, since that fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it: three bytes a pixel from here on.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    // A failed read gives an empty surface, which the caller's size assertions then catch.
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return gdi::Surface();
    gdi::Surface picture(static_cast<int>(image.width), static_cast<int>(image.height));
    // Rows are packed without padding, so pixel i starts at byte i * 3; bytes 12, 34, 56 in hex
    // become 0x123456.
    for (size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = (bytes[i * 3] << 16) | (bytes[i * 3 + 1] << 8) | bytes[i * 3 + 2];
    return picture;
}

TEST(DesktopIcon, IsTheIconResourceWithEachPixelABlock) {
    gdi::Surface icon;
    std::string error;
    ASSERT_TRUE(ReadIcon(pictureResources, pictureResourceCount, "morvaine", &icon, &error))
        << error;
    // The process id keeps test processes running side by side from writing the same file.
    std::string path = ::testing::TempDir() + "morvaine-icon-" + std::to_string(getpid()) + ".png";
    for (int factor : {1, 2, 4}) {
        ASSERT_TRUE(WritePng(Enlarge(icon, factor), path, &error)) << error;
        gdi::Surface written = ReadPng(path);
        ASSERT_EQ(written.width, ICON_SIDE * factor);
        ASSERT_EQ(written.height, ICON_SIDE * factor);
        int wrong = 0;
        // Compares with the original icon rather than with Enlarge's result, so a fault in
        // enlarging shows as well as one in writing. At factor 4, columns 0 to 3 must all equal
        // icon column 0.
        for (int y = 0; y < written.height; ++y)
            for (int x = 0; x < written.width; ++x)
                wrong += written.at(x, y) != icon.at(x / factor, y / factor);
        EXPECT_EQ(wrong, 0) << factor;
    }
    std::remove(path.c_str());
}

TEST(DesktopIcon, AMissingOrMisshapenIconIsRefused) {
    gdi::Surface icon;
    std::string error;
    EXPECT_FALSE(ReadIcon(pictureResources, pictureResourceCount, "NOSUCHICON", &icon, &error));
    EXPECT_NE(error.find("no icon"), std::string::npos);
    // The splash picture is a picture of another type and size: not an icon.
    EXPECT_FALSE(ReadIcon(pictureResources, pictureResourceCount, "LOGO", &icon, &error));
}

TEST(DesktopIcon, AFileThatCannotBeWrittenIsReportedAndLeftOut) {
    std::string error;
    // The folder does not exist, so the file cannot be opened; the message must name the path.
    EXPECT_FALSE(WritePng(gdi::Surface(4, 4), "/nonexistent-folder/icon.png", &error));
    EXPECT_NE(error.find("/nonexistent-folder/icon.png"), std::string::npos);
}

}  // namespace
}  // namespace packaging
