// runner_saveload_test.cpp: Save and Load through the menus as a player meets them: the name dialog
// and its proposals, every message box, the saved file's bytes, and the loaded game with its
// history.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "tests/e2e/e2e_support.h"

namespace {

using nlohmann::json;

constexpr int RECORD_SIZE = 126;
constexpr int DECK_SIZE = 104;
constexpr int DECK_AT = 2;
constexpr int FLAGS_AT = 106;
constexpr uint8_t MAGIC = 0x92;
constexpr uint8_t NO_CARD = 255;
constexpr int FOUNDATIONS_AT = 116;
constexpr int REDEAL_AT = 124;
constexpr int STATUS_TOP = 392;  // the large cards' status bar strip starts here

using e2e::SEED_7;

e2e::Run RunIn(const e2e::KeptFolder& folder, const std::string& script,
               std::vector<std::string> args = SEED_7) {
    e2e::Run run = e2e::RunScript(script, args, folder.path);
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    return run;
}

std::vector<uint8_t> Bytes(const std::string& path) {
    std::string text = e2e::ReadFile(path);
    return std::vector<uint8_t>(text.begin(), text.end());
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// The deck order that the calendar second 7 shuffles, positions 0 to 103: each code twice.
const std::vector<uint8_t> DECK_OF_SEED_7 = {
    9,  2,  31, 20, 25, 16, 44, 42, 11, 12, 34, 17, 30, 27, 4,  16, 32, 33, 8,  14, 42,
    5,  26, 48, 5,  1,  3,  37, 13, 6,  46, 41, 36, 15, 45, 3,  39, 11, 37, 9,  29, 22,
    23, 47, 47, 19, 28, 10, 40, 4,  22, 45, 23, 31, 20, 43, 46, 41, 43, 30, 36, 21, 14,
    12, 38, 39, 50, 35, 7,  49, 15, 13, 51, 40, 32, 6,  29, 7,  26, 1,  19, 44, 17, 33,
    34, 49, 18, 8,  2,  24, 50, 0,  35, 0,  10, 25, 48, 28, 18, 27, 51, 24, 38, 21,
};

// The twelve card lists of a history record: columns 0 to 9, the stock, the waste. Every byte after
// the waste's terminator up to the foundation tops must be filler.
std::vector<std::vector<uint8_t>> Lists(const uint8_t* record) {
    std::vector<std::vector<uint8_t>> lists(12);
    int at = 0;
    for (auto& list : lists) {
        while (at < FOUNDATIONS_AT && record[at] != NO_CARD)
            list.push_back(record[at++]);
        ++at;
    }
    EXPECT_LE(at, FOUNDATIONS_AT) << "the lists run into the foundation tops";
    for (; at < FOUNDATIONS_AT; ++at)
        EXPECT_EQ(record[at], NO_CARD) << "filler byte " << at;
    return lists;
}

const json& Top(const json& dump) {
    return dump.at("windows").back();
}

// The one message box on top, with its caption, its text and its OK button.
void ExpectMessageBox(const json& dump, const std::string& caption, const std::string& text) {
    const json& box = Top(dump);
    ASSERT_EQ(box.at("class"), "messagebox");
    EXPECT_EQ(box.at("title"), caption);
    ASSERT_NE(e2e::FindChild(box, -1), nullptr);
    EXPECT_EQ(e2e::FindChild(box, -1)->at("text"), text);
    ASSERT_NE(e2e::FindChild(box, 1), nullptr);
    EXPECT_EQ(e2e::FindChild(box, 1)->at("class"), "BUTTON");
    EXPECT_FALSE(e2e::FindWindow(dump, "MainClass")->at("enabled").get<bool>());
}

void ExpectNameDialog(const json& dump, const std::string& title, const std::string& proposal) {
    const json& dialog = Top(dump);
    ASSERT_EQ(dialog.at("class"), "dialog");
    EXPECT_EQ(dialog.at("title"), title);
    const json* box = e2e::FindChild(dialog, IDC_FILE_NAME);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->at("class"), "EDIT");
    EXPECT_EQ(box->at("text"), proposal);
    EXPECT_EQ(box->at("selection"),
              json::array({0, proposal.size()}));  // all of it, so typing replaces it
    EXPECT_TRUE(box->value("focus", false));
}

struct MenuStates {
    bool undoGreyed, redoGreyed, statusVisible;
};
void ExpectMenuStates(const json& dump, MenuStates expected) {
    const json& main = *e2e::FindWindow(dump, "MainClass");
    EXPECT_EQ(e2e::MenuItemGreyed(main, IDM_UNDO), expected.undoGreyed);
    EXPECT_EQ(e2e::MenuItemGreyed(main, IDM_REDO), expected.redoGreyed);
    EXPECT_EQ(e2e::StatusVisible(dump), expected.statusVisible);
    EXPECT_EQ(dump.at("windows").size(), 1u) << "a window is left open over the table";
}

::testing::AssertionResult SameTable(const std::string& a, const std::string& b) {
    e2e::Picture pa, pb;
    if (!e2e::ReadPng(a, &pa) || !e2e::ReadPng(b, &pb))
        return ::testing::AssertionFailure() << "unreadable shot";
    if (pa.width != pb.width || pa.height != pb.height)
        return ::testing::AssertionFailure() << "sizes differ";
    for (int y = 0; y < STATUS_TOP; ++y)
        for (int x = 0; x < pa.width; ++x)
            if (pa.at(x, y) != pb.at(x, y))
                return ::testing::AssertionFailure()
                       << a << " and " << b << " differ at " << x << ", " << y;
    return ::testing::AssertionSuccess();
}

// The files of a run's folder besides the script, its dumps and shots and the settings folder: the
// saved games and anything a save left behind.
std::set<std::string> GameFiles(const e2e::KeptFolder& folder) {
    static const std::set<std::string> runnerFiles = {".json", ".png", ".script", ".stderr"};
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        std::filesystem::path name = entry.path().filename();
        if (name != "config" && !runnerFiles.count(name.extension().string()))
            names.insert(name.string());
    }
    return names;
}

TEST(SaveLoad, SaveWritesTheDeckAndEveryRecordAndTheFailuresSaySo) {
    e2e::KeptFolder folder;
    RunIn(folder, e2e::Scenario("saveload_save.script"));

    ExpectNameDialog(e2e::ReadJson(folder / "save_dialog.json"), "Save Game to File",
                     "morvsave.000");
    ExpectMessageBox(e2e::ReadJson(folder / "saved.json"), "morvsave.000",
                     "File Saved Sucessfully.");
    ExpectMessageBox(e2e::ReadJson(folder / "save_failed.json"), "nodir/game.sav",
                     "Error writing file! Game NOT saved.");
    ExpectMessageBox(e2e::ReadJson(folder / "load_missing.json"), "ERROR", "Fail to open file.");

    // Saving and the failures leave the game as it was.
    json before = e2e::ReadJson(folder / "before_save.json");
    ExpectMenuStates(before, {false, true, true});
    for (const char* after : {"after_save.json", "after_failures.json"}) {
        SCOPED_TRACE(after);
        json dump = e2e::ReadJson(folder / after);
        ExpectMenuStates(dump, {false, true, true});
        EXPECT_EQ(e2e::StatusText(dump), e2e::StatusText(before));
    }
    EXPECT_TRUE(SameTable(folder / "move3.png", folder / "after_failures.png"));
    EXPECT_EQ(GameFiles(folder), std::set<std::string>{"morvsave.000"});

    std::vector<uint8_t> file = Bytes(folder / "morvsave.000");
    ASSERT_EQ(file.size(), static_cast<size_t>(RECORD_SIZE * (1 + 4)));  // the deal and three moves
    uint8_t sum = 0;
    for (size_t i = 2; i < file.size(); ++i)
        sum = static_cast<uint8_t>(sum + file[i]);
    EXPECT_EQ(file[0], sum);
    EXPECT_EQ(file[1], MAGIC);
    std::vector<uint8_t> deck(file.begin() + DECK_AT, file.begin() + DECK_AT + DECK_SIZE);
    EXPECT_EQ(deck, DECK_OF_SEED_7);
    EXPECT_EQ(file[FLAGS_AT], 0);
    for (int i = FLAGS_AT + 1; i < RECORD_SIZE; ++i)
        EXPECT_EQ(file[i], 0) << "header byte " << i;

    // Record 0 is the deal from that deck: four cards a column, the other 64 in the stock.
    std::vector<std::vector<uint8_t>> dealt = Lists(&file[RECORD_SIZE]);
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(dealt[c], std::vector<uint8_t>(deck.begin() + 4 * c, deck.begin() + 4 * c + 4))
            << "column " << c;
    EXPECT_EQ(dealt[10], std::vector<uint8_t>(deck.begin() + 40, deck.end()));
    EXPECT_TRUE(dealt[11].empty());

    // Each later record is one move on: 4H onto column 2, 3C onto column 1, 4S onto column 3.
    struct Move {
        int from, to;
        uint8_t card;
    };
    const Move moves[] = {{3, 2, 16}, {7, 1, 41}, {8, 3, 3}};
    std::vector<std::vector<uint8_t>> table = dealt;
    for (int k = 1; k <= 3; ++k) {
        const Move& m = moves[k - 1];
        ASSERT_EQ(table[m.from].back(), m.card);
        table[m.from].pop_back();
        table[m.to].push_back(m.card);
        const uint8_t* record = &file[RECORD_SIZE * (k + 1)];
        EXPECT_EQ(Lists(record), table) << "record " << k;
        for (int f = 0; f < 8; ++f)
            EXPECT_EQ(record[FOUNDATIONS_AT + f], NO_CARD);
        EXPECT_EQ(record[REDEAL_AT], 0);
    }
}

TEST(SaveLoad, LoadBringsBackTheGameWithItsHistoryAndRefusesADamagedFile) {
    e2e::KeptFolder folder;
    RunIn(folder, e2e::Scenario("saveload_save.script"));
    for (const char* shot : {"deal.png", "move2.png", "move3.png"})
        std::filesystem::rename(folder / shot, folder / (std::string("saved_") + shot));
    std::vector<uint8_t> saved = Bytes(folder / "morvsave.000");
    std::vector<uint8_t> damaged = saved;
    damaged[RECORD_SIZE + 50] ^= 1;  // one card code of the deal's record
    WriteBytes(folder / "morvsave.001", damaged);

    RunIn(folder, e2e::Scenario("saveload_load.script"),
          {"--screen", "1024x768", "--clock", "100000"});
    EXPECT_FALSE(SameTable(folder / "own_deal.png", folder / "saved_deal.png"));

    // The last name of the unbroken run of numbers is proposed: the damaged file.
    ExpectNameDialog(e2e::ReadJson(folder / "load_dialog.json"), "Load Game from File",
                     "morvsave.001");
    ExpectMessageBox(e2e::ReadJson(folder / "damaged.json"), "ERROR", "Data read error.");
    ExpectMenuStates(e2e::ReadJson(folder / "after_damaged.json"), {true, true, true});
    EXPECT_TRUE(SameTable(folder / "own_deal.png", folder / "after_damaged.png"));

    // The loaded game: its last table, undo back through its moves, not scored.
    ExpectMenuStates(e2e::ReadJson(folder / "loaded.json"), {false, true, false});
    EXPECT_TRUE(SameTable(folder / "saved_move3.png", folder / "loaded.png"));
    ExpectMenuStates(e2e::ReadJson(folder / "loaded_undo.json"), {false, false, false});
    EXPECT_TRUE(SameTable(folder / "saved_move2.png", folder / "loaded_undo.png"));
    // Loading again greys the Redo that the undo enabled.
    ExpectMenuStates(e2e::ReadJson(folder / "reloaded.json"), {false, true, false});
    EXPECT_TRUE(SameTable(folder / "saved_move3.png", folder / "reloaded.png"));
    // Restart deals the loaded game's deck from its start.
    EXPECT_TRUE(SameTable(folder / "saved_deal.png", folder / "restarted.png"));

    EXPECT_EQ(Bytes(folder / "morvsave.000"), saved) << "loading changed the file";
}

TEST(SaveLoad, EverySingleDamageIsADataReadError) {
    e2e::KeptFolder folder;
    RunIn(folder, "button 100\nclick 264 317\nmenu Game/Save\nbutton 101\nbutton 1\n");
    std::vector<uint8_t> saved = Bytes(folder / "morvsave.000");
    ASSERT_EQ(saved.size(), static_cast<size_t>(3 * RECORD_SIZE));
    const struct {
        const char* name;
        size_t at;  // the byte changed; past the end: the file is one byte short
    } damages[] = {
        {"checksum.sav", 0},
        {"magic.sav", 1},
        {"deck.sav", DECK_AT + 30},
        {"flags.sav", FLAGS_AT},
        {"record.sav", 2 * RECORD_SIZE + 7},
        {"short.sav", saved.size()},
    };
    std::string script = "button 100\nshot before.png\n";
    for (const auto& d : damages) {
        std::vector<uint8_t> bytes = saved;
        if (d.at < bytes.size())
            bytes[d.at] ^= 0x10;
        else
            bytes.pop_back();
        WriteBytes(folder / d.name, bytes);
        script += std::string("menu Game/Load\ntype ") + d.name + "\nbutton 101\ndump " + d.name +
                  ".json\nbutton 1\n";
    }
    script += "dump after.json\nshot after.png\n";
    RunIn(folder, script);
    for (const auto& d : damages) {
        SCOPED_TRACE(d.name);
        ExpectMessageBox(e2e::ReadJson(folder / (std::string(d.name) + ".json")), "ERROR",
                         "Data read error.");
    }
    ExpectMenuStates(e2e::ReadJson(folder / "after.json"), {true, true, true});
    EXPECT_TRUE(SameTable(folder / "before.png", folder / "after.png"));
}

// The numbers already taken decide the names the dialog proposes.
TEST(SaveLoad, TheNameDialogProposesTheNextAndTheLastNumber) {
    const struct {
        std::vector<std::string> existing;
        std::string save, load;
    } cases[] = {
        {{}, "morvsave.000", ""},
        {{"morvsave.000", "morvsave.001", "morvsave.002"}, "morvsave.003", "morvsave.002"},
        {{"morvsave.000", "morvsave.001", "morvsave.003"}, "morvsave.002", "morvsave.001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.save);
        e2e::KeptFolder folder;
        for (const std::string& name : c.existing)
            WriteBytes(folder / name, {1, 2, 3});
        RunIn(folder,
              "button 100\n"
              "menu Game/Save\n"
              "dump save.json\n"
              "key Return\n"
              "key Escape\n"
              "dump save_keys.json\n"
              "button 102\n"  // Cancel
              "menu Game/Load\n"
              "dump load.json\n"
              "type some name\n"
              "dump typed.json\n"
              "close\n"
              "dump closed.json\n");
        ExpectNameDialog(e2e::ReadJson(folder / "save.json"), "Save Game to File", c.save);
        // Return and Escape do nothing in this dialog.
        ExpectNameDialog(e2e::ReadJson(folder / "save_keys.json"), "Save Game to File", c.save);
        ExpectNameDialog(e2e::ReadJson(folder / "load.json"), "Load Game from File", c.load);
        json typedDump = e2e::ReadJson(folder / "typed.json");
        const json* typed = e2e::FindChild(Top(typedDump), IDC_FILE_NAME);
        ASSERT_NE(typed, nullptr);
        EXPECT_EQ(typed->at("text"), "some name");
        // Cancel and the close box write nothing, read nothing and say nothing.
        ExpectMenuStates(e2e::ReadJson(folder / "closed.json"), {true, true, true});
        std::set<std::string> expected(c.existing.begin(), c.existing.end());
        EXPECT_EQ(GameFiles(folder), expected);
        for (const std::string& name : c.existing)
            EXPECT_EQ(Bytes(folder / name), (std::vector<uint8_t>{1, 2, 3}));
    }
}

}  // namespace
