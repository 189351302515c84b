// solver_command_test.cpp: morvaine-solver as a player runs it: its verdict line and exit status,
// the moves in words, the hint for a saved game, the refusal of a bad file, and a small atlas.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "history/history.h"
#include "history/save_load.h"
#include "history/saved_game.h"
#include "model/rules.h"
#include "solver/move.h"
#include "tests/command_output.h"
#include "tools/solver/seeded_deal.h"

namespace {

namespace fs = std::filesystem;

// Runs the solver program as a separate process and judges it by its exit status and printed text.
// RunSolver collects both, and the fixture gives each test a folder of its own for files. Saved
// games are made in this process by SaveAfterMoves, which plays on the global game state and lets
// the game's writer produce the file that the solver then reads. The tests expect status 0 for an
// answer, 2 for an undecided search and 3 for a refusal. Some expected texts and arguments spell
// out game 7, so a change of WON_SEED must reach them too.
constexpr int WON_SEED = 7;

struct Result {
    int status = -1;
    std::string out;
    std::vector<std::string> lines;
};

// Runs morvaine-solver, its output also cut into lines.
Result RunSolver(const std::string& args) {
    CommandOutput run = RunCommand(std::string(MORVAINE_SOLVER) + " " + args);
    Result r{run.status, run.output, {}};
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);)
        r.lines.push_back(line);
    return r;
}

class SolverCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("solver_command_" + std::to_string(getpid()) + "_" + std::to_string(++made));
        fs::create_directories(folder);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(folder);
    }
    fs::path folder;
    static inline int made = 0;
};

TEST_F(SolverCommand, HelpSaysWhatAGameNumberIsAndHowToAskAboutASavedGame) {
    Result r = RunSolver("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("A game number is the seed of the shuffle, 0 to 65535"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("morvaine --game N"), std::string::npos);
    EXPECT_NE(r.out.find("morvaine-solver --saved FILE --hint"), std::string::npos);
}

TEST_F(SolverCommand, AWonDealPrintsItsVerdictOnOneLineAndItsMovesInWords) {
    Result r = RunSolver("--game " + std::to_string(WON_SEED) + " --moves");
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_GT(r.lines.size(), 100u);
    EXPECT_TRUE(std::regex_match(
        r.lines[0], std::regex("game 7 \\(plain rules\\): won in ([0-9]+) moves, verified "
                               "by replay; [0-9.]+ s, [0-9]+ positions, [0-9]+ MiB peak memory")))
        << r.lines[0];
    std::regex move(
        "stock|waste \u2192 (column ([1-9]|10)|foundation)|column ([1-9]|10) \u2192 (column "
        "([1-9]|10)|foundation)");
    for (size_t i = 1; i < r.lines.size(); ++i)
        EXPECT_TRUE(std::regex_match(r.lines[i], move)) << r.lines[i];
    EXPECT_EQ(r.lines[0].find("won in " + std::to_string(r.lines.size() - 1) + " moves"),
              r.lines[0].find("won in "));
}

TEST_F(SolverCommand, TheExitStatusTellsTheVerdictAndABadCommandLineIsRefused) {
    const struct {
        const char* args;
        int status;
        const char* says;
    } cases[] = {
        {"--game 7 --hint", 0, "next move: "},
        {"--game 0 --budget 0.05", 2, "game 0 (plain rules): unknown, the time ran out"},
        {"--game 0 --budget 0.05 --hint", 2, "next move: none known to win within the budget"},
        {"--game 65536", 3, "--game takes a game number, 0 to 65535"},
        {"--game 7 --budget 0", 3, "--budget takes seconds"},
        {"--game 7 --saved x", 3, "give one of --game N, --saved FILE or --atlas FROM-TO"},
        {"--game 7 --redeal --script x", 3,
         "--script plays a deal (--game N) under the plain rules"},
        {"--frobnicate", 3, "unknown option --frobnicate"},
    };
    for (const auto& c : cases) {
        Result r = RunSolver(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
    }
}

// A saved game written by the program's own writer, a few moves into the deal of WON_SEED.
std::string SaveAfterMoves(const fs::path& path, VariationFlags flags) {
    TableState dealt = solver::DealSeed(WON_SEED);
    variationFlags = flags;
    if (historyBuffer == 0) historyBuffer = GlobalAlloc(GMEM_MOVEABLE, HISTORY_BLOCK_SIZE);
    historyCount = PushSnapshot(0);
    for (int i = 0; i < 3; ++i) {
        TurnStock();
        historyCount = PushSnapshot(historyCount);
    }
    // The writer takes names of up to 79 characters: it writes beside the folder, then the file
    // moves.
    std::string name = path.string(),
                shortName = fs::temp_directory_path() / ("save_" + std::to_string(getpid()));
    std::strncpy(saveFileName, shortName.c_str(), SAVE_NAME_LENGTH - 1);
    EXPECT_EQ(WriteSavedGame(), 0);
    fs::rename(shortName, path);
    tableState = dealt;
    variationFlags = 0;
    return name;
}

TEST_F(SolverCommand, ASavedGameIsJudgedFromWhereItStandsUnderItsOwnVariations) {
    std::string plain = SaveAfterMoves(folder / "plain.sav", 0);
    Result r = RunSolver("--saved " + plain + " --hint");
    EXPECT_EQ(r.status, 0) << r.out;
    ASSERT_EQ(r.lines.size(), 2u) << r.out;
    // rfind with position 0 tests only the start of the line, which makes this a prefix check.
    EXPECT_EQ(r.lines[0].rfind(plain + " (plain rules): won in ", 0), 0u) << r.lines[0];
    EXPECT_EQ(r.lines[1].rfind("next move: ", 0), 0u);

    // Only the name of the variation is checked here, because two seconds may not be enough for a
    // verdict.
    std::string redeal = SaveAfterMoves(folder / "redeal.sav", VAR_REUSE_ONCE);
    r = RunSolver("--saved " + redeal + " --budget 2");
    EXPECT_NE(r.out.find(redeal + " (one redeal): "), std::string::npos) << r.out;
}

TEST_F(SolverCommand, AFileThatIsNoSavedGameIsRefusedWithTheProgramsOwnMessage) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the solver opens it.
    std::ofstream(folder / "junk.sav") << "not a saved game";
    // A path past the program's 79 characters is read from its own folder.
    fs::path deep = folder / std::string(90, 'd');
    fs::create_directories(deep);
    std::string longName = SaveAfterMoves(deep / "long.sav", 0);
    // Makes sure the path really is past the limit, however short the temporary directory's own
    // name is.
    ASSERT_GT(longName.size(), 100u);
    EXPECT_EQ(RunSolver("--saved " + longName).status, 0);
    Result r = RunSolver("--saved " + (folder / "junk.sav").string());
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.out.find("Data read error."), std::string::npos) << r.out;
    // Status 3 is the same for a file that is missing and one that is damaged; only the message
    // tells them apart.
    r = RunSolver("--saved " + (folder / "missing.sav").string());
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.out.find("Fail to open file."), std::string::npos) << r.out;
}

TEST_F(SolverCommand, AnAtlasIsBuiltInPartsResumedAndMergedInOrder) {
    std::string parts = (folder / "parts").string(), out = (folder / "atlas.txt").string();
    Result r = RunSolver("--atlas 62-66 --jobs 2 --budget 0.2 --parts " + parts + " --out " + out);
    ASSERT_EQ(r.status, 0) << r.out;
    // Seeds 62-63 and 64-66 fall in two chunks of 64.
    EXPECT_TRUE(fs::exists(folder / "parts" / "00062-00063.txt"));
    EXPECT_TRUE(fs::exists(folder / "parts" / "00064-00066.txt"));
    std::ifstream in(out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(std::regex_match(
            lines[i], std::regex(std::to_string(62 + i) + " (won|lost|unknown) 0\\.2")))
            << lines[i];

    // A second run finds both chunks done and only merges; a removed chunk is solved again.
    fs::remove(folder / "parts" / "00062-00063.txt");
    r = RunSolver("--atlas 60-66 --budget 0.2 --parts " + parts + " --out " + out);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("1 chunks done before, 1 to do"), std::string::npos) << r.out;
    std::ifstream again(out);
    int count = 0;
    for (std::string line; std::getline(again, line);)
        ++count;
    EXPECT_EQ(count, 7);
}

}  // namespace
