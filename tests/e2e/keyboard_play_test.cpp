// keyboard_play_test.cpp: the whole program played from the keyboard through morvaine-headless: a
// game played with the pointer alone still shows exactly the pictures it showed before there was
// keyboard play, the solver's won game replayed with keys alone ends with the win announced, and a
// game of mixed pointer and keyboard moves saves the very file the pointer alone saves.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/keyboard_script.h"

namespace {

using nlohmann::json;

using e2e::SEED_7;

e2e::Run RunIn(const e2e::KeptFolder& folder, const std::string& script,
               const std::vector<std::string>& args = SEED_7) {
    e2e::Run run = e2e::RunScript(script, args, folder.path);
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    return run;
}

// The pictures are the shots of runner_pointer.script as the program showed them before the
// keyboard could play: the deal, a card clicked home, a card carried, two cards turned.
TEST(KeyboardPlay, AGamePlayedWithThePointerAloneShowsThePicturesItAlwaysShowed) {
    e2e::KeptFolder folder;
    RunIn(folder, e2e::Scenario("runner_pointer.script"));
    for (const char* name : {"deal.png", "click.png", "carried.png", "dblclick.png"}) {
        SCOPED_TRACE(name);
        e2e::Picture shot, before;
        ASSERT_TRUE(e2e::ReadPng(folder / name, &shot));
        ASSERT_TRUE(e2e::ReadPng(std::string(MORVAINE_GOLDEN) + "/" + name, &before));
        ASSERT_EQ(shot.width, before.width);
        ASSERT_EQ(shot.height, before.height);
        int differing = 0;
        for (size_t i = 0; i < shot.pixels.size(); ++i)
            if (shot.pixels[i] != before.pixels[i]) ++differing;
        EXPECT_EQ(differing, 0);
    }
}

TEST(KeyboardPlay, TheWonGamePlayedWithKeysAloneEndsWithTheWinAnnounced) {
    std::string keys = KeysForPointerScript(e2e::Scenario("win.script"));
    for (const char* pointer : {"\nclick ", "\ndrag ", "\npress ", "\nrelease ", "\nscroll "})
        ASSERT_EQ(keys.find(pointer), std::string::npos)
            << "a pointer command is left: " << pointer;
    e2e::KeptFolder folder;
    std::ofstream(folder / "win_keys.script") << keys;  // kept to look at when the test fails
    RunIn(folder, keys, e2e::WinArgs());
    e2e::WinAnnouncement win = e2e::ReadWinAnnouncement(folder.path);
    ASSERT_TRUE(win.found);
    EXPECT_EQ(win.text, win.expected);
    EXPECT_EQ(win.text, "YOU WIN !   Score: 144 ");
    EXPECT_TRUE(win.visible);
}

// The deal of seed 7 on the large cards: the Four of hearts from column 3 onto column 2, a stock
// turn, the Three of clubs from column 7 onto column 1, a second turn taken back and made again,
// and the Four of spades dragged from column 8 onto column 3; then saved under the proposed name.
const char* const POINTER_GAME = R"(button 100
click 264 317
click 39 155
click 564 317
click 39 155
menu Game/Undo
menu Game/Redo
drag 639 317 264 337
dump played.json
menu Game/Save
button 101
button 1
)";

// The same moves, half of them from the keyboard and Redo from the menu's keys; a menu opened
// while a card is lifted puts it back before the card is lifted again and dropped.
const char* const MIXED_GAME = R"(button 100
click 264 317
key space
key Down
key End
key Left
key Left
key Return
click 39 155
menu Game/Undo
key alt+g
key d
key Right
key space
key alt+g
key Escape
key Escape
key space
key Left
key Left
key Left
key Left
key Left
key space
dump played.json
menu Game/Save
button 101
button 1
)";

TEST(KeyboardPlay, AGameOfPointerAndKeyboardMovesSavesTheFileThePointerAloneSaves) {
    e2e::KeptFolder pointer, mixed;
    RunIn(pointer, POINTER_GAME);
    RunIn(mixed, MIXED_GAME);
    ASSERT_TRUE(e2e::FileExists(pointer / "morvsave.000"));
    ASSERT_TRUE(e2e::FileExists(mixed / "morvsave.000"));
    std::string file = e2e::ReadFile(pointer / "morvsave.000");
    EXPECT_EQ(file.size(), 126u * (1 + 6)) << "the header, the deal and five moves";
    EXPECT_EQ(e2e::ReadFile(mixed / "morvsave.000"), file);
    json a = e2e::ReadJson(pointer / "played.json"), b = e2e::ReadJson(mixed / "played.json");
    EXPECT_EQ(e2e::StatusText(b), e2e::StatusText(a));
    EXPECT_EQ(e2e::FindWindow(b, "MainClass")->at("menu"),
              e2e::FindWindow(a, "MainClass")->at("menu"));
}

// During keyboard play the menus keep their keys and the dialogs theirs: F10 lights the bar (and
// puts a lifted card back), its letters choose Save, and in the name dialog Return and Escape do
// nothing to the dialog or to the table behind it.
TEST(KeyboardPlay, MenusAndDialogsKeepTheirKeysDuringKeyboardPlay) {
    e2e::KeptFolder folder;
    RunIn(folder, R"(button 100
key space
key Right
key space
shot lifted.png
key F10
key g
key s
dump dialog.json
key Return
key Escape
dump still.json
button 101
button 1
shot saved.png
dump saved.json
)");
    json dialog = e2e::ReadJson(folder / "dialog.json"),
         still = e2e::ReadJson(folder / "still.json");
    EXPECT_EQ(dialog.at("windows").back().at("class"), "dialog");
    EXPECT_EQ(still.at("windows"), dialog.at("windows"))
        << "the name dialog's keys changed something";
    // The stock turn is the only move saved; the card lifted from the waste went back at the menu.
    EXPECT_EQ(e2e::ReadFile(folder / "morvsave.000").size(), 126u * (1 + 2));
    e2e::Picture lifted, saved;
    ASSERT_TRUE(e2e::ReadPng(folder / "lifted.png", &lifted));
    ASSERT_TRUE(e2e::ReadPng(folder / "saved.png", &saved));
    // The waste's top card, shown inverted while lifted and plainly after.
    constexpr int WASTE_X = 79 + 35, WASTE_Y = 108 + 48;
    EXPECT_EQ(lifted.at(WASTE_X, WASTE_Y), saved.at(WASTE_X, WASTE_Y) ^ 0xFFFFFF);
    EXPECT_EQ(e2e::ReadJson(folder / "saved.json").at("windows").back().at("class"), "MainClass");
}

// A key held down repeats; the repeats of a press that went to the notice or to a menu, which it
// closed, make no move in the main window, while a press of the main window's own repeats there.
// Each game is saved at the end: the file holds the header, the deal and a record a move.
TEST(KeyboardPlay, AHeldKeyRepeatsOnlyWhereItsFirstPressWent) {
    struct Case {
        const char* what;
        const char* script;
        size_t moves;
    };
    const Case cases[] = {
        {"Return held on the start-up notice", "hold Return 6000\n", 0},
        {"Return held on Game/New chosen from the keyboard menu",
         "button 100\nkey space\nkey alt+g\nhold Return 1500\n", 0},
        // The press and the repeats at 500, 600, ... 1400 ms each turn the stock.
        {"Return held in the main window", "button 100\nhold Return 1500\n", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::KeptFolder folder;
        RunIn(folder, std::string(c.script) + "menu Game/Save\nbutton 101\nbutton 1\n");
        ASSERT_TRUE(e2e::FileExists(folder / "morvsave.000"));
        EXPECT_EQ(e2e::ReadFile(folder / "morvsave.000").size(), 126u * (2 + c.moves));
    }
}

}  // namespace
