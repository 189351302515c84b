// main.cpp: morvaine_won_table ATLAS SOURCE writes the won games of ATLAS as C++ source. A missing
// atlas is an empty table (no game known to be winnable yet); a damaged one fails the build.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <unistd.h>

#include "tools/won_table/atlas_reader.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: morvaine_won_table ATLAS SOURCE\n");
        return 2;
    }
    won_table::WonTable table;
    std::ifstream atlas(argv[1], std::ios::binary);
    std::string error;
    if (!atlas) {
        std::istringstream empty;
        won_table::ReadAtlas(empty, &table, &error);
    } else if (!won_table::ReadAtlas(atlas, &table, &error)) {
        std::fprintf(stderr, "morvaine_won_table: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::string source = won_table::TableSource(table);
    // An unchanged table leaves the source as it is, so that nothing is compiled again.
    std::ifstream before(argv[2], std::ios::binary);
    std::string old((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
    if (before && old == source) return 0;
    // Several builds of the table may run at once (one per target that needs it): each writes its
    // own file and renames it into place whole.
    std::string temporary = std::string(argv[2]) + ".new." + std::to_string(getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << source;
        if (!out.flush()) {
            std::fprintf(stderr, "morvaine_won_table: cannot write %s\n", temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "morvaine_won_table: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
