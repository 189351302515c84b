// fontgen.cpp: build-time tool that turns two Windows bitmap font files into the glyph tables of
// platform/gdi/font_face.h, as a C++ source file.
//
// Usage: fontgen OUT.cpp SYSTEM.fon DIALOG.fon DIALOG_HEIGHT
// The system font is face 0 of SYSTEM.fon; the dialog font is the strike DIALOG_HEIGHT pixels high
// of face 0 of DIALOG.fon. These files carry only a charmap without an encoding, which has to be
// selected by hand; its codes are the Windows-1252 character codes.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_WINFONTS_H

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/gdi/font_face.h"

namespace {

struct FreeTypeLibrary {
    FT_Library lib = nullptr;
    FreeTypeLibrary() {
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    }
    ~FreeTypeLibrary() {
        if (lib) FT_Done_FreeType(lib);
    }
};

struct FaceHandle {
    FT_Face face = nullptr;
    ~FaceHandle() {
        if (face) FT_Done_Face(face);
    }
};

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "fontgen: %s\n", message.c_str());
    std::exit(1);
}

// Opens face 0 of `path` at the strike `height` pixels high (any strike when height is 0), with the
// encoding-less charmap selected.
void OpenFace(FT_Library lib, const char* path, int height, FaceHandle& out) {
    if (FT_New_Face(lib, path, 0, &out.face) != 0) Fail(std::string("cannot open ") + path);
    FT_Face face = out.face;
    int strike = -1;
    for (int i = 0; i < face->num_fixed_sizes; ++i)
        if (height == 0 || face->available_sizes[i].height == height) strike = i;
    if (strike < 0) Fail(std::string("no strike of the wanted height in ") + path);
    if (FT_Select_Size(face, strike) != 0) Fail(std::string("cannot select the strike in ") + path);
    if (FT_Select_Charmap(face, FT_ENCODING_NONE) != 0)
        Fail(std::string("no charmap without encoding in ") + path);
}

// Writes one FontFace initialiser named `name`.
void WriteFace(std::ostream& out, const char* name, const char* path, FT_Face face) {
    FT_WinFNT_HeaderRec header;
    if (FT_Get_WinFNT_Header(face, &header) != 0) Fail(std::string("not a Windows font: ") + path);
    int height = header.pixel_height;
    if (height > gdi::FONT_MAX_ROWS) Fail(std::string("font too high: ") + path);
    if (header.first_char > gdi::FONT_FIRST_CHAR)
        Fail(std::string("font lacks characters from the space on: ") + path);

    out << "const FontFace " << name << " = {\n";
    out << "    \"" << face->family_name << "\", " << height << ", " << header.ascent << ", "
        << height - header.ascent << ", " << header.internal_leading << ", "
        << header.external_leading << ",\n";
    out << "    " << header.avg_width << ", " << header.max_width << ", " << header.weight << ",\n";
    // The file counts the default and break characters from its first character.
    out << "    " << header.first_char + header.default_char << ", "
        << header.first_char + header.break_char << ", " << int(header.pitch_and_family) << ", "
        << int(header.charset) << ",\n    {\n";

    for (int code = gdi::FONT_FIRST_CHAR; code <= gdi::FONT_LAST_CHAR; ++code) {
        FT_UInt index = FT_Get_Char_Index(face, code);
        if (index == 0) Fail(std::string("missing character in ") + path);
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) Fail("cannot load a glyph");
        FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        int advance = static_cast<int>(slot->advance.x >> 6);
        if (bm.pixel_mode != FT_PIXEL_MODE_MONO || static_cast<int>(bm.rows) != height ||
            static_cast<int>(bm.width) > gdi::FONT_MAX_WIDTH || advance > gdi::FONT_MAX_WIDTH ||
            slot->bitmap_left != 0)
            Fail(std::string("unexpected glyph layout in ") + path);
        out << "        {" << advance << ", {";
        for (int y = 0; y < height; ++y) {
            const unsigned char* row = bm.buffer + y * bm.pitch;
            unsigned mask = 0;
            for (unsigned x = 0; x < bm.width; ++x)
                if (row[x / 8] & (0x80 >> (x % 8))) mask |= 0x8000u >> x;
            out << (y ? ", " : "") << "0x" << std::hex << mask << std::dec;
        }
        out << "}},  // 0x" << std::hex << code << std::dec << "\n";
    }
    out << "    }};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) Fail("usage: fontgen OUT.cpp SYSTEM.fon DIALOG.fon DIALOG_HEIGHT");
    const char* outPath = argv[1];
    int dialogHeight = std::atoi(argv[4]);

    FreeTypeLibrary ft;
    if (!ft.lib) Fail("cannot start FreeType");
    FaceHandle system, dialog;
    OpenFace(ft.lib, argv[2], 0, system);
    OpenFace(ft.lib, argv[3], dialogHeight, dialog);

    std::ostringstream text;
    text << "// Generated at build time by fontgen from Wine's bitmap fonts (LGPL-2.1-or-later, "
            "see\n"
            "// platform/gdi/FONTS-CREDITS). Do not edit.\n"
            "#include \"platform/gdi/font_face.h\"\n\nnamespace gdi {\n\n";
    WriteFace(text, "SYSTEM_FONT_FACE", argv[2], system.face);
    WriteFace(text, "DIALOG_FONT_FACE", argv[3], dialog.face);
    text << "}  // namespace gdi\n";

    // Written beside the target and renamed, so an interrupted run leaves no half file.
    std::string tmpPath = std::string(outPath) + ".tmp";
    {
        std::ofstream file(tmpPath, std::ios::binary | std::ios::trunc);
        file << text.str();
        if (!file) Fail(std::string("cannot write ") + tmpPath);
    }
    if (std::rename(tmpPath.c_str(), outPath) != 0)
        Fail(std::string("cannot rename to ") + outPath);
    return 0;
}
