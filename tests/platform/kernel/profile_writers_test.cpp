// profile_writers_test.cpp: several writers of one profile file at once, in processes and threads,
// never lose each other's keys, and a reader never sees a torn file.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/win.h"
#include "tests/platform/kernel/temp_folder.h"

namespace {

constexpr int WRITERS = 2;
constexpr int KEYS_PER_WRITER = 150;

std::string KeyName(int writer, int i) {
    return std::string(1, static_cast<char>('a' + writer)) + std::to_string(i);
}

// One writer's work: its own keys, each written twice so that every cycle also replaces a value.
bool WriteKeys(const std::string& path, int writer) {
    for (int i = 0; i < KEYS_PER_WRITER; ++i) {
        const std::string key = KeyName(writer, i);
        if (!WritePrivateProfileString("shared", key.c_str(), "0", path.c_str())) return false;
        if (!WritePrivateProfileString("shared", key.c_str(), std::to_string(i).c_str(),
                                       path.c_str()))
            return false;
    }
    return true;
}

// Whether text is a whole file: the header, then only complete "key=value" lines.
bool WellFormed(const std::string& text) {
    const std::string header = "[shared]\r\n";
    if (text.compare(0, header.size(), header) != 0) return false;
    size_t at = header.size();
    while (at < text.size()) {
        size_t end = text.find("\r\n", at);
        if (end == std::string::npos) return false;
        const std::string line = text.substr(at, end - at);
        if (line.size() < 3 || line.find('=') == std::string::npos) return false;
        at = end + 2;
    }
    return true;
}

// Reads the file over and over while `running` holds; answers the reads that were torn.
int TornReads(const std::string& path, const std::function<bool()>& running) {
    int torn = 0;
    while (running()) {
        const std::string text = ReadWhole(path);
        if (text != "<missing>" && !WellFormed(text)) ++torn;
    }
    return torn;
}

void ExpectEveryKey(const std::string& path) {
    for (int writer = 0; writer < WRITERS; ++writer)
        for (int i = 0; i < KEYS_PER_WRITER; ++i)
            ASSERT_EQ(GetPrivateProfileInt("shared", KeyName(writer, i).c_str(), -1, path.c_str()),
                      static_cast<UINT>(i))
                << KeyName(writer, i);
    EXPECT_TRUE(WellFormed(ReadWhole(path)));
}

TEST(ProfileWriters, TwoProcessesAtOnceKeepEveryKey) {
    TempFolder folder;
    const std::string path = folder / "tavrine.ini";
    std::vector<pid_t> children;
    for (int writer = 0; writer < WRITERS; ++writer) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) ::_exit(WriteKeys(path, writer) ? 0 : 1);
        children.push_back(pid);
    }
    std::vector<int> statuses;
    const int torn = TornReads(path, [&] {
        for (auto it = children.begin(); it != children.end();) {
            int status = 0;
            if (::waitpid(*it, &status, WNOHANG) == *it) {
                statuses.push_back(status);
                it = children.erase(it);
            } else {
                ++it;
            }
        }
        return !children.empty();
    });
    for (int status : statuses)
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(torn, 0);
    ExpectEveryKey(path);
}

TEST(ProfileWriters, TwoThreadsAtOnceKeepEveryKey) {
    TempFolder folder;
    const std::string path = folder / "tavrine.ini";
    std::atomic<int> finished{0};
    std::atomic<int> failed{0};
    std::vector<std::thread> threads;
    for (int writer = 0; writer < WRITERS; ++writer)
        threads.emplace_back([&, writer] {
            if (!WriteKeys(path, writer)) ++failed;
            ++finished;
        });
    const int torn = TornReads(path, [&] { return finished.load() < WRITERS; });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(failed.load(), 0);
    EXPECT_EQ(torn, 0);
    ExpectEveryKey(path);
}

}  // namespace
