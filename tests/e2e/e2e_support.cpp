// e2e_support.cpp: running the runner as a child process, and reading its files.
#include "tests/e2e/e2e_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <thread>
#include <csignal>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

// Starts the headless runner as a child process on scripts and turns the files it leaves into
// values a test can check. RunScript writes the script text to a file and hands over to
// RunScriptFile, which spawns the runner, waits for it and collects its exit status and stderr.
// InteractiveRun instead keeps a pipe to the runner's input open, so a test sends lines, awaits
// dumps and then finishes. The dumps are JSON, searched with FindWindow and FindChild, whose
// pointers lead into the caller's document, which must outlive them.
extern char** environ;

namespace e2e {

std::string MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvaine-e2e-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's in place, so it needs a writable buffer with
    // its own terminating zero.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return buffer.data();
}

void RemoveFolder(const std::string& path) {
    // Taking the error code keeps a failed removal from throwing, which would end the test binary
    // when the call comes from KeptFolder's destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

KeptFolder::KeptFolder() : path(MakeTempFolder()) {}
KeptFolder::KeptFolder(std::string existing) : path(std::move(existing)) {}
KeptFolder::KeptFolder(KeptFolder&& other) noexcept : path(std::move(other.path)) {
    other.path.clear();
}
KeptFolder::~KeptFolder() {
    if (!path.empty() && !::testing::Test::HasFailure()) RemoveFolder(path);
}

// A file that cannot be opened reads as an empty string, not an error; callers that must tell the
// two apart ask FileExists first.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool FileExists(const std::string& path) {
    return std::filesystem::exists(path);
}

std::string Scenario(const std::string& name) {
    std::string path = std::string(MORVAINE_SCENARIOS) + "/" + name;
    if (!FileExists(path)) throw std::runtime_error("no scenario " + path);
    return ReadFile(path);
}

std::vector<std::string> WinArgs() {
    std::istringstream in(Scenario("win.args"));
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

WinAnnouncement ReadWinAnnouncement(const std::string& folder) {
    WinAnnouncement win;
    nlohmann::json expect = nlohmann::json::parse(Scenario("win.expect"));
    win.expected = expect.at("text").get<std::string>();
    std::string dumpPath = folder + "/" + expect.at("dump").get<std::string>();
    if (!FileExists(dumpPath)) return win;
    nlohmann::json dump = ReadJson(dumpPath);
    const nlohmann::json* window = FindWindow(dump, expect.at("window").get<std::string>());
    const nlohmann::json* child =
        window != nullptr ? FindChild(*window, expect.at("child").get<int>()) : nullptr;
    if (child == nullptr) return win;
    win.found = true;
    win.text = child->at("text").get<std::string>();
    win.visible = child->at("visible").get<bool>();
    return win;
}

Run RunScript(const std::string& script, std::vector<std::string> args, std::string folder,
              std::string configDir) {
    if (folder.empty()) folder = MakeTempFolder();
    std::string scriptPath = folder + "/scenario.script";
    // The temporary stream closes at the end of this statement, so the script is wholly on disk
    // before the runner starts.
    std::ofstream(scriptPath, std::ios::binary) << script;
    return RunScriptFile(scriptPath, std::move(args), folder, std::move(configDir));
}

Run RunScriptFile(const std::string& scriptPath, std::vector<std::string> args, std::string folder,
                  std::string configDir) {
    Run run;
    if (folder.empty()) folder = MakeTempFolder();
    if (configDir.empty()) {
        configDir = folder + "/config";
        std::filesystem::create_directories(configDir);
    }
    run.folder = folder;
    run.configDir = configDir;
    std::string errPath = folder + "/runner.stderr";

    // The data folder is the run's own too, so that no test counts its games for the user; a
    // --data-dir among `args` comes later and wins.
    std::vector<std::string> argv = {MORVAINE_HEADLESS, "--config-dir", configDir, "--data-dir",
                                     folder + "/data"};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.push_back(scriptPath);
    std::vector<char*> cargs;
    for (std::string& a : argv)
        cargs.push_back(a.data());
    cargs.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, cargs.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + argv[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.stderrText = ReadFile(errPath);
    return run;
}

InteractiveRun::InteractiveRun(const std::string& folder, const std::string& configDir,
                               std::vector<std::string> args)
    : folder_(folder) {
    std::signal(SIGPIPE,
                SIG_IGN);  // a runner that ended early fails the write, not the test binary
    int fds[2];
    // Close-on-exec, so that another runner started meanwhile does not hold this one's input open.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    std::vector<std::string> argv = {MORVAINE_HEADLESS, "--config-dir", configDir, "--data-dir",
                                     folder + "/data"};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.push_back("-");
    std::vector<char*> cargs;
    for (std::string& a : argv)
        cargs.push_back(a.data());
    cargs.push_back(nullptr);
    std::string errPath = folder + "/runner.stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, cargs.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    toRunner_ = fds[1];
    if (rc != 0) throw std::runtime_error("cannot start " + argv[0]);
    pid_ = pid;
}

InteractiveRun::~InteractiveRun() {
    if (toRunner_ >= 0) close(toRunner_);
    // `pid_` is 0 once Running or Finish has reaped the child, so no signal goes to a process
    // number the system may have given away again.
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool InteractiveRun::Running() {
    if (pid_ <= 0) return false;
    int status = 0;
    // WNOHANG answers 0 while the child lives. Otherwise this call has reaped it, so the status is
    // kept here for a later Finish.
    if (waitpid(pid_, &status, WNOHANG) == 0) return true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    pid_ = 0;
    return false;
}

bool InteractiveRun::Send(const std::string& line) {
    std::string text = line + "\n";
    return toRunner_ >= 0 &&
           write(toRunner_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

bool InteractiveRun::AwaitDump(const std::string& name, nlohmann::json* dump) {
    // A dump found half written is not valid JSON yet and is tried again after 5 ms. A file of
    // that name left by an earlier dump would be accepted at once, so each wait needs a new name.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const std::string path = folder_ + "/" + name;
    while (std::chrono::steady_clock::now() < deadline) {
        if (FileExists(path)) {
            std::string text = ReadFile(path);
            if (nlohmann::json::accept(text)) {
                *dump = nlohmann::json::parse(text);
                return true;
            }
        }
        if (!Running()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

int InteractiveRun::Finish() {
    // Closing the pipe is the runner's end of input and must come before the wait, which has no
    // time limit. A second call finds nothing to close or reap and returns the same status.
    if (toRunner_ >= 0) close(toRunner_);
    toRunner_ = -1;
    if (pid_ > 0) {
        int status = 0;
        waitpid(pid_, &status, 0);
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        pid_ = 0;
    }
    return status_;
}

nlohmann::json ReadJson(const std::string& path) {
    return nlohmann::json::parse(ReadFile(path));
}

bool ReadPng(const std::string& path, Picture* picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
    picture->width = static_cast<int>(image.width);
    picture->height = static_cast<int>(image.height);
    picture->pixels.resize(static_cast<size_t>(picture->width) * picture->height);
    for (size_t i = 0; i < picture->pixels.size(); ++i)
        picture->pixels[i] =
            (uint32_t(rgb[3 * i]) << 16) | (uint32_t(rgb[3 * i + 1]) << 8) | rgb[3 * i + 2];
    return true;
}

const nlohmann::json* FindWindow(const nlohmann::json& dump, const std::string& windowClass) {
    const auto& windows = dump.at("windows");
    // Walked from the back, so of several windows of one class the last listed is found.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if ((*it).at("class") == windowClass) return &*it;
    return nullptr;
}

const nlohmann::json* FindChild(const nlohmann::json& window, int id) {
    if (!window.contains("children")) return nullptr;
    for (const auto& child : window.at("children"))
        if (child.at("id") == id) return &child;
    return nullptr;
}

bool MenuItemGreyed(const nlohmann::json& window, int id) {
    // Only the items directly under each popup are looked at; those without an id are passed over.
    for (const auto& popup : window.at("menu"))
        for (const auto& item : popup.at("items"))
            if (item.contains("id") && item.at("id") == id) return item.at("greyed");
    throw std::runtime_error("no menu item " + std::to_string(id));
}

std::string StatusText(const nlohmann::json& dump) {
    const nlohmann::json* main = FindWindow(dump, "MainClass");
    if (main == nullptr) return "";
    const nlohmann::json* bar = FindChild(*main, 0);
    return bar ? bar->at("text").get<std::string>() : "";
}

bool StatusVisible(const nlohmann::json& dump) {
    const nlohmann::json* main = FindWindow(dump, "MainClass");
    if (main == nullptr) return false;
    const nlohmann::json* bar = FindChild(*main, 0);
    // False stands for a hidden bar as well as for a missing one.
    return bar && bar->at("visible").get<bool>();
}

}  // namespace e2e
