// icon_png_main.cpp: morvaine_icon_png SIZE FILE: writes the program's icon at SIZE x SIZE pixels
// (a multiple of 32, each icon pixel a square block) to FILE as a PNG.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "packaging/icon_png.h"
#include "resources/pictures.h"

namespace {

// Enlarging more than this makes no icon size a desktop asks for.
constexpr int MAX_FACTOR = 16;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: morvaine_icon_png SIZE FILE\n");
        return 2;
    }
    char* end = nullptr;
    long size = std::strtol(argv[1], &end, 10);
    if (*end != '\0' || size <= 0 || size % packaging::ICON_SIDE != 0 ||
        size / packaging::ICON_SIDE > MAX_FACTOR) {
        std::fprintf(stderr, "morvaine_icon_png: SIZE must be a multiple of %d up to %d, not %s\n",
                     packaging::ICON_SIDE, packaging::ICON_SIDE * MAX_FACTOR, argv[1]);
        return 2;
    }
    gdi::Surface icon;
    std::string error;
    int factor = static_cast<int>(size) / packaging::ICON_SIDE;
    if (!packaging::ReadIcon(pictureResources, pictureResourceCount, packaging::ICON_NAME, &icon,
                             &error) ||
        !packaging::WritePng(packaging::Enlarge(icon, factor), argv[2], &error)) {
        std::fprintf(stderr, "morvaine_icon_png: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
