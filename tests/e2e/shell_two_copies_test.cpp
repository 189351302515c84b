// shell_two_copies_test.cpp: two copies of the program running at once over one settings folder:
// each deals its own game and keeps its own flags, a copy that starts reads what the other wrote,
// and their writes of the INI entry never tear the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "tests/e2e/shell_probes.h"

namespace shell_e2e {
namespace {

std::string Subfolder(const std::string& folder, const std::string& name) {
    std::string path = folder + "/" + name;
    std::filesystem::create_directories(path);
    return path;
}

class TwoCopies : public ShellScenario {};

TEST_F(TwoCopies, SecondCopyStartsBesideTheFirstWithItsOwnGame) {
    Prepare();
    std::string first = Subfolder(folder, "first");
    InteractiveRun copy(first, configDir, {"--clock", "1000000"});
    nlohmann::json firstDump;
    ASSERT_TRUE(copy.Send("button 100"));
    ASSERT_TRUE(copy.Send("shot deal.png"));
    ASSERT_TRUE(copy.Send("menu Game/Variations"));
    ASSERT_TRUE(copy.Send("button 102"));
    ASSERT_TRUE(copy.Send("button 103"));
    ASSERT_TRUE(copy.Send("shot game.png"));
    ASSERT_TRUE(copy.Send("dump game.json"));
    ASSERT_TRUE(copy.AwaitDump("game.json", &firstDump)) << e2e::ReadFile(first + "/runner.stderr");
    EXPECT_EQ(IniValue(IniText(), "morvai_f", "Variation"), "1");

    // The second copy starts while the first waits for its next line, and reads the flags the first
    // one wrote; it then writes its own.
    std::string second = Subfolder(folder, "second");
    e2e::Run other = e2e::RunScript(
        "button 100\n"
        "shot deal.png\n"
        "menu Game/Variations\n"
        "dump variations.json\n"
        "button 102\n"
        "button 106\n"
        "button 103\n"
        "dump game.json\n",
        {"--clock", "2000000"}, second, configDir);
    ASSERT_EQ(other.exitCode, 0) << other.stderrText;
    nlohmann::json otherVariations = e2e::ReadJson(second + "/variations.json");
    EXPECT_TRUE(DialogBoxChecked(otherVariations, 102));
    EXPECT_FALSE(DialogBoxChecked(otherVariations, 106));
    EXPECT_EQ(IniValue(IniText(), "morvai_f", "Variation"), "2");

    // The first copy keeps its own flags: it read the file once, at its start.
    nlohmann::json firstVariations;
    ASSERT_TRUE(copy.Send("menu Game/Variations"));
    ASSERT_TRUE(copy.Send("dump variations.json"));
    ASSERT_TRUE(copy.AwaitDump("variations.json", &firstVariations));
    EXPECT_TRUE(DialogBoxChecked(firstVariations, 102));
    EXPECT_FALSE(DialogBoxChecked(firstVariations, 106));
    ASSERT_TRUE(copy.Send("button 105"));
    EXPECT_EQ(copy.Finish(), 0) << e2e::ReadFile(first + "/runner.stderr");
    EXPECT_EQ(IniValue(IniText(), "morvai_f", "Variation"), "2")
        << "Cancel in the first copy wrote nothing";

    // Each copy dealt from its own clock, on its own window.
    e2e::Picture firstDeal, secondDeal;
    ASSERT_TRUE(e2e::ReadPng(first + "/deal.png", &firstDeal));
    ASSERT_TRUE(e2e::ReadPng(second + "/deal.png", &secondDeal));
    const TableMeasures& m = Measures(3);
    EXPECT_FALSE(SameRows(firstDeal, secondDeal, m.tableauTop(), LARGE_STATUS_TOP));
    EXPECT_EQ(ColumnLengths(secondDeal, m, 0, LARGE_STATUS_TOP), std::vector<int>(10, 4));
    EXPECT_EQ(e2e::StatusText(firstDump), "Score: 0 ");
    EXPECT_TRUE(e2e::StatusVisible(e2e::ReadJson(second + "/game.json")));
}

// Each copy confirms the dialog again and again, toggling its own box: one writes 1, 0, 1, ... and
// the other 2, 0, 2, ... Whenever they overlap, the file is still whole: one section, one key, a
// value one of them wrote last, and the other section kept. Both copies have read the file before
// either writes, so each starts from no variation at all.
TEST_F(TwoCopies, WritesOfTheIniEntryNeverTear) {
    constexpr int ROUNDS = 41;  // odd: the last writes are 1 and 2
    Prepare(std::string("[other]\r\nkeep=yes\r\n"));
    std::string firstFolder = Subfolder(folder, "first");
    std::string secondFolder = Subfolder(folder, "second");
    InteractiveRun firstCopy(firstFolder, configDir, {"--clock", "1000"});
    InteractiveRun secondCopy(secondFolder, configDir, {"--clock", "2000"});
    nlohmann::json started;
    for (InteractiveRun* copy : {&firstCopy, &secondCopy}) {
        ASSERT_TRUE(copy->Send("button 100"));
        ASSERT_TRUE(copy->Send("dump started.json"));
    }
    ASSERT_TRUE(firstCopy.AwaitDump("started.json", &started));
    ASSERT_TRUE(secondCopy.AwaitDump("started.json", &started));

    auto rounds = [](InteractiveRun* copy, int box) {
        for (int i = 0; i < ROUNDS; ++i)
            for (const std::string& line :
                 {std::string("menu Game/Variations"), "button " + std::to_string(box),
                  std::string("button 103")})
                if (!copy->Send(line)) return;
        copy->Send("menu Game/Variations");
        copy->Send("dump last.json");
        copy->Send("button 105");
    };
    std::thread first([&] { rounds(&firstCopy, 102); });
    std::thread second([&] { rounds(&secondCopy, 106); });
    first.join();
    second.join();
    EXPECT_EQ(firstCopy.Finish(), 0) << e2e::ReadFile(firstFolder + "/runner.stderr");
    EXPECT_EQ(secondCopy.Finish(), 0) << e2e::ReadFile(secondFolder + "/runner.stderr");

    std::string ini = IniText();
    size_t sections = 0, keys = 0;
    for (size_t at = ini.find("[morvai_f]"); at != std::string::npos;
         at = ini.find("[morvai_f]", at + 1))
        ++sections;
    for (size_t at = ini.find("Variation="); at != std::string::npos;
         at = ini.find("Variation=", at + 1))
        ++keys;
    EXPECT_EQ(sections, 1u) << ini;
    EXPECT_EQ(keys, 1u) << ini;
    std::optional<std::string> value = IniValue(ini, "morvai_f", "Variation");
    ASSERT_TRUE(value.has_value()) << ini;
    EXPECT_TRUE(*value == "1" || *value == "2") << ini;
    EXPECT_EQ(IniValue(ini, "other", "keep"), "yes");

    // Neither copy took up the other's flags while running.
    nlohmann::json firstLast = e2e::ReadJson(firstFolder + "/last.json");
    nlohmann::json secondLast = e2e::ReadJson(secondFolder + "/last.json");
    EXPECT_TRUE(DialogBoxChecked(firstLast, 102));
    EXPECT_FALSE(DialogBoxChecked(firstLast, 106));
    EXPECT_FALSE(DialogBoxChecked(secondLast, 102));
    EXPECT_TRUE(DialogBoxChecked(secondLast, 106));
}

}  // namespace
}  // namespace shell_e2e
