// runner_extras_test.cpp: extras mode through morvaine-headless: turned on and off and kept for the
// next start, its menu, the game line after every kind of deal, the bold focus ring, and every
// shortcut key against its menu item. The classic program is left exactly as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "model/deal.h"
#include "model/game_number.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "resources/won_games.h"
#include "tests/e2e/extras_support.h"
#include "view/focus.h"
#include "view/geometry.h"

namespace {

using e2e::DISMISS_NOTICE;

constexpr const char* CLOCK_SECONDS = "1000000";  // game 1000000 % 65536 = 16960

// Every file under `folder`, by its path inside it.
std::set<std::string> FilesUnder(const std::string& folder) {
    std::set<std::string> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        files.insert(std::filesystem::relative(it->path(), folder).string());
    return files;
}

nlohmann::json DumpOf(const e2e::Run& run, const std::string& name) {
    return e2e::ReadJson(run.folder + "/" + name);
}

std::string ExpectedLine(uint16_t game) {
    const char* words = IsWonGame(WON_GAMES, game)    ? "winnable"
                        : IsWonGame(LOST_GAMES, game) ? "cannot be won"
                                                      : "not decided";
    return " Game " + std::to_string(game) + ": " + words;
}

TEST(ExtrasMode, TheChoiceIsKeptUntilClassicModeTakesItAway) {
    e2e::KeptFolder folder;
    std::string config = folder / "config";
    std::filesystem::create_directories(config);
    const std::string script = std::string(DISMISS_NOTICE) + "dump d.json\n";
    struct Step {
        std::vector<std::string> args;
        bool extras;  // the run after these options plays in extras mode
    };
    const Step steps[] = {
        {{}, false}, {{"--extras"}, true}, {{}, true}, {{"--classic"}, false},
        {{}, false}, {{"--extras"}, true},
    };
    for (const Step& step : steps) {
        e2e::Run run = e2e::RunScript(script, step.args, folder.path, config);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        nlohmann::json dump = DumpOf(run, "d.json");
        EXPECT_EQ(e2e::MenuBarTexts(dump).size(), step.extras ? 3u : 2u);
        EXPECT_EQ(!e2e::GameLineText(dump).empty(), step.extras);
    }
    // The menu item turns it off at once and for the next start.
    e2e::Run off = e2e::RunScript(std::string(DISMISS_NOTICE) + "menu Extras/Classic Mode\n" +
                                      "dump off.json\nshot off.png\n",
                                  {}, folder.path, config);
    ASSERT_EQ(off.exitCode, 0) << off.stderrText;
    nlohmann::json dump = DumpOf(off, "off.json");
    EXPECT_EQ(e2e::MenuBarTexts(dump), (std::vector<std::string>{"&Game", "&Information"}));
    EXPECT_EQ(e2e::GameLineText(dump), "");
    e2e::Run next = e2e::RunScript(script, {}, folder.path, config);
    EXPECT_EQ(e2e::MenuBarTexts(DumpOf(next, "d.json")).size(), 2u);
    EXPECT_EQ(e2e::ReadFile(config + "/tavrine.ini").find("Extras"), std::string::npos);
}

// The classic program, with or without --classic, leaves no file and no key of its own behind:
// neither in its settings folder nor in its data folder nor anywhere else under the home folder.
TEST(ExtrasMode, AClassicRunWritesNoNewFileOrKey) {
    e2e::KeptFolder folder;
    std::string home = folder / "home";
    std::filesystem::create_directories(home + "/config");
    const std::string script = std::string(DISMISS_NOTICE) +
                               "click 40 160\nmenu Game/New\nmenu Game/Restart\nkey Right\n"
                               "key space\nmenu Game/Exit\n";
    for (std::vector<std::string> args : {std::vector<std::string>{}, {"--classic"}}) {
        args.insert(args.end(), {"--data-dir", home + "/data"});
        std::filesystem::create_directories(folder / "run");
        e2e::Run run = e2e::RunScript(script, args, folder / "run", home + "/config");
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        EXPECT_EQ(FilesUnder(home), (std::set<std::string>{"config"})) << args[0];
        e2e::RemoveFolder(folder / "run");
    }
    // A settings file that the classic program wrote keeps exactly its keys.
    std::filesystem::create_directories(folder / "run");
    e2e::Run variations = e2e::RunScript(
        std::string(DISMISS_NOTICE) + "menu Game/Variations\nbutton 102\nbutton 103\n",
        {"--classic", "--data-dir", home + "/data"}, folder / "run", home + "/config");
    ASSERT_EQ(variations.exitCode, 0) << variations.stderrText;
    EXPECT_EQ(e2e::ReadFile(home + "/config/tavrine.ini"), "[morvai_f]\r\nVariation=1\r\n");
    EXPECT_FALSE(e2e::FileExists(home + "/data"));
}

TEST(ExtrasMode, TheMenuFollowsInformationAndShowsTheKeys) {
    e2e::Run run = e2e::RunExtras(std::string(DISMISS_NOTICE) + "dump d.json\n");
    e2e::KeptFolder kept(run.folder);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    nlohmann::json dump = DumpOf(run, "d.json");
    EXPECT_EQ(e2e::MenuBarTexts(dump),
              (std::vector<std::string>{"&Game", "&Information", "E&xtras"}));
    struct Item {
        int id;
        const char* text;
        bool greyed;
    };
    const Item items[] = {
        {IDM_NEW, "&New\tF2", false},
        {IDM_UNDO, "&Undo\tCtrl+Z", true},
        {IDM_REDO, "re&Do\tCtrl+Y", true},
        {IDM_HELP, "&Help\tF1", false},
        {IDM_RESTART, "&Restart", false},
        {IDM_DEAL_NUMBER, "Deal &Game Number...", false},
        {IDM_CLASSIC_MODE, "&Classic Mode", false},
        {IDM_DEAL_WINNABLE, "Deal &Winnable Games Only", WON_GAME_COUNT == 0},
    };
    for (const Item& item : items) {
        const nlohmann::json* found = e2e::MenuItem(dump, item.id);
        ASSERT_NE(found, nullptr) << item.text;
        EXPECT_EQ(found->at("text"), item.text);
        EXPECT_EQ(found->at("greyed"), item.greyed) << item.text;
    }
}

// After the first deal, a New, a Restart, --game and a Load, the line names the game on the table
// and what the atlas says of it; the score keeps its own part of the bar at every card size.
TEST(ExtrasMode, TheGameLineNamesTheGameAfterEveryDeal) {
    e2e::Run run = e2e::RunExtras(std::string(DISMISS_NOTICE) +
                                      "dump first.json\nmenu Game/Save\nbutton 101\nkey Return\n"
                                      "click 40 160\nmenu Game/Restart\ndump restart.json\n",
                                  {"--clock", CLOCK_SECONDS});
    e2e::KeptFolder kept(run.folder);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // The clock's game, as the saved deck tells it.
    std::string saved = e2e::ReadFile(run.folder + "/morvsave.000");
    ASSERT_GE(saved.size(), static_cast<size_t>(2 + DECK_SIZE));
    uint16_t clockGame = 0;
    ASSERT_TRUE(FindGameOfDeck(reinterpret_cast<const CardCode*>(saved.data() + 2), &clockGame));
    EXPECT_EQ(clockGame / 16, (std::stoul(CLOCK_SECONDS) % GAME_COUNT) / 16);
    EXPECT_EQ(e2e::GameLineText(DumpOf(run, "first.json")), ExpectedLine(clockGame));
    EXPECT_EQ(e2e::GameLineText(DumpOf(run, "restart.json")), ExpectedLine(clockGame));

    e2e::Run chosen = e2e::RunExtras(std::string(DISMISS_NOTICE) +
                                         "dump d.json\nmenu Game/Load\nbutton 101\n"
                                         "dump loaded.json\n",
                                     {"--game", "4242", "--clock", CLOCK_SECONDS}, run.folder);
    ASSERT_EQ(chosen.exitCode, 0) << chosen.stderrText;
    EXPECT_EQ(e2e::GameLineText(DumpOf(chosen, "d.json")), ExpectedLine(4242));
    EXPECT_EQ(e2e::GameLineText(DumpOf(chosen, "loaded.json")), ExpectedLine(clockGame));

    // Large, medium and small cards.
    for (const char* screen : {"1024x768", "700x500", "640x300"}) {
        e2e::Run sized = e2e::RunExtras(std::string(DISMISS_NOTICE) + "dump d.json\n",
                                        {"--screen", screen, "--game", "7"});
        e2e::KeptFolder sizedFolder(sized.folder);
        nlohmann::json dump = DumpOf(sized, "d.json");
        const nlohmann::json* main = e2e::FindWindow(dump, "MainClass");
        ASSERT_NE(main, nullptr);
        const nlohmann::json* score = e2e::FindChild(*main, 0);
        const nlohmann::json* line = e2e::FindChild(*main, IDC_GAME_LINE);
        ASSERT_TRUE(score != nullptr && line != nullptr) << screen;
        EXPECT_EQ(line->at("text"), ExpectedLine(7)) << screen;
        EXPECT_LE(line->at("rect")[2].get<int>(), score->at("rect")[0].get<int>()) << screen;
        EXPECT_EQ(line->at("rect")[1], score->at("rect")[1]) << screen;
        EXPECT_GT(line->at("rect")[2].get<int>() - line->at("rect")[0].get<int>(), 150) << screen;
    }
}

// One game of each verdict the atlas gives, each told by its own words.
TEST(ExtrasMode, TheLineSaysWhatTheAtlasSaysOfTheGame) {
    if (WON_GAME_COUNT == 0 || LOST_GAME_COUNT == 0)
        GTEST_SKIP() << "this build's atlas records no won or no lost game";
    uint16_t won = 0, lost = 0, open = 0;
    ASSERT_TRUE(FirstWonGameFrom(WON_GAMES, 0, &won));
    ASSERT_TRUE(FirstWonGameFrom(LOST_GAMES, 0, &lost));
    while (IsWonGame(WON_GAMES, open) || IsWonGame(LOST_GAMES, open))
        ++open;
    const std::pair<uint16_t, const char*> cases[] = {
        {won, "winnable"}, {lost, "cannot be won"}, {open, "not decided"}};
    for (const auto& [game, words] : cases) {
        e2e::Run run = e2e::RunExtras(std::string(DISMISS_NOTICE) + "dump d.json\n",
                                      {"--game", std::to_string(game)});
        e2e::KeptFolder kept(run.folder);
        EXPECT_EQ(e2e::GameLineText(DumpOf(run, "d.json")),
                  " Game " + std::to_string(game) + ": " + words);
    }
}

// Extras mode draws the ring as a solid band in its own colour over the whole margin.
TEST(ExtrasMode, TheFocusRingIsTwoPixelsWideInItsOwnColour) {
    e2e::Run run = e2e::RunExtras(std::string(DISMISS_NOTICE) + "key Right\nshot ring.png\n");
    e2e::KeptFolder kept(run.folder);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    e2e::Picture shot;
    ASSERT_TRUE(e2e::ReadPng(run.folder + "/ring.png", &shot));
    ApplySizeClass(SIZE_LARGE);
    POINT waste = PilePosition(PILE_WASTE, 0);
    const uint32_t ring = BOLD_RING_COLOR & 0xFFFFFF;
    // COLORREF holds blue in its high byte, the picture red: magenta reads the same both ways.
    for (int d = 1; d <= FOCUS_MARGIN; ++d) {
        EXPECT_EQ(shot.at(waste.x + 10, waste.y - d), ring) << d;
        EXPECT_EQ(shot.at(waste.x - d, waste.y + 10), ring) << d;
        EXPECT_EQ(shot.at(waste.x + cardMetrics.cardWidth - 1 + d, waste.y + 10), ring) << d;
        EXPECT_EQ(shot.at(waste.x + 10, waste.y + cardMetrics.cardHeight - 1 + d), ring) << d;
    }
    EXPECT_NE(shot.at(waste.x + 10, waste.y - FOCUS_MARGIN - 1), ring);
    EXPECT_NE(shot.at(waste.x + 10, waste.y), ring);
}

// The deck that game `game` shuffles, as the saved game holds it.
std::string DeckOfGame(uint16_t game) {
    CardCode deck[DECK_SIZE];
    ShuffleGame(game, deck, nullptr);
    return std::string(reinterpret_cast<const char*>(deck), DECK_SIZE);
}

std::string SavedDeck(const e2e::Run& run) {
    std::string saved = e2e::ReadFile(run.folder + "/morvsave.000");
    return saved.size() >= 2 + DECK_SIZE ? saved.substr(2, DECK_SIZE) : "";
}

TEST(DealGameNumber, AGoodNumberIsDealtAsANewDealsIt) {
    const char* confirms[] = {"key Return", "button 1"};
    for (const char* confirm : confirms) {
        e2e::Run run = e2e::RunExtras(std::string(DISMISS_NOTICE) +
                                      "click 40 160\nmenu Extras/Deal Game Number...\n"
                                      "type 4242\n" +
                                      confirm + "\ndump d.json\nmenu Game/Save\nbutton 101\n");
        e2e::KeptFolder kept(run.folder);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        nlohmann::json dump = DumpOf(run, "d.json");
        EXPECT_EQ(dump.at("windows").size(), 1u) << confirm;
        EXPECT_EQ(e2e::GameLineText(dump), ExpectedLine(4242)) << confirm;
        EXPECT_EQ(SavedDeck(run), DeckOfGame(4242)) << confirm;
        // A New, with all it does: the turned card is back in the stock and Undo is greyed.
        EXPECT_TRUE(e2e::MenuItemGreyed(*e2e::FindWindow(dump, "MainClass"), IDM_UNDO));
    }
}

// A bad entry is refused with a message, the dialog stays for another try, and Escape then leaves
// the table, its game and its line exactly as they were.
TEST(DealGameNumber, ABadEntryIsRefusedAndChangesNothing) {
    const char* entries[] = {"65536", "99999", "-1", "12a", "1 2", "", "   "};
    for (const char* entry : entries) {
        e2e::Run run = e2e::RunExtras(
            std::string(DISMISS_NOTICE) +
            "click 40 160\nshot before.png\ndump before.json\nmenu Extras/Deal Game Number...\n"
            "type " +
            entry +
            "\nkey Return\ndump refused.json\nkey Return\n"
            "dump again.json\nkey Escape\nshot after.png\ndump after.json\n");
        e2e::KeptFolder kept(run.folder);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        nlohmann::json refused = DumpOf(run, "refused.json");
        const nlohmann::json* box = e2e::FindWindow(refused, "messagebox");
        ASSERT_NE(box, nullptr) << "'" << entry << "'";
        bool said = false;
        for (const auto& child : box->at("children"))
            said = said || child.at("text") == "A game number is a whole number from 0 to 65535.";
        EXPECT_TRUE(said) << entry;
        EXPECT_NE(e2e::FindWindow(DumpOf(run, "again.json"), "dialog"), nullptr) << entry;
        nlohmann::json after = DumpOf(run, "after.json");
        EXPECT_EQ(after.at("windows").size(), 1u) << entry;
        EXPECT_EQ(e2e::GameLineText(after), e2e::GameLineText(DumpOf(run, "before.json")));
        e2e::Picture before, shot;
        ASSERT_TRUE(e2e::ReadPng(run.folder + "/before.png", &before));
        ASSERT_TRUE(e2e::ReadPng(run.folder + "/after.png", &shot));
        EXPECT_EQ(before.pixels, shot.pixels) << entry;
    }
    // Escape with a good number typed cancels too.
    e2e::Run cancelled = e2e::RunExtras(std::string(DISMISS_NOTICE) +
                                        "dump before.json\nmenu Extras/Deal Game Number...\n"
                                        "type 4242\nkey Escape\ndump after.json\n");
    e2e::KeptFolder kept(cancelled.folder);
    EXPECT_EQ(e2e::GameLineText(DumpOf(cancelled, "after.json")),
              e2e::GameLineText(DumpOf(cancelled, "before.json")));
}

// The check item does what --winnable does: every New deals the first won game at or after the
// clock's; unchecked, the clock's own game.
TEST(DealWinnableGamesOnly, TheCheckItemDealsWonGamesAsTheOptionDoes) {
    if (WON_GAME_COUNT == 0) GTEST_SKIP() << "this build's atlas records no won game";
    e2e::Run run = e2e::RunExtras(std::string(DISMISS_NOTICE) +
                                      "menu Extras/Deal Winnable Games Only\nkey F2\n"
                                      "dump on.json\nmenu Extras/Deal Winnable Games Only\n"
                                      "key F2\ndump off.json\n",
                                  {"--clock", CLOCK_SECONDS});
    e2e::KeptFolder kept(run.folder);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // The New came less than a second before the dump: its clock's game is one of two.
    auto clockGames = [](const nlohmann::json& dump) {
        int64_t ms = dump.at("clock_ms").get<int64_t>();
        uint32_t base = static_cast<uint32_t>(std::stoul(CLOCK_SECONDS));
        return std::pair<uint16_t, uint16_t>(static_cast<uint16_t>(base + (ms - 1000) / 1000),
                                             static_cast<uint16_t>(base + ms / 1000));
    };
    auto lineGame = [](const nlohmann::json& dump) {
        std::string line = e2e::GameLineText(dump);
        return static_cast<uint16_t>(std::stoul(line.substr(std::strlen(" Game "))));
    };
    nlohmann::json on = DumpOf(run, "on.json");
    EXPECT_EQ(e2e::MenuItem(on, IDM_DEAL_WINNABLE)->value("checked", false), true);
    auto [earlier, later] = clockGames(on);
    uint16_t fromEarlier = 0, fromLater = 0;
    FirstWonGameFrom(WON_GAMES, earlier, &fromEarlier);
    FirstWonGameFrom(WON_GAMES, later, &fromLater);
    uint16_t dealt = lineGame(on);
    EXPECT_TRUE(dealt == fromEarlier || dealt == fromLater) << dealt;
    nlohmann::json off = DumpOf(run, "off.json");
    EXPECT_FALSE(e2e::MenuItem(off, IDM_DEAL_WINNABLE)->contains("checked"));
    auto [offEarlier, offLater] = clockGames(off);
    EXPECT_TRUE(lineGame(off) == offEarlier || lineGame(off) == offLater) << lineGame(off);

    // Started with --winnable, the item is checked from the first deal.
    e2e::Run option = e2e::RunExtras(std::string(DISMISS_NOTICE) + "dump d.json\n", {"--winnable"});
    e2e::KeptFolder optionFolder(option.folder);
    nlohmann::json dump = DumpOf(option, "d.json");
    EXPECT_EQ(e2e::MenuItem(dump, IDM_DEAL_WINNABLE)->value("checked", false), true);
    EXPECT_TRUE(IsWonGame(WON_GAMES, lineGame(dump)));
}

// Extras mode's help is the whole help with a section of its own before the credits; the classic
// help is left without it.
TEST(ExtrasMode, HelpTellsOfExtrasModeInItsOwnHelpOnly) {
    DWORD size = 0;
    std::string extras(ExtrasHelpText(&size));
    std::string classic(helpText, helpTextSize);
    EXPECT_EQ(extras.size(), size);
    EXPECT_EQ(classic.find("EXTRAS MODE"), std::string::npos);
    size_t section = extras.find("EXTRAS MODE\r\n");
    ASSERT_NE(section, std::string::npos);
    EXPECT_EQ(extras.substr(0, section), classic.substr(0, section));
    EXPECT_EQ(extras.substr(extras.find("CREDITS\r\n")),
              classic.substr(classic.find("CREDITS\r\n")));
    EXPECT_LT(section, extras.find("CREDITS\r\n"));
}

// Each key against its menu item, from the same table: the same picture and the same windows
// after either; a greyed item's key does nothing at all.
TEST(ExtrasMode, EveryShortcutKeyDoesWhatItsMenuItemDoes) {
    struct Case {
        const char* before;  // what is played first
        const char* key;
        const char* menu;
        bool acts;  // false: the item is greyed then
    };
    const Case cases[] = {
        {"click 40 160\n", "F2", "Game/New", true},
        {"click 40 160\n", "ctrl+z", "Game/Undo", true},
        {"", "ctrl+z", "Game/Undo", false},
        {"click 40 160\nmenu Game/Undo\n", "ctrl+y", "Game/Redo", true},
        {"click 40 160\nmenu Game/Undo\n", "shift+ctrl+z", "Game/Redo", true},
        {"click 40 160\n", "ctrl+y", "Game/Redo", false},
        {"", "F1", "Information/Help", true},
    };
    // A New deals the clock's game: both actions start on a fresh second, so they deal the same.
    auto play = [](const std::string& before, const std::string& action) {
        std::string start = std::string(DISMISS_NOTICE) + before;
        e2e::Run probe = e2e::RunExtras(start + "dump probe.json\n", {"--clock", CLOCK_SECONDS});
        e2e::KeptFolder probeFolder(probe.folder);
        int64_t ms = DumpOf(probe, "probe.json").at("clock_ms").get<int64_t>();
        std::string script = start + "wait " + std::to_string(1000 - ms % 1000) +
                             "\nshot before.png\n" + action + "\nshot after.png\ndump after.json\n";
        e2e::Run run = e2e::RunExtras(script, {"--clock", CLOCK_SECONDS});
        EXPECT_EQ(run.exitCode, 0) << run.stderrText;
        return run;
    };
    for (const Case& c : cases) {
        e2e::Run byKey = play(c.before, std::string("key ") + c.key);
        e2e::Run byMenu = play(c.before, std::string("menu ") + c.menu);
        e2e::KeptFolder keyFolder(byKey.folder), menuFolder(byMenu.folder);
        e2e::Picture keyBefore, keyAfter, menuAfter;
        ASSERT_TRUE(e2e::ReadPng(byKey.folder + "/before.png", &keyBefore)) << c.key;
        ASSERT_TRUE(e2e::ReadPng(byKey.folder + "/after.png", &keyAfter)) << c.key;
        ASSERT_TRUE(e2e::ReadPng(byMenu.folder + "/after.png", &menuAfter)) << c.key;
        EXPECT_EQ(keyAfter.pixels, menuAfter.pixels) << c.key << " against " << c.menu;
        nlohmann::json keyDump = DumpOf(byKey, "after.json");
        nlohmann::json menuDump = DumpOf(byMenu, "after.json");
        EXPECT_EQ(keyDump.at("windows").size(), menuDump.at("windows").size()) << c.key;
        const nlohmann::json* keyMain = e2e::FindWindow(keyDump, "MainClass");
        const nlohmann::json* menuMain = e2e::FindWindow(menuDump, "MainClass");
        ASSERT_TRUE(keyMain != nullptr && menuMain != nullptr);
        EXPECT_EQ(keyMain->at("menu"), menuMain->at("menu")) << c.key;
        EXPECT_EQ(keyMain->at("children"), menuMain->at("children")) << c.key;
        bool changed = keyAfter.pixels != keyBefore.pixels ||
                       keyDump.at("windows").size() != 1;  // Help opens a window of its own
        EXPECT_EQ(changed, c.acts) << c.key;
    }
}

}  // namespace
