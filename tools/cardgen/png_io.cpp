// png_io.cpp: PNG in and out through libpng's simplified interface.
#include "tools/cardgen/png_io.h"

#include <png.h>

#include <cstring>
#include <stdexcept>

namespace cardgen {

// Decodes a PNG from memory into RGBA pixels, and writes an indexed picture as an enlarged RGB
// file. Both directions go through a png_image that has to be zeroed and given its version before
// the first libpng call. A failed call becomes an exception carrying libpng's own message.
RgbaImage DecodePng(const std::vector<uint8_t>& bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw std::runtime_error(std::string("cannot read the rendered PNG: ") + image.message);
    // The format is set between the two read calls: it makes libpng convert whatever the file
    // holds to RGBA, and PNG_IMAGE_SIZE below depends on it.
    image.format = PNG_FORMAT_RGBA;
    RgbaImage result;
    result.width = int(image.width);
    result.height = int(image.height);
    result.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, result.pixels.data(), 0, nullptr)) {
        const std::string message = image.message;
        png_image_free(&image);
        throw std::runtime_error("cannot decode the rendered PNG: " + message);
    }
    return result;
}

void WritePng(const std::string& path, const IndexedImage& picture, int scale) {
    const int width = picture.Width() * scale;
    const int height = picture.Height() * scale;
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Integer division repeats a source pixel over its block: at scale 3, x 0 to 2 read
            // column 0 and x 3 to 5 read column 1.
            const Rgb c = vgaPalette[picture.At(x / scale, y / scale)];
            uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path + ": " + image.message);
}

}  // namespace cardgen
