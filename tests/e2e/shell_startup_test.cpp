// shell_startup_test.cpp: the start as a person sees it on screens of every size class: the notice
// alone first, then the main window sized for the class with its status bar, the splash's three
// seconds, and the variation flags read from the INI file.
#include <gtest/gtest.h>

#include "tests/e2e/shell_probes.h"

namespace shell_e2e {
namespace {

using e2e::FindChild;
using e2e::FindWindow;

// Starts the program in a fresh folder for each case and compares its dumps, shots and INI file
// with values worked out from the case. One group varies the screen and checks the window's place,
// size and first deal; another varies how the notice is closed; the last varies the INI text and
// reads the flags back from the dialog. Each script has to get past the notice before it can reach
// the main window.
struct ScreenCase {
    const char* screen;
    int screenWidth, screenHeight;
    int sizeClass;
};

// The full-screen client area is the screen less a 20-pixel caption: class 3 beyond 780 pixels
// across, else class 1 at 300 or fewer down, else class 2.
const ScreenCase screenCases[] = {
    {"1024x768", 1024, 768, 3}, {"781x320", 781, 320, 3}, {"640x480", 640, 480, 2},
    {"780x321", 780, 321, 2},   {"780x320", 780, 320, 1}, {"640x320", 640, 320, 1},
};

class StartupOnScreen : public ShellScenario, public testing::WithParamInterface<ScreenCase> {};

TEST_P(StartupOnScreen, NoticeAloneThenTheWindowOfTheClassDealtAfterTheSplash) {
    const ScreenCase& c = GetParam();
    Play(
        "dump notice.json\n"
        "button 100\n"
        "dump dealt.json\n"
        "shot dealt.png\n",
        {"--screen", c.screen, "--clock", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    nlohmann::json notice = Dump("notice.json");
    ASSERT_EQ(notice["windows"].size(), 1u) << "the notice comes before the main window exists";
    EXPECT_EQ(notice["windows"][0]["class"], "dialog");
    EXPECT_EQ(notice["windows"][0]["title"], "FREEWARE NOTICE");
    EXPECT_EQ(notice["resources"]["bitmaps"], 0);

    nlohmann::json dealt = Dump("dealt.json");
    const nlohmann::json* main = FindWindow(dealt, "MainClass");
    ASSERT_NE(main, nullptr);
    int width = StartWidth(c.sizeClass);
    int height = StartHeight(c.sizeClass);
    int left = (c.screenWidth - width) / 2;  // truncated toward zero, also when the window is wider
    EXPECT_EQ((*main)["rect"],
              nlohmann::json::array({left, MENU_HEIGHT, left + width, MENU_HEIGHT + height}));
    int clientWidth = width - FRAME_EXTRA_WIDTH;
    int clientHeight = height - FRAME_EXTRA_HEIGHT;
    EXPECT_EQ((*main)["client"], nlohmann::json::array({clientWidth, clientHeight}));

    EXPECT_EQ(e2e::StatusText(dealt), "Score: 0 ");
    EXPECT_TRUE(e2e::StatusVisible(dealt));
    const nlohmann::json* bar = FindChild(*main, 0);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ((*bar)["rect"],
              nlohmann::json::array({0, clientHeight - MENU_HEIGHT, clientWidth, clientHeight}));

    int dismissed = notice["clock_ms"].get<int>() + NOTICE_CLICK_MS;
    EXPECT_GE(dealt["clock_ms"].get<int>() - dismissed, 3000) << "the splash stays three seconds";
    EXPECT_EQ(dealt["resources"]["bitmaps"], 53);

    const TableMeasures& m = Measures(c.sizeClass);
    e2e::Picture shot = Shot("dealt.png");
    ASSERT_EQ(shot.width, clientWidth);
    for (int f = 0; f < 8; ++f)
        EXPECT_TRUE(EmptyPlaceAt(shot, m.foundationLeft(f), m.topMargin, m.cardWidth, m.cardHeight))
            << f;
    EXPECT_EQ(WasteCount(shot, m), 0);
    int statusTop = clientHeight - MENU_HEIGHT;
    if (m.tableauTop() + 3 * m.columnStep + m.cardHeight <
        statusTop) {  // small columns end under the bar
        EXPECT_EQ(ColumnLengths(shot, m, 0, statusTop), std::vector<int>(10, 4));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, StartupOnScreen, testing::ValuesIn(screenCases),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             // Test names may hold only letters, digits and underscores, which the
                             // screen strings keep to.
                             return "Screen" + std::string(info.param.screen);
                         });

// However the notice is closed, the program goes on to its first deal.
class NoticeClosed : public ShellScenario, public testing::WithParamInterface<const char*> {};

TEST_P(NoticeClosed, TheProgramGoesOnToItsFirstDeal) {
    Play(std::string("dump notice.json\n") + GetParam() + "\ndump dealt.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    nlohmann::json dealt = Dump("dealt.json");
    EXPECT_EQ(FindWindow(dealt, "dialog"), nullptr);
    const nlohmann::json* main = FindWindow(dealt, "MainClass");
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(e2e::MenuItemGreyed(*main, 102)) << "Restart is enabled by the first deal";
    // Counted from the notice's dump, so the time taken to close it is included; this holds for
    // each way of closing without knowing what that way costs.
    EXPECT_GE(dealt["clock_ms"].get<int>() - Dump("notice.json")["clock_ms"].get<int>(), 3000);
}

// The names are picked by position, so they must stay in the order of the values given to the Ways
// suite, one for each.
std::string WayName(const testing::TestParamInfo<const char*>& info) {
    static const char* const names[] = {"OkButton", "ReturnKey", "EscapeKey", "CloseBox"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Ways, NoticeClosed,
                         testing::Values("button 100", "key Return", "key Escape", "close"),
                         WayName);

// Bit 0 of the value is reuseOnce and bit 1 is fromFoundation: 7 sets both, 4 sets neither, 2 sets
// only the second and 1 only the first. An `ini` of nullopt means that no file is written at all,
// which differs from a file without the key.
struct IniCase {
    const char* name;
    std::optional<std::string> ini;
    bool reuseOnce, fromFoundation;
};

// Only the two lowest bits of the value count; anything missing or unreadable is no variation.
const IniCase iniCases[] = {
    {"Seven", "[morvai_f]\r\nVariation=7\r\n", true, true},
    {"Four", "[morvai_f]\r\nVariation=4\r\n", false, false},
    {"Two", "[other]\r\nkept=1\r\n[morvai_f]\r\nVariation=2\r\n", false, true},
    {"One", "[morvai_f]\nVariation=1\n", true, false},
    {"MissingKey", "[morvai_f]\r\nOther=3\r\n[elsewhere]\r\nVariation=3\r\n", false, false},
    {"NotANumber", "[morvai_f]\r\nVariation=lots\r\n", false, false},
    {"NoFile", std::nullopt, false, false},
};

class FlagsFromIni : public ShellScenario, public testing::WithParamInterface<IniCase> {};

TEST_P(FlagsFromIni, VariationsShowsTheFlagsAndCancelWritesNothing) {
    const IniCase& c = GetParam();
    Prepare(c.ini);
    Play(
        "button 100\n"
        "menu Game/Variations\n"
        "dump variations.json\n"
        "button 105\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    nlohmann::json dump = Dump("variations.json");
    const nlohmann::json* dialog = FindWindow(dump, "dialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ((*dialog)["title"], "Game Variations");
    EXPECT_EQ(FindChild(*dialog, 102)->at("checked"), c.reuseOnce);
    EXPECT_EQ(FindChild(*dialog, 106)->at("checked"), c.fromFoundation);
    if (c.ini)
        EXPECT_EQ(IniText(), *c.ini);
    else
        EXPECT_FALSE(e2e::FileExists(IniPath()));
}

INSTANTIATE_TEST_SUITE_P(Values, FlagsFromIni, testing::ValuesIn(iniCases),
                         [](const testing::TestParamInfo<IniCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace shell_e2e
