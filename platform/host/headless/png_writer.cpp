// png_writer.cpp: writes a block of pixels to an 8-bit RGB PNG file through libpng, replacing the
// file whole through the replacing writer.
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/files/replacing_writer.h"
#include "platform/host/headless/headless.h"

namespace host::headless {
namespace {

// libpng hands its output here; a failed write stops the picture at once.
void WriteToFile(png_structp png, png_bytep data, png_size_t length) {
    auto* writer = static_cast<files::ReplacingWriter*>(png_get_io_ptr(png));
    if (!writer->Write(data, length)) png_error(png, "the file cannot be written");
}

void FlushNothing(png_structp) {}

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

}  // namespace

bool WriteSurfacePng(const gdi::Surface& pixels, const RECT* region, const std::string& path,
                     std::string* error) {
    RECT r{0, 0, pixels.width, pixels.height};
    if (region) {
        r.left = std::max(region->left, 0);
        r.top = std::max(region->top, 0);
        r.right = std::min(region->right, pixels.width);
        r.bottom = std::min(region->bottom, pixels.height);
    }
    const int width = r.right - r.left, height = r.bottom - r.top;
    if (width <= 0 || height <= 0) {
        SetError(error, "the region to write is empty");
        return false;
    }

    files::ReplacingWriter file;
    std::string reason;
    if (!file.Begin(path, &reason)) {
        SetError(error, path + ": " + reason);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        SetError(error, "out of memory");
        return false;
    }
    std::vector<png_byte> row(static_cast<size_t>(width) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        file.Abandon();
        SetError(error, path + ": could not be written");
        return false;
    }
    png_set_write_fn(png, &file, WriteToFile, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            uint32_t p = pixels.at(x, y);
            png_byte* out = &row[static_cast<size_t>(x - r.left) * 3];
            out[0] = static_cast<png_byte>(p >> 16);
            out[1] = static_cast<png_byte>(p >> 8);
            out[2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (!file.Commit(&reason)) {
        SetError(error, path + ": " + reason);
        return false;
    }
    return true;
}

bool WritePng(SurfaceId id, const RECT* region, const std::string& path, std::string* error) {
    const gdi::Surface* screen = OnScreen(id);
    if (!screen) {
        if (error) *error = "no such surface";
        return false;
    }
    return WriteSurfacePng(*screen, region, path, error);
}

}  // namespace host::headless
