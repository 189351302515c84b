// saved_game_test.cpp: the saved-game file byte for byte, the reader's refusals, and saves that
// fail without harming an existing file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "history/save_load.h"
#include "history/saved_game.h"
#include "model/rules.h"
#include "platform/inspect.h"
#include "tests/history/history_fixture.h"
#include "tests/model/table_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SavedGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/morvaine-saved-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        StartGame(3000);
        UseName("morvsave.000");
    }
    void TearDown() override { std::system(("rm -rf " + folder).c_str()); }

    std::string PathOf(const std::string& name) const { return folder + "/" + name; }
    // The names in the test's folder, so that a test can show nothing was left beside a file.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename());
        return names;
    }
    void UseName(const std::string& name) {
        std::snprintf(saveFileName, SAVE_NAME_LENGTH, "%s", PathOf(name).c_str());
    }
    static Bytes ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void WriteBytes(const std::string& path, const Bytes& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    // Saves the current game and answers the file's bytes.
    Bytes Save() {
        EXPECT_EQ(WriteSavedGame(), 0);
        return ReadBytes(saveFileName);
    }
    // Writes the bytes as the file and reads it as a saved game.
    int16_t Load(const Bytes& bytes) {
        WriteBytes(saveFileName, bytes);
        return ReadSavedGame();
    }
    // What a load may change: deck order, flags and the history block.
    struct GameState {
        Bytes deck, block;
        VariationFlags flags;
        bool operator==(const GameState&) const = default;
    };
    static GameState Snapshot() {
        GameState state;
        state.deck.assign(tableState.deckOrder, tableState.deckOrder + DECK_SIZE);
        auto* block = static_cast<const uint8_t*>(GlobalLock(historyBuffer));
        state.block.assign(block, block + HISTORY_BLOCK_SIZE);
        GlobalUnlock(historyBuffer);
        state.flags = variationFlags;
        return state;
    }

    std::string folder;
};

// Sets the checksum so that only the change made matters.
void Reseal(Bytes& file) {
    uint8_t sum = 0;
    for (size_t i = 2; i < file.size(); ++i) {
        sum = static_cast<uint8_t>(sum + file[i]);
    }
    file[0] = sum;
}

TEST_F(SavedGameTest, AGameJustDealtIsAHeaderAndOneRecord) {
    variationFlags = VAR_FROM_FOUNDATION;
    Bytes file = Save();
    ASSERT_EQ(file.size(), 252u);
    EXPECT_EQ(file[1], SAVE_MAGIC);
    EXPECT_EQ(0, std::memcmp(file.data() + 2, tableState.deckOrder, DECK_SIZE));
    EXPECT_EQ(file[106], VAR_FROM_FOUNDATION);
    for (int b = 107; b < 126; ++b) {
        EXPECT_EQ(file[b], 0) << "header byte " << b;
    }
    RecordBytes record = Record(0);
    EXPECT_TRUE(std::equal(record.begin(), record.end(), file.begin() + 126));
    uint8_t sum = 0;
    for (size_t i = 2; i < file.size(); ++i)
        sum = static_cast<uint8_t>(sum + file[i]);
    EXPECT_EQ(file[0], sum);
    EXPECT_EQ(ReadSavedGame(), 0);
    EXPECT_EQ(Names(), std::set<std::string>{"morvsave.000"}) << "nothing is left beside the file";
    EXPECT_EQ(inspect::Resources().openFiles, 0);
}

TEST_F(SavedGameTest, AFullHistoryRoundTripsWithEveryByte) {
    for (int move = 1; move < HISTORY_CAPACITY; ++move) {
        MakeMove();
    }
    // The reserved byte goes into the file and back unchanged, and the flags byte is kept whole.
    for (int n = 0; n < HISTORY_CAPACITY; ++n) {
        RecordBytes record = Record(n);
        record[125] = static_cast<uint8_t>(n * 7);
        SetRecord(n, record);
    }
    variationFlags = 0xFD;
    Bytes file = Save();
    ASSERT_EQ(file.size(), 50526u);
    const GameState saved = Snapshot();

    StartGame(9999);
    variationFlags = 0;
    EXPECT_EQ(ReadSavedGame(), 399);
    GameState loaded = Snapshot();
    EXPECT_EQ(loaded.deck, saved.deck);
    EXPECT_EQ(loaded.flags, 0xFD);
    EXPECT_TRUE(
        std::equal(saved.block.begin(), saved.block.begin() + 400 * 126, loaded.block.begin()));
    // Saved again, the file is the same byte for byte; the next save replaces it.
    historyCount = 400;
    EXPECT_EQ(Save(), file);
    historyCount = 1;
    EXPECT_EQ(Save().size(), 252u);
    EXPECT_EQ(inspect::Resources().openFiles, 0);
}

// Loads the saved file with one byte changed in place, then puts the byte back.
int16_t LoadWithByte(int fd, size_t at, uint8_t value, uint8_t original) {
    pwrite(fd, &value, 1, static_cast<off_t>(at));
    int16_t result = ReadSavedGame();
    pwrite(fd, &original, 1, static_cast<off_t>(at));
    return result;
}

TEST_F(SavedGameTest, EverySingleByteChangeIsRefused) {
    MakeMove();
    MakeMove();
    const Bytes file = Save();
    const GameState before = Snapshot();
    int fd = open(saveFileName, O_RDWR);
    ASSERT_GE(fd, 0);
    // Every other value of every byte of a real file: from byte 2 on, byte 0 and byte 1.
    for (size_t at = 0; at < file.size(); ++at) {
        for (int value = 0; value < 256; ++value) {
            if (value == file[at]) continue;
            ASSERT_EQ(LoadWithByte(fd, at, static_cast<uint8_t>(value), file[at]),
                      SAVED_GAME_INVALID)
                << "byte " << at << " = " << value;
        }
    }
    close(fd);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(ReadSavedGame(), 2);
}

TEST_F(SavedGameTest, EveryByteOfALongerFileIsChecked) {
    for (int move = 1; move < 40; ++move) {
        MakeMove();
    }
    const Bytes file = Save();
    const GameState before = Snapshot();
    int fd = open(saveFileName, O_RDWR);
    ASSERT_GE(fd, 0);
    for (size_t at = 0; at < file.size(); ++at) {
        for (int delta : {1, 128}) {
            uint8_t value = static_cast<uint8_t>(file[at] + delta);
            ASSERT_EQ(LoadWithByte(fd, at, value, file[at]), SAVED_GAME_INVALID) << "byte " << at;
        }
    }
    close(fd);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(ReadSavedGame(), 39);
}

TEST_F(SavedGameTest, FilesOfTheWrongShapeAreRefused) {
    MakeMove();
    const Bytes file = Save();  // 378 bytes
    Bytes headerOnly(file.begin(), file.begin() + 126);
    Reseal(headerOnly);
    Bytes tooMany = file;  // 401 records
    while (tooMany.size() < 126u * 402) {
        tooMany.insert(tooMany.end(), file.end() - 126, file.end());
    }
    Reseal(tooMany);
    Bytes huge = tooMany;
    huge.resize(200000, NO_CARD);
    Reseal(huge);
    struct Case {
        const char* name;
        Bytes bytes;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"header only", headerOnly},
        {"401 records", tooMany},
        {"200000 bytes", huge},
    };
    for (size_t length : {1u, 2u, 125u, 127u, 251u, 253u, 377u, 379u}) {
        Bytes cut(file.begin(), file.begin() + std::min(length, file.size()));
        cut.resize(length, NO_CARD);
        if (cut.size() > 2) Reseal(cut);
        cases.push_back({"a length not a multiple of 126", cut});
    }
    Bytes magic = file;
    magic[1] = 0x93;
    cases.push_back({"wrong magic", magic});
    const GameState before = Snapshot();
    for (const Case& c : cases) {
        EXPECT_EQ(Load(c.bytes), SAVED_GAME_INVALID) << c.name << " " << c.bytes.size();
        EXPECT_EQ(Snapshot(), before) << c.name;
    }
    // Grown to 400 records the same file is taken.
    Bytes longest = file;
    while (longest.size() < 50526u) {
        longest.insert(longest.end(), file.end() - 126, file.end());
    }
    Reseal(longest);
    EXPECT_EQ(Load(longest), 399);
}

TEST_F(SavedGameTest, ImpossibleValuesAreRefusedEvenWithTheRightChecksum) {
    // One record after the deal: a card turned onto the waste.
    MakeMove();
    const Bytes file = Save();
    const int r1 = 252;  // record 1
    // Record 1: columns of four in bytes 0..49, the stock's 63 cards in 50..112, its terminator at
    // 113, the waste's card at 114 and its terminator at 115.
    ASSERT_EQ(file[r1 + 113], NO_CARD);
    ASSERT_EQ(file[r1 + 115], NO_CARD);
    struct Case {
        const char* name;
        void (*change)(Bytes&);
    };
    const Case cases[] = {
        {"a deck code of 52", [](Bytes& f) { f[2] = 52; }},
        {"255 in the deck", [](Bytes& f) { f[50] = NO_CARD; }},
        {"a deck code three times", [](Bytes& f) { f[3] = f[2] == f[3] ? f[4] : f[2]; }},
        {"a card code of 200 in a column", [](Bytes& f) { f[r1 + 0] = 200; }},
        {"a card doubled in a column",
         [](Bytes& f) { f[r1 + 0] = f[r1 + 0] != f[r1 + 1] ? f[r1 + 1] : f[r1 + 2]; }},
        {"a card lost: the waste's card made a terminator",
         [](Bytes& f) { f[r1 + 114] = NO_CARD; }},
        {"a list that does not end within 0..115",
         [](Bytes& f) {
             f[r1 + 113] = f[r1 + 114];
             f[r1 + 114] = f[r1 + 115] = 7;
         }},
        {"a foundation top of 60", [](Bytes& f) { f[r1 + 116] = 60; }},
        {"a foundation that doubles its cards", [](Bytes& f) { f[r1 + 117] = 0; }},
        {"a redeal byte of 2", [](Bytes& f) { f[r1 + 124] = 2; }},
        {"a redeal byte of 255", [](Bytes& f) { f[126 + 124] = 255; }},
        {"a column of 16 cards with no terminator",
         [](Bytes& f) {
             // 16 cards of the stock moved into column 0 and the lists shifted: no 255 follows.
             Bytes r(f.begin() + r1, f.begin() + r1 + 116);
             Bytes lists;
             lists.insert(lists.end(), r.begin(), r.begin() + 4);
             lists.insert(lists.end(), r.begin() + 50, r.begin() + 62);
             lists.insert(lists.end(), r.begin() + 5, r.begin() + 50);
             lists.insert(lists.end(), r.begin() + 62, r.end());
             lists.resize(116, NO_CARD);
             std::copy(lists.begin(), lists.begin() + 116, f.begin() + r1);
         }},
    };
    const GameState before = Snapshot();
    for (const Case& c : cases) {
        Bytes changed = file;
        c.change(changed);
        Reseal(changed);
        ASSERT_NE(changed, file) << c.name;
        EXPECT_EQ(Load(changed), SAVED_GAME_INVALID) << c.name;
        EXPECT_EQ(Snapshot(), before) << c.name;
    }
    // The reserved byte and unused flag bits may hold anything.
    Bytes reserved = file;
    reserved[r1 + 125] = 0xEE;
    reserved[106] = 0xFF;
    Reseal(reserved);
    EXPECT_EQ(Load(reserved), 1);
    EXPECT_EQ(variationFlags, 0xFF);
    EXPECT_EQ(Record(1)[125], 0xEE);
}

TEST_F(SavedGameTest, AColumnOfSixteenWithItsTerminatorIsTaken) {
    // Sixteen cards of spades and hearts built into column 0, from a valid table.
    ClearTable();
    for (int c = 0; c < COLUMN_COUNT; ++c)
        SetColumn(c, {});
    for (int s = 0; s < COLUMN_SLOTS; ++s)
        tableState.tableau[0][s] = static_cast<CardCode>(s);
    int p = 0;
    for (int code = 16; code < CARD_KINDS; ++code)
        tableState.stock[p++] = static_cast<CardCode>(code);
    for (int code = 0; code < CARD_KINDS; ++code)
        tableState.stock[p++] = static_cast<CardCode>(code);
    ASSERT_EQ(TableFault(tableState), "");
    ResetHistory();
    Bytes file = Save();
    ASSERT_EQ(file[126 + 16], NO_CARD);
    EXPECT_EQ(ReadSavedGame(), 0);
}

TEST_F(SavedGameTest, AFileThatCannotBeOpenedOrReadChangesNothing) {
    const GameState before = Snapshot();
    UseName("no-such-file");
    EXPECT_EQ(ReadSavedGame(), SAVED_GAME_NOT_OPENED);
    saveFileName[0] = 0;
    EXPECT_EQ(ReadSavedGame(), SAVED_GAME_NOT_OPENED);
    UseName("");  // the folder itself
    EXPECT_EQ(ReadSavedGame(), SAVED_GAME_NOT_OPENED);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(SavedGameTest, NoMemoryForTheWorkBlockChangesNothing) {
    MakeMove();
    Bytes file = Save();
    StartGame(4000);
    const GameState before = Snapshot();
    int blocks = inspect::Resources().globalBlocks;
    inspect::FailGlobalAllocAfter(0);
    EXPECT_EQ(ReadSavedGame(), SAVED_GAME_NO_MEMORY);
    inspect::FailGlobalAllocAfter(-1);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(inspect::Resources().globalBlocks, blocks);
    EXPECT_EQ(inspect::Resources().openFiles, 0);
    EXPECT_EQ(ReadSavedGame(), 1);
    EXPECT_EQ(inspect::Resources().globalBlocks, blocks);
}

TEST_F(SavedGameTest, AFailedSaveLeavesTheExistingFileAsItWas) {
    const Bytes existing = Save();
    for (int move = 1; move < 60; ++move) {
        MakeMove();
    }
    // Writes stop at 1000 bytes: the new file fails part-way.
    signal(SIGXFSZ, SIG_IGN);
    rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int16_t result = WriteSavedGame();
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(ReadBytes(saveFileName), existing);
    EXPECT_EQ(Names(), std::set<std::string>{"morvsave.000"}) << "the part written is gone";
    EXPECT_EQ(inspect::Resources().openFiles, 0);
    // The same save with room succeeds and replaces the file.
    EXPECT_EQ(Save().size(), 126u * 61);
}

TEST_F(SavedGameTest, ASaveThatCannotBeCreatedOrPutInPlaceFails) {
    const std::string sub = PathOf("games");
    ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"a folder that does not exist", PathOf("missing/morvsave.000")},
        {"a name that is a folder", sub},
        {"an empty name", ""},
    };
    for (const Case& c : cases) {
        std::snprintf(saveFileName, SAVE_NAME_LENGTH, "%s", c.path.c_str());
        EXPECT_EQ(WriteSavedGame(), 1) << c.name;
        EXPECT_EQ(Names(), std::set<std::string>{"games"}) << c.name;
    }
    struct stat info;
    ASSERT_EQ(stat(sub.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // A folder without write permission, where that means something: a file there that may be
    // written is written in place, as a plain create would; a new file cannot be made.
    if (geteuid() != 0) {
        // The old bytes of a file written in place are kept in the settings folder meanwhile.
        inspect::SetProfileDirectory(PathOf("settings").c_str());
        UseName("games/morvsave.001");
        const Bytes existing = Save();
        chmod(sub.c_str(), 0555);
        MakeMove();
        EXPECT_EQ(WriteSavedGame(), 0);
        const Bytes inPlace = ReadBytes(saveFileName);
        UseName("games/morvsave.002");
        EXPECT_EQ(WriteSavedGame(), 1);
        chmod(sub.c_str(), 0755);
        inspect::SetProfileDirectory(nullptr);
        EXPECT_EQ(inPlace.size(), existing.size() + 126);
    }
}

}  // namespace
