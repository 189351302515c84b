// atlas_merge.cpp: the part files read and checked line by line, and merged into the atlas. A part
// proves what it holds by its name: every seed of its range, once, and nothing else.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include "platform/files/replacing_writer.h"
#include "tools/solver/atlas.h"
#include "tools/won_table/atlas_reader.h"

namespace solver {

namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string status;  // "won", "lost" or "unknown"
    std::string budget;  // as the part gives it
    std::string part;    // the file it came from, to name in a contradiction
};

bool Digits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The range a part's name gives, "SSSSS-EEEEE.txt"; false for another name.
bool PartRange(const std::string& name, uint32_t* first, uint32_t* last) {
    if (name.size() != 15 || name[5] != '-' || name.substr(11) != ".txt") return false;
    std::string a = name.substr(0, 5), b = name.substr(6, 5);
    if (!Digits(a) || !Digits(b)) return false;
    *first = static_cast<uint32_t>(std::strtoul(a.c_str(), nullptr, 10));
    *last = static_cast<uint32_t>(std::strtoul(b.c_str(), nullptr, 10));
    return *first <= *last && *last < GAME_COUNT;
}

// The seeds of the atlas already at `path`: the lines it holds. None when there is no file.
size_t SeedsHeld(const fs::path& path) {
    std::ifstream in(path);
    size_t lines = 0;
    for (std::string line; std::getline(in, line);)
        lines += !line.empty();
    return lines;
}

bool Decided(const Entry& e) {
    return e.status != "unknown";
}

}  // namespace

std::string PartName(uint32_t first, uint32_t last) {
    char name[32];
    std::snprintf(name, sizeof name, "%05u-%05u.txt", first, last);
    return name;
}

std::string BudgetText(double seconds) {
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed);
    return ec == std::errc() ? std::string(text, end) : "0";
}

namespace {

bool ReadPart(const fs::path& path, std::vector<std::pair<uint32_t, Entry>>* entries,
              std::string* error) {
    uint32_t first = 0, last = 0;
    std::string name = path.filename().string();
    if (!PartRange(name, &first, &last)) {
        *error = path.string() + ": not a part's name (SSSSS-EEEEE.txt)";
        return false;
    }
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        *error = path.string() + (fs::exists(path, ec) ? ": not a file" : ": no such file");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read " + path.string();
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        *error = "cannot read " + path.string();
        return false;
    }
    if (!text.empty() && text.back() != '\n') {
        *error = path.string() + ": the last line is cut short";
        return false;
    }
    std::vector<bool> met(last - first + 1);
    size_t start = 0;
    for (int number = 1; start < text.size(); ++number) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        start = end + 1;
        won_table::AtlasLine read;
        std::string why;
        auto fail = [&](const std::string& what) {
            *error = path.string() + ": line " + std::to_string(number) + ": " + what + ": \"" +
                     line + "\"";
            return false;
        };
        if (!won_table::ParseAtlasLine(line, &read, &why)) return fail(why);
        uint32_t seed = read.game;
        Entry entry{read.status, read.budget, name};
        if (seed < first || seed > last) return fail("the seed is outside the part's range");
        if (met[seed - first]) return fail("the seed is there twice");
        met[seed - first] = true;
        entries->emplace_back(seed, entry);
    }
    for (uint32_t i = 0; i < met.size(); ++i) {
        if (!met[i]) {
            *error = path.string() + ": seed " + std::to_string(first + i) + " is missing";
            return false;
        }
    }
    return true;
}

}  // namespace

bool PartIsWhole(const std::string& path, std::string* why) {
    std::vector<std::pair<uint32_t, Entry>> entries;
    return ReadPart(path, &entries, why);
}

bool MergeAtlas(const std::string& partsDir, const std::string& outFile, uint32_t first,
                uint32_t last, std::string* error) {
    std::map<uint32_t, Entry> merged;
    std::error_code ec;
    std::set<fs::path> parts;
    for (const fs::directory_entry& entry : fs::directory_iterator(partsDir, ec))
        if (entry.path().extension() == ".txt") parts.insert(entry.path());
    if (ec) {
        *error = "cannot list " + partsDir + ": " + ec.message();
        return false;
    }
    if (parts.empty()) {
        *error = "no part files in " + partsDir;
        return false;
    }
    for (const fs::path& part : parts) {
        std::vector<std::pair<uint32_t, Entry>> entries;
        if (!ReadPart(part, &entries, error)) return false;
        for (auto& [seed, entry] : entries) {
            auto [found, added] = merged.try_emplace(seed, entry);
            if (added) continue;
            Entry& kept = found->second;
            if (Decided(kept) && Decided(entry) && kept.status != entry.status) {
                *error = "seed " + std::to_string(seed) + " is " + kept.status + " in " +
                         kept.part + " and " + entry.status + " in " + entry.part;
                return false;
            }
            // The decided entry wins over an unknown one; between two alike, the larger budget.
            bool better = Decided(entry) != Decided(kept)
                              ? Decided(entry)
                              : std::strtod(entry.budget.c_str(), nullptr) >
                                    std::strtod(kept.budget.c_str(), nullptr);
            if (better) kept = entry;
        }
    }
    uint32_t lowest = merged.begin()->first, highest = merged.rbegin()->first;
    if (merged.size() != highest - lowest + 1) {
        uint32_t expected = lowest;
        for (const auto& [seed, entry] : merged) {
            if (seed != expected) break;
            ++expected;
        }
        *error = "the parts in " + partsDir + " leave out seed " + std::to_string(expected);
        return false;
    }
    if (first <= last && (lowest > first || highest < last)) {
        *error = "the parts in " + partsDir + " leave out seed " +
                 std::to_string(lowest > first ? first : highest + 1);
        return false;
    }
    size_t held = SeedsHeld(outFile);
    if (merged.size() < held) {
        *error = outFile + " holds " + std::to_string(held) + " seeds and the parts only " +
                 std::to_string(merged.size()) + ": it is left as it is";
        return false;
    }
    std::string text;
    int won = 0, lost = 0;
    for (const auto& [seed, entry] : merged) {
        text += std::to_string(seed) + ' ' + entry.status + ' ' + entry.budget + '\n';
        won += entry.status == "won";
        lost += entry.status == "lost";
    }
    fs::path out = outFile;
    if (out.has_parent_path()) fs::create_directories(out.parent_path(), ec);
    if (!files::ReplaceFile(outFile, text, error)) return false;
    std::fprintf(stderr, "atlas: %zu seeds: %d won, %d lost, %zu unknown\n", merged.size(), won,
                 lost, merged.size() - won - lost);
    return true;
}

}  // namespace solver
