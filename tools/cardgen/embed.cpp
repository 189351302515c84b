// embed.cpp: the generated source, one aligned byte array per picture.
#include "tools/cardgen/embed.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "tools/cardgen/dib.h"

namespace cardgen {

namespace {

// Turns pictures into C++ source text: EncodeDib gives each image's bytes, WriteArray prints them
// as a hex array, and a second pass writes a table row for each. The arrays come first because the
// rows refer to them by symbol. The text replaces the target only once it is complete.
constexpr int BYTES_PER_LINE = 16;

void WriteArray(std::ofstream& out, const std::string& symbol, const std::vector<uint8_t>& bytes) {
    out << "alignas(4) const unsigned char " << symbol << "[" << bytes.size() << "] = {";
    char hex[8];
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % BYTES_PER_LINE == 0) out << "\n   ";
        // The text is six characters plus the terminator, as in " 0xff,", so it fits the buffer.
        std::snprintf(hex, sizeof hex, " 0x%02x,", bytes[i]);
        out << hex;
    }
    out << "\n};\n\n";
}

}  // namespace

void WriteEmbeddedSource(const std::string& path, const std::vector<Picture>& pictures) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot create " + temporary);
        out << "// pictures.cpp: made by cardgen at build time: the program's card sets, splash "
               "and icon\n"
               "// as 4-bit DIBs (BITMAPINFOHEADER, the 16 VGA colours, rows bottom-up).\n"
               "#include \"resources/pictures.h\"\n\nnamespace {\n\n";
        for (const Picture& p : pictures)
            WriteArray(out, "picture_" + p.name, EncodeDib(p.image));
        out << "}  // namespace\n\nconst RESOURCEENTRY pictureResources[] = {\n";
        for (const Picture& p : pictures)
            out << "    {" << (p.kind == PictureKind::ICON ? "RT_ICON" : "RT_BITMAP") << ", \""
                << p.name << "\", picture_" << p.name << ", sizeof picture_" << p.name << "},\n";
        out << "};\n\nconst int pictureResourceCount = " << pictures.size() << ";\n";
        out.close();
        if (!out) throw std::runtime_error("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot rename " + temporary + " to " + path);
    }
}

}  // namespace cardgen
