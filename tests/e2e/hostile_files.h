// hostile_files.h: runs one of the project's programs on files that are not what they seem, the
// way a user's shell would start it, and photographs a folder so that a test can show what changed.
//
// Permissions do not bind the superuser: run as root, the program is run as the user nobody, and a
// test that needs that skips itself where nobody cannot be taken on (a container may forbid it).
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace e2e {

constexpr uid_t NOBODY = 65534;
// A hang is for ever; a slow sanitizer run is not.
constexpr auto TIME_ALLOWED = std::chrono::seconds(8);

bool AsRoot();
// Whether this process may run a child as nobody.
bool CanRunAsNobody();

// What a file system entry is: its type, its permission bits, its bytes or where it links.
struct Entry {
    char type;  // f d l p c b s
    mode_t mode;
    std::string content;
    bool operator==(const Entry&) const = default;
};
using Tree = std::map<std::string, Entry>;

// The files a run of its own keeps beside the files under test, which Snapshot leaves out: the
// script, the settings folder, the run's standard error, and dumps (*.json).
constexpr const char* SCRIPT_NAME = "scenario.script";
constexpr const char* CONFIG_NAME = "config";
constexpr const char* STDERR_NAME = "run.stderr";

// Every entry under `folder` but the run's own files.
Tree Snapshot(const std::string& folder);
std::string Describe(const Tree& tree);

// Writes a file with the permission bits `mode`.
void WriteFile(const std::string& path, const std::string& bytes, mode_t mode);

// A name that a program is told to write its output to, and what is there before it runs.
struct OutputName {
    const char* what;
    std::function<bool(const std::string& folder)> plant;  // false: cannot be set up here
    std::string named;                                     // the name given to the program
    std::string written;   // the entry that holds the output afterwards, "" when none may change
    bool asNobody = true;  // false: the case is about what the superuser could do
};

// The names an output must treat with care: a file of the user's and a link to one are written
// (the link's target), a FIFO without a reader, a folder, a read-only file, a link that leads
// nowhere and (run as root) a device node are refused, at once and untouched.
const std::vector<OutputName>& OutputNames();

// Hands every entry of the folder to nobody when the test runs as root.
void GiveAway(const std::string& folder);

struct Outcome {
    bool ended = false;  // false: killed after TIME_ALLOWED
    int exitCode = -1;
    int signal = 0;
    std::string stderrText;
};

struct RunLimits {
    rlim_t fileSize = RLIM_INFINITY;
    bool stdinOpenPipe = false;  // standard input: a pipe kept open, else /dev/null
    bool asNobody = true;        // as nobody when root; false runs it as the test's own user
};

// Runs `argv` in `folder` (handed over to nobody first when it will run as nobody), with the
// signals as a shell leaves them (SIGXFSZ ends a program that does not deal with it) and its
// standard error in STDERR_NAME; kills it when it takes longer than TIME_ALLOWED.
Outcome RunHostile(const std::string& folder, std::vector<std::string> argv, RunLimits limits = {});

// Runs morvaine-headless that way on `script` (written to SCRIPT_NAME) in `folder`, its settings
// in CONFIG_NAME, on a 1024x768 screen with the deal of game 7.
Outcome RunRunner(const std::string& folder, const std::string& script, RunLimits limits = {});

// How a program is run on one of the OutputNames, in a fresh folder.
using OutputRun = std::function<Outcome(const std::string& folder, const OutputName& name)>;

// Runs `run` on each of `names` in a fresh folder and checks what it left: where the name may be
// written, success and an output that begins with `signature` at the entry written, with the old
// entry's permissions; where it may not, the exit status `refusedStatus` and `refusal(named)` in
// the messages; and every other entry as it was. A case that cannot be set up is skipped, saying
// so.
void ExpectOutputsOnlyWhereAllowed(const std::vector<OutputName>& names, const OutputRun& run,
                                   const std::string& signature, int refusedStatus,
                                   const std::function<std::string(const std::string&)>& refusal);

}  // namespace e2e
