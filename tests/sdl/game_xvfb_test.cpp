// game_xvfb_test.cpp: the real program in real windows on a private Xvfb, played with real X input
// (xdotool), and the same input played by morvaine-headless: both show the same table pixel for
// pixel, write the same saved game, and the real windows carry the program's titles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "tests/e2e/e2e_support.h"
#include "tests/sdl/game_players.h"
#include "tests/sdl/game_session.h"
#include "tests/sdl/x_server.h"

namespace sdltest {
namespace {

using nlohmann::json;

constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;
// The calendar second the real program starts at; the headless runs start near it.
constexpr unsigned long START_SECOND = 1'700'000'000;
// The real program deals some seconds after its start, a few more than the headless one (it waits
// for the notice to be answered in real time): the headless clocks tried, in this order, for the
// one that deals the same game.
constexpr int CLOCK_OFFSETS[] = {0, 1, 2, 3, 4, 5, -1};

// The large cards' table: the stock, the top card of a column of four, the tableau's top edge
// (the rows above it are alike in every deal), the status bar's top edge, and a point in the
// foundation row on no foundation.
constexpr int STOCK_X = 39, STOCK_Y = 156;
constexpr int COLUMN_LEFT = 4, COLUMN_PITCH = 75, CARD_HALF_WIDTH = 35;
constexpr int TOP_OF_FOUR_Y = 318;
constexpr int TABLEAU_TOP = 210;
constexpr int STATUS_TOP = 392;
constexpr int NOWHERE_X = 715, NOWHERE_Y = 54;
constexpr int DRAG_STEPS = 24;

// A point on the bar's "Game" item, from the window's left edge, and the Game pop-up's items.
constexpr int GAME_BAR_X = 12;
const std::vector<std::string> GAME_ITEMS = {"New", "Restart", "Save", "Load", "Variations",
                                             "-",   "Undo",    "reDo", "-",    "Exit"};
const MenuChoice GAME_UNDO{"Game/Undo", GAME_BAR_X, GAME_ITEMS, 6};
const MenuChoice GAME_SAVE{"Game/Save", GAME_BAR_X, GAME_ITEMS, 2};

constexpr int RECORD_BYTES = 126;
constexpr unsigned char SAVE_MAGIC = 0x92;
constexpr int DECK_FIRST = 2, DECK_END = 106;
constexpr int SPLASH_MS = 3000;
constexpr int EXIT_TIMEOUT_MS = 20000;

const char* const SHOTS[] = {"deal",    "turned", "held",   "dropped",
                             "clicked", "undone", "redone", "saved"};

int ColumnX(int column) {
    return COLUMN_LEFT + column * COLUMN_PITCH + CARD_HALF_WIDTH;
}

// The game, as both players play it. `saveOk` is where the name dialog's OK lies in its client
// area (the real player clicks there; the runner finds the button itself).
void PlayGame(Player& p, const Box& saveOk) {
    p.dismissNoticeAndWaitForDeal();
    p.shot("deal");
    p.click(STOCK_X, STOCK_Y);
    p.shot("turned");
    // Column 0's top card carried over the table in steps and let go where no pile is: it goes
    // back to its column.
    int fromX = ColumnX(0), fromY = TOP_OF_FOUR_Y;
    p.press(fromX, fromY);
    for (int i = 1; i <= DRAG_STEPS; ++i)
        p.move(fromX + (NOWHERE_X - fromX) * i / DRAG_STEPS,
               fromY + (NOWHERE_Y - fromY) * i / DRAG_STEPS);
    p.shot("held");
    p.release(NOWHERE_X, NOWHERE_Y);
    p.shot("dropped");
    // Column 1's top card clicked: it goes where the rules find room for it, if anywhere.
    p.click(ColumnX(1), TOP_OF_FOUR_Y);
    p.shot("clicked");
    p.menu(GAME_UNDO);
    p.shot("undone");
    p.key("alt+g");
    p.key("d");
    p.shot("redone");
    p.menu(GAME_SAVE);
    p.dump("save_dialog");
    p.button(IDC_FILE_OK, saveOk);
    p.dump("saved_message");
    p.key("Return");
    p.shot("saved");
    // Exit, the last item, is one step up from the first.
    p.key("alt+g");
    p.key("Up");
    p.key("Return");
}

std::string Script(const Box& saveOk) {
    ScriptPlayer script;
    PlayGame(script, saveOk);
    return script.script();
}

struct HeadlessRun {
    e2e::Run run;
    std::string saved;  // the saved game's bytes
};

HeadlessRun PlayHeadless(unsigned long clock) {
    HeadlessRun h;
    h.run = e2e::RunScript(
        Script(Box{}),
        {"--screen", std::to_string(SCREEN_WIDTH) + "x" + std::to_string(SCREEN_HEIGHT), "--clock",
         std::to_string(clock)});
    h.saved = e2e::ReadFile(h.run.folder + "/morvsave.000");
    return h;
}

std::string Deck(const std::string& saved) {
    return saved.size() >= DECK_END ? saved.substr(DECK_FIRST, DECK_END - DECK_FIRST)
                                    : std::string();
}

Box ControlBox(const json& dump, int id) {
    const json* window = &dump.at("windows").back();
    const json* control = e2e::FindChild(*window, id);
    if (control == nullptr) return Box{};
    const json& r = control->at("rect");
    return Box{r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()};
}

// Empty when the pictures are equal, else how many pixels differ, the first, and the box round
// them all.
std::string Difference(const e2e::Picture& expected, const e2e::Picture& actual) {
    if (expected.width != actual.width || expected.height != actual.height)
        return "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) +
               ", expected " + std::to_string(expected.width) + "x" +
               std::to_string(expected.height);
    int wrong = 0, left = expected.width, top = expected.height, right = -1, bottom = -1;
    char first[96] = "";
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x) {
            if (expected.at(x, y) == actual.at(x, y)) continue;
            if (wrong++ == 0)
                std::snprintf(first, sizeof first, "first at (%d, %d): %06X, expected %06X", x, y,
                              actual.at(x, y), expected.at(x, y));
            left = std::min(left, x), top = std::min(top, y), right = std::max(right, x),
            bottom = std::max(bottom, y);
        }
    if (wrong == 0) return std::string();
    return std::to_string(wrong) + " pixels differ, " + first + ", within (" +
           std::to_string(left) + ", " + std::to_string(top) + ")-(" + std::to_string(right) +
           ", " + std::to_string(bottom) + ")";
}

// The table above the status bar's strip.
e2e::Picture Table(const e2e::Picture& client) {
    e2e::Picture table = client;
    table.height = std::min(client.height, STATUS_TOP);
    table.pixels.resize(static_cast<size_t>(table.width) * table.height);
    return table;
}

unsigned char Checksum(const std::string& saved) {
    unsigned sum = 0;
    for (size_t i = DECK_FIRST; i < saved.size(); ++i)
        sum += static_cast<unsigned char>(saved[i]);
    return static_cast<unsigned char>(sum);
}

// Removes a folder once its test has passed; a failed test leaves it to look at.
struct Folder {
    std::string path;
    ~Folder() {
        if (!path.empty() && !::testing::Test::HasFailure()) e2e::RemoveFolder(path);
    }
};

TEST(GameOnXvfb, RealInputPlaysTheGameAsTheRunnerDoes) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh)";
    if (!OnPath("xdotool")) GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh)";

    // The headless run first: what every deal shows above the tableau, and where the name dialog's
    // OK lies.
    HeadlessRun reference = PlayHeadless(START_SECOND);
    Folder referenceFolder{reference.run.folder};
    ASSERT_EQ(reference.run.exitCode, 0) << reference.run.stderrText;
    e2e::Picture referenceDeal;
    ASSERT_TRUE(e2e::ReadPng(reference.run.folder + "/deal.png", &referenceDeal));
    json dialogDump = e2e::ReadJson(reference.run.folder + "/save_dialog.json");
    Box saveOk = ControlBox(dialogDump, IDC_FILE_OK);
    ASSERT_GT(saveOk.right, saveOk.left) << "no OK button in the name dialog";

    std::string error;
    std::unique_ptr<XServer> server = XServer::Start(SCREEN_WIDTH, SCREEN_HEIGHT, &error);
    ASSERT_TRUE(server) << error;
    setenv("DISPLAY", server->display().c_str(), 1);
    Folder folder{e2e::MakeTempFolder()};
    std::filesystem::create_directories(folder.path + "/config");
    std::unique_ptr<GameSession> session = GameSession::Start(
        GameStart{MORVAINE_PROGRAM, folder.path, folder.path + "/config", START_SECOND, {}, {}},
        &error);
    ASSERT_TRUE(session) << error;

    RealPlayer real(*session, referenceDeal, TABLEAU_TOP);
    PlayGame(real, saveOk);
    ASSERT_FALSE(real.failed()) << real.failure() << "\n"
                                << e2e::ReadFile(folder.path + "/morvaine.log");
    EXPECT_TRUE(real.ended()) << "Exit did not end the program";
    EXPECT_EQ(session->waitForExit(EXIT_TIMEOUT_MS), 0)
        << e2e::ReadFile(folder.path + "/morvaine.log");

    // What each step showed, whatever the deal: the carried card drawn at the pointer, and back
    // on its column once let go; Undo taking a move back, Redo bringing it again (the status bar,
    // which Undo hides, stays hidden).
    const auto& shots = real.shots();
    for (const char* name : SHOTS)
        ASSERT_TRUE(shots.count(name)) << name;
    EXPECT_NE(Difference(shots.at("turned"), shots.at("deal")), "") << "the stock turned no card";
    EXPECT_NE(Difference(shots.at("dropped"), shots.at("held")), "")
        << "the carried card did not show";
    EXPECT_EQ(Difference(shots.at("turned"), shots.at("dropped")), "")
        << "the card let go did not go back";
    EXPECT_NE(Difference(shots.at("clicked"), shots.at("undone")), "") << "Undo changed nothing";
    EXPECT_EQ(Difference(Table(shots.at("clicked")), Table(shots.at("redone"))), "")
        << "Redo did not bring the move back";
    EXPECT_EQ(Difference(shots.at("redone"), shots.at("saved")), "") << "saving changed the table";

    // The windows a person saw, in order, leaving out the pop-up menus, which have no title.
    std::vector<std::string> titled;
    for (const std::string& t : real.titlesSeen())
        if (!t.empty()) titled.push_back(t);
    EXPECT_EQ(titled, (std::vector<std::string>{"FREEWARE NOTICE", "Morvaine (Forty Thieves)",
                                                "Save Game to File", "morvsave.000"}));
    EXPECT_GE(real.splashMs(), SPLASH_MS) << "the splash did not stay its time";
    // The real dialog window is the dialog's client area, so that its controls lie where the
    // runner's dump puts them.
    const json& dialog = dialogDump.at("windows").back();
    ASSERT_TRUE(real.sizes().count("Save Game to File"));
    EXPECT_EQ(real.sizes().at("Save Game to File").width, dialog.at("client")[0].get<int>());
    EXPECT_EQ(real.sizes().at("Save Game to File").height, dialog.at("client")[1].get<int>());

    std::string saved = e2e::ReadFile(folder.path + "/morvsave.000");
    ASSERT_GE(saved.size(), 3u * RECORD_BYTES)
        << "the saved game holds less than the deal and the stock turn";
    EXPECT_EQ(saved.size() % RECORD_BYTES, 0u);
    EXPECT_EQ(static_cast<unsigned char>(saved[1]), SAVE_MAGIC);
    EXPECT_EQ(static_cast<unsigned char>(saved[0]), Checksum(saved));
    size_t records = saved.size() / RECORD_BYTES - 1;
    EXPECT_NE(saved.substr(RECORD_BYTES, RECORD_BYTES),
              saved.substr(records * RECORD_BYTES, RECORD_BYTES))
        << "the last record is still the deal";

    // The headless run that was dealt the same game: the real program dealt at its own calendar
    // second, which the deck order in the saved game tells apart.
    HeadlessRun same;
    Folder sameFolder;
    for (int offset : CLOCK_OFFSETS) {
        HeadlessRun candidate = offset == 0 ? reference : PlayHeadless(START_SECOND + offset);
        if (Deck(candidate.saved) == Deck(saved)) {
            same = candidate;
            if (offset != 0) sameFolder.path = same.run.folder;
            break;
        }
        if (offset != 0) e2e::RemoveFolder(candidate.run.folder);
    }
    ASSERT_FALSE(same.saved.empty()) << "no headless clock near the real one dealt the same game";
    EXPECT_EQ(same.run.exitCode, 0) << same.run.stderrText;
    EXPECT_TRUE(same.saved == saved) << "the saved games differ";
    for (const char* name : SHOTS) {
        e2e::Picture headless;
        ASSERT_TRUE(e2e::ReadPng(same.run.folder + "/" + name + ".png", &headless)) << name;
        EXPECT_EQ(Difference(headless, shots.at(name)), "") << name;
    }
}

}  // namespace
}  // namespace sdltest
