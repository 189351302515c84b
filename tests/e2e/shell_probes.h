// shell_probes.h: what the shell's end-to-end tests read off the screen and the files: card places
// and column lengths in a shot, INI values, and a fixture that keeps each run's folder on failure.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"

namespace shell_e2e {

// The table's measures in one size class, as a person measuring the screen finds them.
struct TableMeasures {
    int sizeClass;
    int cardWidth, cardHeight, gap, wasteStep, topMargin, columnStep;
    int pitch() const { return gap + cardWidth; }
    int tableauTop() const { return 3 * topMargin + 2 * cardHeight; }
    int columnLeft(int column) const { return gap + column * pitch(); }
    int foundationLeft(int foundation) const { return gap + (foundation + 1) * pitch(); }  // 0..7
    int secondRowTop() const { return 2 * topMargin + cardHeight; }
};
const TableMeasures& Measures(int sizeClass);

constexpr int MENU_HEIGHT = 18;        // the menu bar's height, also the status bar's
constexpr int FRAME_EXTRA_WIDTH = 24;  // window width less client width
constexpr int FRAME_EXTRA_HEIGHT = 46;
constexpr int NOTICE_CLICK_MS = 300;  // `button 100` on the notice: a move, a press, a release

// The large cards' window at the start on a wide screen, and a click on the middle of its stock.
constexpr int LARGE_CLIENT_HEIGHT = 410;
constexpr int LARGE_STATUS_TOP = LARGE_CLIENT_HEIGHT - MENU_HEIGHT;
inline const char* const TURN_LARGE_STOCK = "click 39 155\n";

// The main window's size at start for a size class: ten columns and their gaps plus two menu
// heights across, four card heights and menu heights down.
int StartWidth(int sizeClass);
int StartHeight(int sizeClass);

// An empty card place (white inside a black outline, the cloth just beyond its right and bottom
// edges) of exactly w x h at x, y.
testing::AssertionResult EmptyPlaceAt(const e2e::Picture& shot, int x, int y, int w, int h);
// Whether the foundation (0..7) shows its empty place.
bool FoundationEmpty(const e2e::Picture& shot, const TableMeasures& m, int foundation);
// The number of cards a column shows: the lowest card edge below the tableau's top, counted in
// column steps, with `scroll` steps scrolled away; rows from `bottom` down are not looked at.
int ColumnLength(const e2e::Picture& shot, const TableMeasures& m, int column, int scroll,
                 int bottom);
std::vector<int> ColumnLengths(const e2e::Picture& shot, const TableMeasures& m, int scroll,
                               int bottom);
// The number of cards fanned on the waste (below the 35 shown at most).
int WasteCount(const e2e::Picture& shot, const TableMeasures& m);
// Whether rows [top, bottom) of two shots are the same, pixel for pixel.
bool SameRows(const e2e::Picture& a, const e2e::Picture& b, int top, int bottom);
// Whether rows [top, bottom) of `a` are rows [top + shift, bottom + shift) of `b`.
bool RowsShifted(const e2e::Picture& a, const e2e::Picture& b, int top, int bottom, int shift);
bool AllGreen(const e2e::Picture& shot, int top, int bottom);

// The value of `key` in `section` of an INI text; nothing when either is absent.
std::optional<std::string> IniValue(const std::string& text, const std::string& section,
                                    const std::string& key);

// Whether the check box `id` of the top-most dialog in a dump is checked; false when absent.
bool DialogBoxChecked(const nlohmann::json& dump, int id);

// The menu texts of the main window in their order, separators as "-".
std::vector<std::string> MenuTexts(const nlohmann::json& mainWindow);

using e2e::InteractiveRun;

// Runs scripts in fresh folders; a passing test removes its folder, a failing one keeps it and
// names it, so its dumps and shots can be looked at.
class ShellScenario : public testing::Test {
  protected:
    void TearDown() override;
    // Makes the folder and its settings folder, with tavrine.ini holding `ini` when given.
    void Prepare(const std::optional<std::string>& ini = std::nullopt);
    // Runs `script` (prepared first when not yet).
    const e2e::Run& Play(const std::string& script, std::vector<std::string> args = {});
    nlohmann::json Dump(const std::string& name) const;
    e2e::Picture Shot(const std::string& name) const;
    std::string IniText() const;
    std::string IniPath() const { return configDir + "/tavrine.ini"; }

    std::string folder;
    std::string configDir;
    e2e::Run run;
};

}  // namespace shell_e2e
