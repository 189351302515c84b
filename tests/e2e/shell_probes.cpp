// shell_probes.cpp: reading card places, column lengths and INI values back from what a run wrote.
#include "tests/e2e/shell_probes.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace shell_e2e {

namespace {

// Turns the pixels of a shot and the text of dumps and INI files into counts and yes-or-no answers
// that a test can compare. The card probes take their places from the Measures row of the size
// class and tell cards from the table by the exact cloth colour, so their scans stop at the first
// pixel that differs from it. The fixture orders a test's steps: Prepare makes the folders, Play
// runs the program in them, and Dump, Shot and IniText then read what the run left there.
constexpr uint32_t CLOTH = 0x007F00;
constexpr uint32_t BLACK = 0x000000;
constexpr uint32_t WHITE = 0xFFFFFF;

std::string Hex(uint32_t pixel) {
    std::ostringstream out;
    out << "0x" << std::hex << pixel;
    return out.str();
}

// A line of blanks returns early because it has no first character to cut from. The carriage
// return is in the set because getline leaves it on lines that end in CRLF.
std::string Trim(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

const TableMeasures& Measures(int sizeClass) {
    static const TableMeasures table[] = {
        {1, 39, 27, 6, 8, 2, 10},
        {2, 51, 70, 6, 12, 4, 16},
        {3, 71, 96, 4, 16, 6, 20},
    };
    if (sizeClass < 1 || sizeClass > 3)
        throw std::out_of_range("no size class " + std::to_string(sizeClass));
    return table[sizeClass - 1];
}

// For class 3 this is 10 * 71 + 11 * 4 + 2 * 18 = 790, and StartHeight gives 4 * (18 + 96) = 456.
// Less the frame extras, that leaves the client area of 766 x 410.
int StartWidth(int sizeClass) {
    const TableMeasures& m = Measures(sizeClass);
    return 10 * m.cardWidth + 11 * m.gap + 2 * MENU_HEIGHT;
}

int StartHeight(int sizeClass) {
    return 4 * (MENU_HEIGHT + Measures(sizeClass).cardHeight);
}

testing::AssertionResult EmptyPlaceAt(const e2e::Picture& shot, int x, int y, int w, int h) {
    struct Probe {
        int px, py;
        uint32_t expected;
        const char* what;
    };
    const Probe probes[] = {
        {x, y + h / 2, BLACK, "left edge"},
        {x + w - 1, y + h / 2, BLACK, "right edge"},
        {x + w / 2, y, BLACK, "top edge"},
        {x + w / 2, y + h - 1, BLACK, "bottom edge"},
        {x + 1, y + 1, WHITE, "inside, top left"},
        {x + w - 2, y + h - 2, WHITE, "inside, bottom right"},
        {x + w / 2, y + h / 2, WHITE, "inside, middle"},
        {x + w, y + h / 2, CLOTH, "beyond the right edge"},
        {x + w / 2, y + h, CLOTH, "beyond the bottom edge"},
        {x - 1, y + h / 2, CLOTH, "before the left edge"},
    };
    for (const Probe& p : probes) {
        if (p.px < 0 || p.py < 0 || p.px >= shot.width || p.py >= shot.height)
            return testing::AssertionFailure()
                   << p.what << " (" << p.px << ", " << p.py << ") is off the shot";
        uint32_t pixel = shot.at(p.px, p.py);
        if (pixel != p.expected)
            return testing::AssertionFailure()
                   << "empty place " << w << "x" << h << " at (" << x << ", " << y
                   << "): " << p.what << " (" << p.px << ", " << p.py << ") is " << Hex(pixel)
                   << ", expected " << Hex(p.expected);
    }
    return testing::AssertionSuccess();
}

bool FoundationEmpty(const e2e::Picture& shot, const TableMeasures& m, int foundation) {
    return EmptyPlaceAt(shot, m.foundationLeft(foundation), m.topMargin, m.cardWidth, m.cardHeight);
}

int ColumnLength(const e2e::Picture& shot, const TableMeasures& m, int column, int scroll,
                 int bottom) {
    int x = m.columnLeft(column) + m.cardWidth / 2;
    for (int y = std::min(bottom, shot.height) - 1; y >= m.tableauTop(); --y) {
        if (shot.at(x, y) == CLOTH) continue;
        int lastCardTop = y + 1 - m.cardHeight + scroll * m.columnStep - m.tableauTop();
        if (lastCardTop < 0 || lastCardTop % m.columnStep != 0) return -1;  // no card edge there
        return lastCardTop / m.columnStep + 1;
    }
    return 0;
}

std::vector<int> ColumnLengths(const e2e::Picture& shot, const TableMeasures& m, int scroll,
                               int bottom) {
    std::vector<int> lengths;
    for (int c = 0; c < 10; ++c)
        lengths.push_back(ColumnLength(shot, m, c, scroll, bottom));
    return lengths;
}

int WasteCount(const e2e::Picture& shot, const TableMeasures& m) {
    int y = m.secondRowTop() + m.cardHeight / 2;
    int first = 2 * m.gap + m.cardWidth;
    for (int x = shot.width - 1; x >= first; --x) {
        if (shot.at(x, y) == CLOTH) continue;
        // The fan starts at the second column's left edge, 79 for the large cards. With 11 cards
        // the last pixel is at 309, so this is 310 - 71 - 79 = 160, and 160 / 16 + 1 = 11.
        int lastCardLeft = x + 1 - m.cardWidth - first;
        if (lastCardLeft < 0 || lastCardLeft % m.wasteStep != 0) return -1;
        return lastCardLeft / m.wasteStep + 1;
    }
    return 0;
}

bool SameRows(const e2e::Picture& a, const e2e::Picture& b, int top, int bottom) {
    return RowsShifted(a, b, top, bottom, 0);
}

bool RowsShifted(const e2e::Picture& a, const e2e::Picture& b, int top, int bottom, int shift) {
    if (a.width != b.width || top < 0 || bottom > a.height || bottom + shift > b.height ||
        top + shift < 0)
        return false;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.at(x, y) != b.at(x, y + shift)) return false;
    return true;
}

bool AllGreen(const e2e::Picture& shot, int top, int bottom) {
    // The cloth's outline runs down the left edge of the client area.
    for (int y = top; y < bottom; ++y)
        for (int x = 1; x < shot.width; ++x)
            if (shot.at(x, y) != CLOTH) return false;
    return true;
}

std::optional<std::string> IniValue(const std::string& text, const std::string& section,
                                    const std::string& key) {
    std::istringstream in(text);
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        std::string t = Trim(line);
        if (!t.empty() && t.front() == '[') {
            inSection = t == "[" + section + "]";
            continue;
        }
        size_t equals = t.find('=');
        if (inSection && equals != std::string::npos && Trim(t.substr(0, equals)) == key)
            return Trim(t.substr(equals + 1));
    }
    return std::nullopt;
}

bool DialogBoxChecked(const nlohmann::json& dump, int id) {
    const nlohmann::json* dialog = e2e::FindWindow(dump, "dialog");
    const nlohmann::json* box = dialog ? e2e::FindChild(*dialog, id) : nullptr;
    return box && box->value("checked", false);
}

std::vector<std::string> MenuTexts(const nlohmann::json& mainWindow) {
    std::vector<std::string> texts;
    for (const auto& popup : mainWindow.at("menu")) {
        texts.push_back(popup.at("text").get<std::string>() + ":");
        for (const auto& item : popup.at("items"))
            texts.push_back(item.contains("separator") ? "-" : item.at("text").get<std::string>());
    }
    return texts;
}

void ShellScenario::TearDown() {
    // An empty folder name means that nothing was prepared, so there is nothing to keep or remove.
    if (folder.empty()) return;
    if (HasFailure())
        std::fprintf(stderr, "the run's files are kept in %s\n", folder.c_str());
    else
        e2e::RemoveFolder(folder);
}

void ShellScenario::Prepare(const std::optional<std::string>& ini) {
    folder = e2e::MakeTempFolder();
    configDir = folder + "/config";
    std::filesystem::create_directories(configDir);
    // Binary mode keeps the line ends as given, so a test can compare the file byte for byte after
    // the run. The temporary stream closes at the end of this statement, before the program
    // starts.
    if (ini) std::ofstream(IniPath(), std::ios::binary) << *ini;
}

const e2e::Run& ShellScenario::Play(const std::string& script, std::vector<std::string> args) {
    // A folder already prepared is used again, so an INI file written by Prepare, or left by an
    // earlier Play of the same test, is there for this run.
    if (folder.empty()) Prepare();
    run = e2e::RunScript(script, std::move(args), folder, configDir);
    return run;
}

nlohmann::json ShellScenario::Dump(const std::string& name) const {
    return e2e::ReadJson(folder + "/" + name);
}

e2e::Picture ShellScenario::Shot(const std::string& name) const {
    e2e::Picture picture;
    if (!e2e::ReadPng(folder + "/" + name, &picture))
        throw std::runtime_error("cannot read the shot " + name);
    return picture;
}

std::string ShellScenario::IniText() const {
    return e2e::ReadFile(IniPath());
}

}  // namespace shell_e2e
