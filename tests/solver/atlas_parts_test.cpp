// atlas_parts_test.cpp: morvaine-solver --merge and --atlas refuse what would make a wrong atlas:
// parts cut short, empty, missing or unsound, verdicts that contradict each other, a merge smaller
// than the atlas it replaces; they keep the budget given, runs sharing a parts folder share its
// chunks, and GNU parallel runs the chunks as jobs of their own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/command_output.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class AtlasParts : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("atlas_parts_" + std::to_string(getpid()) + "_" + std::to_string(++made));
        parts = folder / "parts";
        out = folder / "atlas.txt";
        fs::create_directories(parts);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(folder);
    }
    CommandOutput Solver(const std::string& args) {
        return RunCommand(std::string(MORVAINE_SOLVER) + " " + args + " --parts " + parts.string() +
                          " --out " + out.string());
    }
    // Three sound parts, 60-66, and an atlas of those seeds that a merge may replace.
    void SoundParts() {
        Write(parts / "00060-00061.txt", "60 won 1\n61 unknown 1\n");
        Write(parts / "00062-00063.txt", "62 lost 2\n63 won 0.002\n");
        Write(parts / "00064-00066.txt", "64 unknown 1\n65 won 1\n66 won 1\n");
    }
    fs::path folder, parts, out;
    static inline int made = 0;
};

TEST_F(AtlasParts, AMergeOfSoundPartsKeepsTheDecidedEntryThenTheLargerBudget) {
    SoundParts();
    // Parts overlapping those: an unknown seed decided, a won one with a larger budget, and a
    // decided one that a later unknown does not undo.
    Write(parts / "00061-00061.txt", "61 won 4\n");
    Write(parts / "00065-00066.txt", "65 won 8\n66 unknown 10\n");
    CommandOutput r = Solver("--merge");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(Read(out),
              "60 won 1\n61 won 4\n62 lost 2\n63 won 0.002\n64 unknown 1\n65 won 8\n66 won 1\n");
    EXPECT_NE(r.output.find("7 seeds: 5 won, 1 lost, 1 unknown"), std::string::npos) << r.output;
}

TEST_F(AtlasParts, AMergeRefusesWhatWouldMakeAWrongAtlasAndLeavesTheOldOne) {
    const struct {
        const char* file;  // written over the sound parts ("" removes `removes` only)
        const char* text;
        const char* removes;
        const char* says;
    } cases[] = {
        {"00064-00066.txt", "64 unknown 1\n65 won 1\n", "", "00064-00066.txt: seed 66 is missing"},
        {"00064-00066.txt", "", "", "00064-00066.txt: seed 64 is missing"},
        {"00064-00066.txt", "64 unknown 1\n65 won 1\n66 wo", "", "the last line is cut short"},
        {"", "", "00062-00063.txt", "leave out seed 62"},
        {"00060-00063.txt", "60 won 1\n61 won 1\n62 won 1\n63 won 1\n", "",
         "seed 62 is won in 00060-00063.txt and lost in 00062-00063.txt"},
        {"00060-00061.txt", "60 maybe 1\n61 won 1\n", "", "the status is not won, lost or unknown"},
        {"00060-00061.txt", "60 won -5\n61 won 1\n", "", "the budget is not seconds"},
        {"00060-00061.txt", "60 won 0\n61 won 1\n", "", "the budget is not seconds"},
        {"00060-00061.txt", "60 won 1 more\n61 won 1\n", "", "not three fields"},
        {"00060-00061.txt", "60  won 1\n61 won 1\n", "", "not three fields"},
        {"00060-00061.txt", "060 won 1\n61 won 1\n", "", "the game is not 0 to 65535"},
        {"00060-00061.txt", "60 won 1\n70 won 1\n", "", "the seed is outside the part's range"},
        {"00060-00061.txt", "60 won 1\n60 won 1\n", "", "the seed is there twice"},
        {"notes.txt", "60 won 1\n", "", "not a part's name"},
        // The atlas holds 7 seeds; two parts hold 5.
        {"", "", "00060-00061.txt", "holds 7 seeds and the parts only 5"},
    };
    for (const auto& c : cases) {
        fs::remove_all(parts);
        fs::create_directories(parts);
        SoundParts();
        const std::string atlas =
            "60 won 1\n61 won 1\n62 lost 1\n63 won 1\n64 won 1\n65 won 1\n"
            "66 won 1\n";
        Write(out, atlas);
        if (*c.file) Write(parts / c.file, c.text);
        if (*c.removes) fs::remove(parts / c.removes);
        CommandOutput r = Solver("--merge");
        EXPECT_EQ(r.status, 3) << c.says << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.says << "\n" << r.output;
        EXPECT_EQ(Read(out), atlas) << c.says;
    }
    // Nothing to merge: no parts at all.
    fs::remove_all(parts);
    fs::create_directories(parts);
    CommandOutput r = Solver("--merge");
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.output.find("no part files in"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::exists(out));
}

TEST_F(AtlasParts, AResumedRunSolvesAgainAPartThatIsEmptyOrCutAndRecordsTheBudgetGiven) {
    Write(parts / "00062-00063.txt", "");
    Write(parts / "00064-00066.txt", "64 won 1\n65 won 1\n");
    CommandOutput r = Solver("--atlas 62-66 --budget 0.05");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("0 chunks done before, 2 to do"), std::string::npos) << r.output;
    std::istringstream lines(Read(out));
    int seed = 62;
    for (std::string line; std::getline(lines, line); ++seed)
        EXPECT_TRUE(
            std::regex_match(line, std::regex(std::to_string(seed) + " (won|lost|unknown) 0\\.05")))
            << line;
    EXPECT_EQ(seed, 67);
}

// A chunk that cannot be written fails with the reason, and the run merges nothing.
TEST_F(AtlasParts, AChunkThatCannotBeWrittenSaysWhy) {
    fs::create_directories(parts / "00062-00063.txt");
    CommandOutput r = Solver("--atlas 62-63 --budget 0.02");
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_NE(r.output.find("00062-00063.txt: it is a folder"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("FAILED: exit status 1"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("not merged"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(out));
}

// Two runs started together on one parts folder solve each chunk once between them, each through a
// temporary of its own, and both merge the whole range.
TEST_F(AtlasParts, TwoRunsOnOnePartsFolderShareItsChunks) {
    std::string command = std::string(MORVAINE_SOLVER) + " --atlas 0-255 --budget 0.02 --parts " +
                          parts.string() + " --out " + out.string() + " 2>&1";
    FILE* first = popen(command.c_str(), "r");
    FILE* second = popen(command.c_str(), "r");
    ASSERT_TRUE(first && second);
    std::string said[2];
    FILE* runs[2] = {first, second};
    int status[2];
    for (int i = 0; i < 2; ++i) {
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, runs[i]))
            said[i].append(buffer, n);
        status[i] = pclose(runs[i]);
    }
    std::string both = said[0] + said[1];
    EXPECT_EQ(status[0], 0) << both;
    EXPECT_EQ(status[1], 0) << both;
    EXPECT_EQ(Count(both, "FAILED"), 0) << both;
    // Four chunks, each solved by one of the runs: the other found it done before it began, found
    // it done on claiming it, or waited for it.
    EXPECT_EQ(Count(both, " done, "), 4) << both;
    for (const fs::directory_entry& e : fs::directory_iterator(parts))
        EXPECT_EQ(e.path().extension(), ".txt") << e.path();
    EXPECT_EQ(Count(Read(out), "\n"), 256);
}

// The chunks of a range run as jobs of GNU parallel on this machine, then the parts are merged.
TEST_F(AtlasParts, TheParallelScriptSolvesARangeInChunksAndMergesThem) {
    CommandOutput r =
        RunCommand(std::string(ATLAS_PARALLEL) + " 62-130 --budget 0.02 --jobs 2 " + "--solver " +
                   MORVAINE_SOLVER + " --parts " + parts.string() + " --out " + out.string());
    ASSERT_EQ(r.status, 0) << r.output;
    for (const char* part : {"00062-00063.txt", "00064-00127.txt", "00128-00130.txt"})
        EXPECT_TRUE(fs::exists(parts / part)) << part << "\n" << r.output;
    std::istringstream lines(Read(out));
    int seed = 62;
    for (std::string line; std::getline(lines, line); ++seed)
        EXPECT_TRUE(
            std::regex_match(line, std::regex(std::to_string(seed) + " (won|lost|unknown) 0\\.02")))
            << line;
    EXPECT_EQ(seed, 131);
    r = RunCommand(std::string(ATLAS_PARALLEL) + " 70-60");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("a range of game numbers"), std::string::npos) << r.output;
}

}  // namespace
