// e2e_support.h: runs morvaine-headless on a script in a fresh folder and reads back what it wrote.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

// The runner's options of most scenarios: a 1024 x 768 screen and the calendar clock at 4, so the
// first deal, three seconds of start-up later, is game 7.
inline const std::vector<std::string> SEED_7 = {"--screen", "1024x768", "--clock", "4"};

struct Run {
    int exitCode = -1;
    std::string stderrText;
    std::string folder;     // the current directory the program ran in
    std::string configDir;  // its settings folder
};

// A runner playing from its standard input, one line at a time, so that a test can act between
// lines (start a second copy, read a dump) while the program keeps running.
class InteractiveRun {
  public:
    // Starts the runner in `folder` with the settings folder `configDir` and the options `args`.
    InteractiveRun(const std::string& folder, const std::string& configDir,
                   std::vector<std::string> args);
    ~InteractiveRun();  // kills a runner still running
    InteractiveRun(const InteractiveRun&) = delete;
    InteractiveRun& operator=(const InteractiveRun&) = delete;

    // Writes one script line; false when the runner no longer reads.
    bool Send(const std::string& line);
    // Waits until the dump `name` is written whole; false when the runner ended first or took
    // more than half a minute.
    bool AwaitDump(const std::string& name, nlohmann::json* dump);
    // Ends the script and answers the runner's exit status.
    int Finish();

  private:
    bool Running();
    std::string folder_;
    int pid_ = 0;
    int toRunner_ = -1;
    int status_ = -1;
};

// A folder of one test's own, removed when the test has passed; a failed test leaves it to look at.
class KeptFolder {
  public:
    KeptFolder();                               // a fresh one
    explicit KeptFolder(std::string existing);  // one a run made
    KeptFolder(KeptFolder&& other) noexcept;
    KeptFolder(const KeptFolder&) = delete;
    KeptFolder& operator=(const KeptFolder&) = delete;
    ~KeptFolder();
    std::string operator/(const std::string& name) const { return path + "/" + name; }

    std::string path;
};

// A fresh folder under the system's temporary folder, removed by the caller's TempFolder guard.
std::string MakeTempFolder();
void RemoveFolder(const std::string& path);

// Runs the runner with `args` (options, without the script) on `script` (the text of a script),
// in `folder` (made when empty), with the settings folder `configDir` (made inside `folder` when
// empty) and the data folder `folder`/data unless `args` names another. Waits for it to end.
Run RunScript(const std::string& script, std::vector<std::string> args = {},
              std::string folder = "", std::string configDir = "");

// Runs the runner as RunScript does, on the script file (or anything else) at `scriptPath`.
Run RunScriptFile(const std::string& scriptPath, std::vector<std::string> args = {},
                  std::string folder = "", std::string configDir = "");

// The text of a scenario file in tests/e2e/scenarios/.
std::string Scenario(const std::string& name);

// The solver's won game: the runner's options it was found under (win.args, as words), and what
// win.expect asks of the dump its script writes: the status bar's text and visibility in the dump
// that the run in `folder` wrote, beside the text expected. `found` is false when the dump or the
// child is missing.
std::vector<std::string> WinArgs();
struct WinAnnouncement {
    bool found = false;
    std::string text, expected;
    bool visible = false;
};
WinAnnouncement ReadWinAnnouncement(const std::string& folder);

nlohmann::json ReadJson(const std::string& path);
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);

// A PNG picture read back: pixels 0x00RRGGBB.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
bool ReadPng(const std::string& path, Picture* picture);

// The top-level window of a dump of this class ("MainClass", "dialog", "messagebox"), last first;
// nullptr when none.
const nlohmann::json* FindWindow(const nlohmann::json& dump, const std::string& windowClass);
// A child of a window by id; nullptr when none.
const nlohmann::json* FindChild(const nlohmann::json& window, int id);
// A menu item of a window by id: its "greyed" state; throws when the item is absent.
bool MenuItemGreyed(const nlohmann::json& window, int id);
// The status bar's text (the main window's STATIC child with id 0), "" when absent.
std::string StatusText(const nlohmann::json& dump);
bool StatusVisible(const nlohmann::json& dump);

}  // namespace e2e
