// icon_png.cpp: reading the icon resource, enlarging it, and writing it with libpng.
#include "packaging/icon_png.h"

#include <png.h>

#include <cstdio>
#include <strings.h>
#include <vector>

#include "platform/inspect.h"

namespace packaging {

// Finds a named icon among the resource entries, scales it up by whole pixel blocks and encodes it
// as an RGB PNG file. ReadIcon fills a surface, Enlarge returns a larger copy and WritePng stores
// either one. Failures come back as false with a sentence in the caller's error string, which
// libpng's error handler also writes to.
bool ReadIcon(const RESOURCEENTRY* entries, int count, const char* name, gdi::Surface* out,
              std::string* error) {
    for (int i = 0; i < count; ++i) {
        const RESOURCEENTRY& entry = entries[i];
        // An integer resource name is a number in a pointer's place, so it must be skipped before
        // strcasecmp reads it as text.
        if (entry.type != RT_ICON || IS_INTRESOURCE(entry.name)) continue;
        if (strcasecmp(entry.name, name) != 0) continue;
        if (!inspect::ReadPicture(entry.data, entry.size, out)) {
            *error = std::string("the icon ") + name + " is not a readable picture";
            return false;
        }
        if (out->width != ICON_SIDE || out->height != ICON_SIDE) {
            *error = std::string("the icon ") + name + " is not 32 x 32 pixels";
            return false;
        }
        return true;
    }
    *error = std::string("there is no icon ") + name;
    return false;
}

gdi::Surface Enlarge(const gdi::Surface& picture, int factor) {
    gdi::Surface big(picture.width * factor, picture.height * factor);
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x)
            big.at(x, y) = picture.at(x / factor, y / factor);
    return big;
}

namespace {

// libpng reports a failure by jumping back here; the message is kept for the caller.
void PngFailed(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    // libpng requires that its error handler not return.
    png_longjmp(png, 1);
}

// Encodes the picture's rows into `file`; false when libpng failed and jumped back to the check
// at the top.
bool Encode(png_structp png, png_infop info, FILE* file, const gdi::Surface& picture,
            const std::vector<png_byte>& rows) {
    // The jump lands here with a nonzero value. The rows and the file belong to WritePng, so the
    // jump skips no destructor and the caller still cleans up.
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y)
        png_write_row(png, &rows[static_cast<size_t>(y) * picture.width * 3]);
    png_write_end(png, info);
    return true;
}

}  // namespace

bool WritePng(const gdi::Surface& picture, const std::string& path, std::string* error) {
    // An empty string after a failure then means that libpng gave no message.
    error->clear();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        *error = "cannot create " + path;
        return false;
    }
    std::vector<png_byte> rows(static_cast<size_t>(picture.width) * picture.height * 3);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            uint32_t p = picture.at(x, y);
            png_byte* rgb = &rows[(static_cast<size_t>(y) * picture.width + x) * 3];
            // The casts keep the low eight bits: 0x123456 gives 0x12, 0x34, 0x56.
            rgb[0] = static_cast<png_byte>(p >> 16);
            rgb[1] = static_cast<png_byte>(p >> 8);
            rgb[2] = static_cast<png_byte>(p);
        }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, error, PngFailed, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = png && info && Encode(png, info, file, picture, rows);
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // fclose comes first so that it runs even after a failed encode; its own failure, such as a
    // last flush to a full disk, counts too.
    written = std::fclose(file) == 0 && written;
    if (!written) {
        if (error->empty()) *error = "cannot write " + path;
        std::remove(path.c_str());
    }
    return written;
}

}  // namespace packaging
