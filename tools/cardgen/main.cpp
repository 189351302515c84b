// main.cpp: cardgen, the build tool that makes the program's pictures and writes them as a source.
//   cardgen --rsvg-convert PROGRAM --deck DECK.svgz --source OUT.cpp [--previews DIRECTORY]
#include <cstdio>
#include <exception>
#include <string>

#include "tools/cardgen/embed.h"
#include "tools/cardgen/picture_set.h"
#include "tools/cardgen/previews.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: cardgen --rsvg-convert PROGRAM --deck DECK.svgz --source OUT.cpp "
                 "[--previews DIRECTORY]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    cardgen::DeckSource deck;
    std::string source;
    std::string previews;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (option == "--rsvg-convert")
            deck.rsvgConvert = value;
        else if (option == "--deck")
            deck.deckPath = value;
        else if (option == "--source")
            source = value;
        else if (option == "--previews")
            previews = value;
        else
            return Usage();
    }
    if (deck.rsvgConvert.empty() || deck.deckPath.empty() || (source.empty() && previews.empty()))
        return Usage();
    try {
        const std::vector<cardgen::Picture> pictures = cardgen::MakeAllPictures(deck);
        if (!source.empty()) cardgen::WriteEmbeddedSource(source, pictures);
        if (!previews.empty()) cardgen::WritePreviews(previews, pictures);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cardgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
