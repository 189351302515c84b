// runner_contract_test.cpp: morvaine-headless as programs outside the project use it: its window
// commands, every field of the dump, its options, its script errors, the interactive standard
// input, runs that repeat exactly, and the won game of tests/e2e/scenarios/win.script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "tests/command_output.h"
#include "tests/e2e/e2e_support.h"

namespace {

using nlohmann::json;

// Plays scripts through a runner process, then judges the run by what it leaves behind: exit code,
// stderr text, JSON dumps, PNG shots and saved games. Each test starts from a fresh folder, which
// it hands to the run so that the files named in the script can be read back by name. The helpers
// at the top check the form of a dump, while the tests check its values. Order matters throughout:
// the exit code is checked before the files are read, since a script that stopped early leaves the
// later ones unwritten.
constexpr int SCRIPT_ERROR = 2;

using e2e::SEED_7;

// Uses EXPECT because gtest's ASSERT macros return without a value and cannot stand in a function
// that returns a picture. After a failed read the caller still gets a picture object, but the test
// is already marked as failed.
e2e::Picture Shot(const std::string& path) {
    e2e::Picture picture;
    EXPECT_TRUE(e2e::ReadPng(path, &picture)) << path;
    return picture;
}

// The sizes are compared as well as the pixels, because a flat pixel list does not tell 600 x 300
// from 300 x 600.
bool SamePicture(const e2e::Picture& a, const e2e::Picture& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// Throws instead of returning null, so callers can chain .at() directly; gtest reports the
// exception as a failure of the test. The answer refers to part of the dump passed in, so a dump
// made on the spot may be used within one expression, but a reference that is kept needs a named
// dump.
const json& Main(const json& dump) {
    const json* main = e2e::FindWindow(dump, "MainClass");
    if (main == nullptr) throw std::runtime_error("no main window in the dump");
    return *main;
}

void ExpectIntegers(const json& value, size_t count, const std::string& what) {
    ASSERT_TRUE(value.is_array()) << what;
    ASSERT_EQ(value.size(), count) << what;
    for (const json& v : value)
        EXPECT_TRUE(v.is_number_integer()) << what;
}

// Calls itself for submenus, so a menu of any depth is checked. An entry takes one of three forms:
// a separator, a submenu with text and items, or a command with text, id and greyed. A missing
// field makes .at() throw, which ends the test.
void ExpectMenuShape(const json& items) {
    ASSERT_TRUE(items.is_array());
    for (const json& item : items) {
        if (item.contains("separator")) {
            // Compares the whole object, so a separator that also carried a text or an id would
            // fail.
            EXPECT_EQ(item, json({{"separator", true}}));
            continue;
        }
        EXPECT_TRUE(item.at("text").is_string());
        if (item.contains("items")) {
            ExpectMenuShape(item.at("items"));
        } else {
            EXPECT_TRUE(item.at("id").is_number_integer());
            EXPECT_TRUE(item.at("greyed").is_boolean());
        }
    }
}

void ExpectChildShape(const json& child) {
    static const std::set<std::string> classes = {"STATIC", "BUTTON", "EDIT"};
    std::string cls = child.at("class").get<std::string>();
    EXPECT_TRUE(classes.count(cls)) << cls;
    EXPECT_TRUE(child.at("id").is_number_integer());
    EXPECT_TRUE(child.at("text").is_string());
    EXPECT_TRUE(child.at("visible").is_boolean());
    ExpectIntegers(child.at("rect"), 4, "child rect");
    if (child.contains("checked")) {
        EXPECT_EQ(cls, "BUTTON");
        EXPECT_TRUE(child.at("checked").is_boolean());
    }
    // Holds in both directions: an edit box without a selection fails, and so does a button or a
    // static text that has one.
    EXPECT_EQ(child.contains("selection"), cls == "EDIT");
    if (child.contains("selection")) ExpectIntegers(child.at("selection"), 2, "selection");
    // A control without the field gets the default, true, and passes; a written false is what
    // fails. ExpectDumpShape relies on this when it counts focused controls by the presence of the
    // field alone.
    EXPECT_EQ(child.value("focus", true), true) << "focus is written only as true";
}

// Every field of a dump with the type it is promised to have.
void ExpectDumpShape(const json& dump) {
    EXPECT_TRUE(dump.at("clock_ms").is_number_integer());
    ASSERT_TRUE(dump.at("ended").is_boolean());
    const json& exitCode = dump.at("exit_code");
    EXPECT_TRUE(dump.at("ended").get<bool>() ? exitCode.is_number_integer() : exitCode.is_null());
    ASSERT_TRUE(dump.at("windows").is_array());
    int focused = 0;
    for (const json& window : dump.at("windows")) {
        EXPECT_TRUE(window.at("class").is_string());
        EXPECT_TRUE(window.at("title").is_string());
        EXPECT_TRUE(window.at("visible").is_boolean());
        EXPECT_TRUE(window.at("enabled").is_boolean());
        ExpectIntegers(window.at("rect"), 4, "rect");
        ExpectIntegers(window.at("client"), 2, "client");
        std::string cursor = window.at("cursor").get<std::string>();
        EXPECT_TRUE(cursor == "arrow" || cursor == "wait") << cursor;
        if (window.at("class") == "MainClass") {
            EXPECT_TRUE(window.contains("vscroll"));
            EXPECT_TRUE(window.contains("menu"));
        }
        if (window.contains("vscroll")) {
            for (const char* key : {"min", "max", "pos"})
                EXPECT_TRUE(window.at("vscroll").at(key).is_number_integer());
        }
        if (window.contains("menu")) ExpectMenuShape(window.at("menu"));
        ASSERT_TRUE(window.at("children").is_array());
        for (const json& child : window.at("children")) {
            ExpectChildShape(child);
            focused += child.contains("focus");
        }
    }
    EXPECT_LE(focused, 1) << "more than one control has the focus";
    const json& resources = dump.at("resources");
    EXPECT_EQ(resources.size(), 4u);
    for (const char* key : {"bitmaps", "dcs", "brushes", "global_blocks"})
        EXPECT_GE(resources.at(key).get<int>(), 0) << key;
}

TEST(RunnerContract, WindowCommandsAndEveryFieldOfTheDump) {
    e2e::KeptFolder folder;
    e2e::Run run = e2e::RunScript(e2e::Scenario("runner_windows.script"), SEED_7, folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    auto dump = [&](const std::string& name) { return e2e::ReadJson(folder / (name + ".json")); };
    for (const char* name : {"dealt", "greyed", "menu_open", "menu_closed", "restarted",
                             "variations", "name_dialog", "message_box", "before_wait",
                             "after_wait", "resized", "minimized", "restored", "ended"}) {
        SCOPED_TRACE(name);
        ExpectDumpShape(dump(name));
    }

    json dealt = dump("dealt");
    EXPECT_EQ(Main(dealt).at("vscroll"), json({{"min", 0}, {"max", 15}, {"pos", 0}}));
    EXPECT_EQ(Main(dealt).at("menu").at(0).at("text"), "&Game");

    // A greyed item is clicked, and nothing happens; the menu is closed again.
    json greyed = dump("greyed");
    EXPECT_GT(greyed.at("clock_ms").get<int>(), dealt.at("clock_ms").get<int>());
    EXPECT_TRUE(e2e::MenuItemGreyed(Main(greyed), IDM_UNDO));
    EXPECT_EQ(greyed.at("windows").size(), 1u);
    EXPECT_TRUE(SamePicture(Shot(folder / "dealt.png"), Shot(folder / "greyed.png")));

    // Alt+G opens the Game menu over the main window; Escape closes it; R in it chooses Restart.
    EXPECT_EQ(dump("menu_open").at("windows").size(), 2u);
    EXPECT_EQ(dump("menu_closed").at("windows").size(), 1u);
    EXPECT_TRUE(e2e::StatusVisible(dealt));
    EXPECT_FALSE(e2e::StatusVisible(dump("restarted")));

    // Check boxes carry "checked", an edit box its selection, and one control the focus.
    json variationsDump = dump("variations");
    const json& variations = variationsDump.at("windows").back();
    EXPECT_EQ(variations.at("class"), "dialog");
    for (int id : {IDC_REUSE_ONCE, IDC_FROM_FOUNDATION}) {
        ASSERT_NE(e2e::FindChild(variations, id), nullptr);
        EXPECT_EQ(e2e::FindChild(variations, id)->at("checked"), false);
    }
    json boxDump = dump("message_box");
    const json& box = boxDump.at("windows").back();
    EXPECT_EQ(box.at("class"), "messagebox");
    EXPECT_EQ(box.at("title"), "morvsave.000");
    ASSERT_NE(e2e::FindChild(box, 1), nullptr);
    EXPECT_EQ(e2e::FindChild(box, 1)->at("class"), "BUTTON");
    EXPECT_FALSE(Main(boxDump).at("enabled").get<bool>());

    // Return is the message box's OK; a wait moves the clock by exactly its time.
    json beforeWait = dump("before_wait"), afterWait = dump("after_wait");
    EXPECT_EQ(beforeWait.at("windows").size(), 1u);
    EXPECT_EQ(afterWait.at("clock_ms").get<int>() - beforeWait.at("clock_ms").get<int>(), 2500);

    // Resized to a client area of 600 x 300, minimised to nothing, restored to 600 x 300 with the
    // same table on it.
    EXPECT_EQ(Main(dump("resized")).at("client"), json::array({600, 300}));
    EXPECT_EQ(Main(dump("minimized")).at("client"), json::array({0, 0}));
    EXPECT_EQ(Main(dump("restored")).at("client"), json::array({600, 300}));
    e2e::Picture resized = Shot(folder / "resized.png");
    EXPECT_EQ(resized.width, 600);
    EXPECT_EQ(resized.height, 300);
    EXPECT_TRUE(SamePicture(resized, Shot(folder / "restored.png")));

    // Game/Exit ended the program during the script: the dump after it says so.
    json ended = dump("ended");
    EXPECT_EQ(ended.at("ended"), true);
    EXPECT_EQ(ended.at("exit_code"), 0);
    EXPECT_TRUE(ended.at("windows").empty());
    EXPECT_EQ(ended.at("resources"),
              json({{"bitmaps", 0}, {"dcs", 0}, {"brushes", 0}, {"global_blocks", 0}}));
}

TEST(RunnerContract, OptionsSetTheScreenTheClockTheSettingsTheMemoryAndTheBitmaps) {
    const std::string start = "button 100\ndump start.json\nshot start.png\n";
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string ini;  // the settings file's text, when one is written first
        std::string script;
        std::function<void(const e2e::KeptFolder&)> check;
    };
    auto fatal = [](const std::string& text) {
        return [text](const e2e::KeptFolder& folder) {
            json shown = e2e::ReadJson(folder / "start.json");
            const json* box = e2e::FindWindow(shown, "messagebox");
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->at("title"), "FATAL ERROR");
            ASSERT_NE(e2e::FindChild(*box, -1), nullptr);
            EXPECT_EQ(e2e::FindChild(*box, -1)->at("text"), text);
            json end = e2e::ReadJson(folder / "end.json");
            EXPECT_EQ(end.at("ended"), true);
            EXPECT_EQ(end.at("exit_code"), 0);
        };
    };
    const Case cases[] = {
        {"a 640 x 480 screen: medium cards",
         {"--screen", "640x480"},
         "",
         start,
         [](const e2e::KeptFolder& folder) {
             EXPECT_EQ(Main(e2e::ReadJson(folder / "start.json")).at("client"),
                       json::array({588, 306}));
             e2e::Picture shot = Shot(folder / "start.png");
             EXPECT_EQ(shot.width, 588);
             EXPECT_EQ(shot.height, 306);
         }},
        {"the settings folder's flags",
         {},
         "[morvai_f]\nVariation=3\n",
         "button 100\nmenu Game/Variations\ndump start.json\n",
         [](const e2e::KeptFolder& folder) {
             json shown = e2e::ReadJson(folder / "start.json");
             const json& dialog = shown.at("windows").back();
             for (int id : {IDC_REUSE_ONCE, IDC_FROM_FOUNDATION})
                 EXPECT_EQ(e2e::FindChild(dialog, id)->at("checked"), true);
         }},
        {"enough free memory",
         {"--free-memory", "4000000"},
         "",
         start,
         [](const e2e::KeptFolder& folder) {
             EXPECT_EQ(e2e::StatusText(e2e::ReadJson(folder / "start.json")), "Score: 0 ");
         }},
        {"too little free memory",
         {"--free-memory", "100000"},
         "",
         "button 100\ndump start.json\nbutton 1\ndump end.json\n",
         fatal("Not Enough Memory.")},
        {"a card picture that cannot be loaded",
         {"--missing-bitmap", "card312"},
         "",
         "button 100\ndump start.json\nbutton 1\ndump end.json\n",
         fatal("Not enough system memory.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::KeptFolder folder;
        std::string config = folder / "config";
        std::filesystem::create_directories(config);
        if (!c.ini.empty()) std::ofstream(config + "/tavrine.ini") << c.ini;
        e2e::Run run = e2e::RunScript(c.script, c.args, folder.path, config);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
        c.check(folder);
    }
}

// The deal takes its seed from the low 16 bits of the calendar clock that --clock sets.
TEST(RunnerContract, TheClockDecidesTheDeal) {
    auto deal = [](const std::string& clock) {
        e2e::KeptFolder folder;
        e2e::Run run =
            e2e::RunScript("button 100\nshot deal.png\n", {"--clock", clock}, folder.path);
        EXPECT_EQ(run.exitCode, 0) << run.stderrText;
        return Shot(folder / "deal.png");
    };
    e2e::Picture seven = deal("4");
    EXPECT_TRUE(SamePicture(seven, deal("65540")));
    EXPECT_FALSE(SamePicture(seven, deal("5")));
}

TEST(RunnerContract, EveryKindOfBadLineStopsTheScriptNamingItsLine) {
    const char* badLines[] = {
        "jump 10 10",             // an unknown command
        "click 10",               // too few numbers
        "drag 1 2 3 4 5 6",       // too many
        "click ten 10",           // not a number
        "drag 1 2 3 4 0",         // no steps
        "drag 1 2 3 4 10001",     // more steps than a drag takes
        "drag 0 0 2000000000 5",  // coordinates beyond 16 bits
        "click -32768 0",
        "type caf\xE9",  // text that is not UTF-8
        "wait -5",
        "key F13",  // a key that does not exist
        "key super+a",
        "scroll sideways",
        "scroll thumb 16",    // beyond the scroll range 0..15
        "button 999",         // a control that is not there
        "menu Game/Nothing",  // a menu item that is not there
        "menu Nowhere/New",
        "menu Game",
        "dump nodir/d.json",  // files that cannot be written
        "shot nodir/s.png",
    };
    for (const char* bad : badLines) {
        SCOPED_TRACE(bad);
        e2e::KeptFolder folder;
        e2e::Run run = e2e::RunScript(
            std::string("button 100\n# the bad line comes next\n") + bad + "\ndump after.json\n",
            SEED_7, folder.path);
        EXPECT_EQ(run.exitCode, SCRIPT_ERROR);
        EXPECT_NE(run.stderrText.find("scenario.script:3:"), std::string::npos) << run.stderrText;
        EXPECT_FALSE(e2e::FileExists(folder / "after.json")) << "the script went on";
    }

    // After the program has ended, a command that needs a window is an error too.
    e2e::KeptFolder folder;
    e2e::Run run = e2e::RunScript("button 100\nmenu Game/Exit\nbutton 1\n", SEED_7, folder.path);
    EXPECT_EQ(run.exitCode, SCRIPT_ERROR);
    EXPECT_NE(run.stderrText.find("scenario.script:3:"), std::string::npos) << run.stderrText;
}

// On Linux a folder can be opened like a file and fails only when it is read, so a runner that
// checked the opening alone could take it for an empty script and end with success.
TEST(RunnerContract, AFolderAsTheScriptIsAScriptError) {
    e2e::KeptFolder folder;
    std::filesystem::create_directories(folder / "script");
    e2e::Run run = e2e::RunScriptFile(folder / "script", SEED_7, folder.path);
    EXPECT_EQ(run.exitCode, SCRIPT_ERROR);
    EXPECT_NE(run.stderrText.find("script"), std::string::npos) << run.stderrText;
}

// --help shows the usage on standard output and ends well, whatever else the line holds; an
// unknown option is refused with the same usage.
TEST(RunnerContract, HelpShowsTheUsageAndEndsWell) {
    for (const char* arguments : {"--help", "-h", "--screen 1024x768 --help", "--help --bogus"}) {
        CommandOutput run = RunCommand(std::string(MORVAINE_HEADLESS) + " " + arguments);
        EXPECT_EQ(run.status, 0) << arguments << ": " << run.output;
        EXPECT_EQ(run.output.rfind("usage: morvaine-headless [--screen WxH]", 0), 0u)
            << arguments << ": " << run.output;
    }
    CommandOutput refused = RunCommand(std::string(MORVAINE_HEADLESS) + " --bogus x.script");
    EXPECT_EQ(refused.status, SCRIPT_ERROR);
    EXPECT_NE(refused.output.find("unknown option --bogus"), std::string::npos) << refused.output;
    EXPECT_NE(refused.output.find("usage: morvaine-headless"), std::string::npos) << refused.output;
}

TEST(RunnerContract, DragsAtTheBoundsEnd) {
    e2e::KeptFolder folder;
    e2e::Run run = e2e::RunScript(
        "button 100\ndrag -32767 -32767 32767 32767 10000\ndump after.json\n", SEED_7, folder.path);
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(e2e::ReadJson(folder / "after.json").at("windows").size(), 1u);
}

// Typed text is UTF-8 in the script and one Windows-1252 character a letter in the program; the
// dump gives the program's texts back as UTF-8, the saved game's name included.
TEST(RunnerContract, TextIsUtf8InTheScriptAndTheDump) {
    e2e::KeptFolder folder;
    e2e::Run run = e2e::RunScript(
        "button 100\nmenu Game/Save\ntype caf\u00E9 \u20AC\u65E5\nkey BackSpace\ndump typed.json\n"
        "key BackSpace\nkey BackSpace\ntype \u00E9.sav\nbutton 101\ndump saved.json\n",
        SEED_7, folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const json typed = e2e::ReadJson(folder / "typed.json");
    const json* box = e2e::FindChild(typed.at("windows").back(), 100);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->at("text"), "caf\u00E9 ")
        << "the euro sign went with one BackSpace, the missing character never came";
    EXPECT_EQ(box->at("selection"), json::array({5, 5}));
    const json saved = e2e::ReadJson(folder / "saved.json");
    EXPECT_EQ(saved.at("windows").back().at("title"), "caf\u00E9.sav");
    EXPECT_TRUE(e2e::FileExists(folder / "caf\u00E9.sav"));
}

TEST(RunnerContract, StandardInputIsPlayedOneLineAtATime) {
    e2e::KeptFolder folder;
    std::filesystem::create_directories(folder / "config");
    e2e::InteractiveRun runner(folder.path, folder / "config", SEED_7);
    json dump;
    ASSERT_TRUE(runner.Send("button 100"));
    ASSERT_TRUE(runner.Send("dump first.json"));
    // Waiting for the dump is what keeps the two processes in step: once it has arrived, the
    // commands sent before it have been played.
    ASSERT_TRUE(runner.AwaitDump("first.json", &dump)) << "no dump before the input ended";
    EXPECT_EQ(e2e::StatusText(dump), "Score: 0 ");
    EXPECT_TRUE(e2e::MenuItemGreyed(Main(dump), IDM_UNDO));

    // The next move is chosen after the first dump was read.
    ASSERT_TRUE(runner.Send("click 264 317"));
    ASSERT_TRUE(runner.Send("dump second.json"));
    ASSERT_TRUE(runner.AwaitDump("second.json", &dump));
    EXPECT_FALSE(e2e::MenuItemGreyed(Main(dump), IDM_UNDO));

    // A saved game is in place once the dump after it is.
    ASSERT_TRUE(runner.Send("menu Game/Save"));
    ASSERT_TRUE(runner.Send("button 101"));
    ASSERT_TRUE(runner.Send("dump saved.json"));
    ASSERT_TRUE(runner.AwaitDump("saved.json", &dump));
    EXPECT_EQ(dump.at("windows").back().at("class"), "messagebox");
    // Three records of 126 bytes: the header, the deal and the one move made by the click.
    EXPECT_EQ(e2e::ReadFile(folder / "morvsave.000").size(), 3u * 126u);

    ASSERT_TRUE(runner.Send("bogus"));
    // Finish comes before the error text is read, so that the runner has ended and its stderr file
    // is complete. The bogus line is the eighth one sent, counting from the first button 100,
    // hence the 8 expected below.
    EXPECT_EQ(runner.Finish(), SCRIPT_ERROR);
    std::string errors = e2e::ReadFile(folder / "runner.stderr");
    EXPECT_NE(errors.find("<stdin>:8:"), std::string::npos) << errors;
}

// With the same clock, a run repeats exactly: every dump, every shot and the saved game.
TEST(RunnerContract, TwoRunsOfOneScriptWriteTheSameFiles) {
    e2e::KeptFolder first, second;
    for (const e2e::KeptFolder* folder : {&first, &second}) {
        e2e::Run run = e2e::RunScript(e2e::Scenario("saveload_save.script"), SEED_7, folder->path);
        ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    }
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(first.path)) {
        if (!entry.is_regular_file()) continue;
        std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        ASSERT_TRUE(e2e::FileExists(second / name));
        EXPECT_EQ(e2e::ReadFile(first / name), e2e::ReadFile(second / name));
        ++compared;
    }
    EXPECT_TRUE(e2e::FileExists(first / "morvsave.000"));
    // Guards against a loop that passes because it found little or nothing to compare.
    EXPECT_GT(compared, 10);
}

// The solver's won game, replayed with the options it was found under.
TEST(RunnerContract, TheWonGameEndsWithTheWinAnnounced) {
    e2e::KeptFolder folder;
    // The clicks fit one deal under one set of rules, so the script has to run with WinArgs; with
    // other options the same points would lie on other cards.
    e2e::Run run = e2e::RunScript(e2e::Scenario("win.script"), e2e::WinArgs(), folder.path);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    e2e::WinAnnouncement win = e2e::ReadWinAnnouncement(folder.path);
    ASSERT_TRUE(win.found);
    EXPECT_EQ(win.text, win.expected);
    // The literal pins the score itself, apart from what the helper expects. The keyboard replay
    // of this script in keyboard_play_test.cpp checks for the same text, so a change to one
    // belongs in both.
    EXPECT_EQ(win.text, "YOU WIN !   Score: 144 ");
    EXPECT_TRUE(win.visible);
}

}  // namespace
