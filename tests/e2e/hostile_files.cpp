// hostile_files.cpp: programs run the way a shell starts them, as nobody when root, and folders
// photographed entry by entry.
#include "tests/e2e/hostile_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "tests/e2e/e2e_support.h"

namespace e2e {

namespace fs = std::filesystem;

namespace {

char TypeOf(mode_t mode) {
    if (S_ISREG(mode)) return 'f';
    if (S_ISDIR(mode)) return 'd';
    if (S_ISLNK(mode)) return 'l';
    if (S_ISFIFO(mode)) return 'p';
    if (S_ISCHR(mode)) return 'c';
    if (S_ISBLK(mode)) return 'b';
    return 's';
}

void Walk(const fs::path& folder, const fs::path& relative, Tree* tree) {
    for (const fs::directory_entry& item : fs::directory_iterator(folder / relative)) {
        const fs::path name = relative / item.path().filename();
        const std::string text = name.string();
        if (text == CONFIG_NAME || text == SCRIPT_NAME || text == STDERR_NAME ||
            item.path().extension() == ".json")
            continue;
        struct stat info {};
        ::lstat(item.path().c_str(), &info);
        Entry entry{TypeOf(info.st_mode), info.st_mode & 07777, ""};
        if (entry.type == 'f') entry.content = ReadFile(item.path());
        if (entry.type == 'l') entry.content = fs::read_symlink(item.path()).string();
        (*tree)[text] = entry;
        if (entry.type == 'd') Walk(folder, name, tree);
    }
}

}  // namespace

bool AsRoot() {
    return ::geteuid() == 0;
}

bool CanRunAsNobody() {
    pid_t pid = ::fork();
    if (pid == 0) _exit(::setgid(NOBODY) == 0 && ::setuid(NOBODY) == 0 ? 0 : 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Tree Snapshot(const std::string& folder) {
    Tree tree;
    Walk(folder, "", &tree);
    return tree;
}

std::string Describe(const Tree& tree) {
    std::string text;
    for (const auto& [name, entry] : tree)
        text += name + " " + entry.type + " " + std::to_string(entry.mode) + " (" +
                std::to_string(entry.content.size()) + " bytes)\n";
    return text;
}

void WriteFile(const std::string& path, const std::string& bytes, mode_t mode) {
    std::ofstream(path, std::ios::binary) << bytes;
    ::chmod(path.c_str(), mode);
}

const std::vector<OutputName>& OutputNames() {
    static const std::string OLD_BYTES = "the user's own bytes\n";
    static const std::vector<OutputName> cases = {
        {"a file of the user's",
         [](const std::string& f) {
             WriteFile(f + "/out", OLD_BYTES, 0640);
             return true;
         },
         "out", "out"},
        {"a FIFO without a reader",
         [](const std::string& f) { return ::mkfifo((f + "/fifo").c_str(), 0666) == 0; }, "fifo",
         ""},
        {"a folder", [](const std::string& f) { return fs::create_directory(f + "/folder"); },
         "folder", ""},
        {"a read-only file",
         [](const std::string& f) {
             WriteFile(f + "/readonly", OLD_BYTES, 0444);
             return true;
         },
         "readonly", ""},
        {"a link to a file",
         [](const std::string& f) {
             WriteFile(f + "/target", OLD_BYTES, 0644);
             fs::create_symlink("target", f + "/link");
             return true;
         },
         "link", "target"},
        {"a link that leads nowhere",
         [](const std::string& f) {
             fs::create_symlink("absent", f + "/dangling");
             return true;
         },
         "dangling", ""},
        // Only the superuser may make a device node, and only it could replace one.
        {"a device node, run as root",
         [](const std::string& f) {
             return AsRoot() &&
                    ::mknod((f + "/device").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
         },
         "device", "", false},
    };
    return cases;
}

void ExpectOutputsOnlyWhereAllowed(const std::vector<OutputName>& names, const OutputRun& run,
                                   const std::string& signature, int refusedStatus,
                                   const std::function<std::string(const std::string&)>& refusal) {
    for (const OutputName& c : names) {
        SCOPED_TRACE(c.what);
        KeptFolder folder;
        if (!c.plant(folder.path)) {
            std::printf("skipped \"%s\": it cannot be set up by this user\n", c.what);
            continue;
        }
        const Tree before = Snapshot(folder.path);
        const Outcome outcome = run(folder.path, c);
        ASSERT_TRUE(outcome.ended) << "still running after " << TIME_ALLOWED.count() << " s";
        Tree after = Snapshot(folder.path);
        if (!c.written.empty()) {
            EXPECT_EQ(outcome.exitCode, 0) << outcome.stderrText;
            ASSERT_TRUE(after.count(c.written)) << Describe(after);
            EXPECT_EQ(after[c.written].type, 'f');
            EXPECT_EQ(after[c.written].content.rfind(signature, 0), 0u) << "the output";
            if (before.count(c.written)) {
                EXPECT_EQ(after[c.written].mode, before.at(c.written).mode);
            }
            after.erase(c.written);
        } else {
            EXPECT_EQ(outcome.exitCode, refusedStatus);
            EXPECT_NE(outcome.stderrText.find(refusal(c.named)), std::string::npos)
                << outcome.stderrText;
        }
        Tree unchanged = before;
        unchanged.erase(c.written);
        EXPECT_EQ(after, unchanged) << "before:\n"
                                    << Describe(unchanged) << "after:\n"
                                    << Describe(after);
    }
}

void GiveAway(const std::string& folder) {
    if (!AsRoot()) return;
    ::lchown(folder.c_str(), NOBODY, NOBODY);
    for (const fs::directory_entry& item : fs::recursive_directory_iterator(folder))
        ::lchown(item.path().c_str(), NOBODY, NOBODY);
}

Outcome RunHostile(const std::string& folder, std::vector<std::string> argv, RunLimits limits) {
    const bool asNobody = limits.asNobody && AsRoot();
    if (asNobody) GiveAway(folder);
    int input[2];
    if (::pipe(input) != 0) throw std::runtime_error("pipe failed");
    ::fchmod(input[0], 0666);  // so that nobody may open it again by the name /dev/stdin
    std::vector<char*> cargs;
    for (std::string& a : argv)
        cargs.push_back(a.data());
    cargs.push_back(nullptr);
    const std::string errPath = folder + "/" + STDERR_NAME;

    pid_t pid = ::fork();
    if (pid == 0) {
        int in = limits.stdinOpenPipe ? input[0] : ::open("/dev/null", O_RDONLY);
        ::dup2(in, 0);
        ::dup2(::open("/dev/null", O_WRONLY), 1);
        ::close(input[1]);
        int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(err, 2);
        // The program itself must deal with a write past the limit: the signal's default ends it.
        ::signal(SIGXFSZ, SIG_DFL);
        struct rlimit size = {limits.fileSize, limits.fileSize};
        ::setrlimit(RLIMIT_FSIZE, &size);
        if (::chdir(folder.c_str()) != 0) _exit(126);
        if (asNobody &&
            (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0))
            _exit(126);
        ::execv(cargs[0], cargs.data());
        _exit(127);
    }
    ::close(input[0]);
    Outcome outcome;
    const auto deadline = std::chrono::steady_clock::now() + TIME_ALLOWED;
    int status = 0;
    while (!(outcome.ended = ::waitpid(pid, &status, WNOHANG) == pid) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!outcome.ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    ::close(input[1]);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    outcome.stderrText = ReadFile(errPath);
    return outcome;
}

Outcome RunRunner(const std::string& folder, const std::string& script, RunLimits limits) {
    std::ofstream(folder + "/" + SCRIPT_NAME, std::ios::binary) << script;
    fs::create_directories(folder + "/" + CONFIG_NAME);
    return RunHostile(folder,
                      {MORVAINE_HEADLESS, "--config-dir", folder + "/" + CONFIG_NAME, "--screen",
                       "1024x768", "--clock", "4", folder + "/" + SCRIPT_NAME},
                      limits);
}

}  // namespace e2e
