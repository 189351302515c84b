// atlas.cpp: a worker process per chunk keeps each deal's memory apart and lets a crash cost one
// chunk, never the run; a chunk's part file appears, by a rename, only once all its lines are in.
// A worker claims its chunk with a lock on a file of the chunk's own, which the system lets go when
// the worker ends however it ends, so runs that share a parts folder share its chunks.
#include "tools/solver/atlas.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/files/replacing_writer.h"
#include "solver/solve.h"
#include "tools/solver/seeded_deal.h"

namespace solver {

namespace {

namespace fs = std::filesystem;

// A worker's exit status: its part written, or another run's worker holding the chunk. Any other
// status is a failure the worker has told on stderr.
constexpr int CHUNK_WRITTEN = 0;
constexpr int CHUNK_FAILED = 1;
constexpr int CHUNK_CLAIMED = 3;
constexpr int CHUNK_FOUND = 4;  // written by another run meanwhile

// Cuts a range of seeds into chunks, solves each in a forked worker and joins the results into one
// sorted list. BuildAtlas forks the workers and waits for them, SolveChunk runs inside each
// worker, and MergeAtlas reads back what they wrote. A worker hands over nothing but its part file
// and an exit status. The part files also record what is done, so a later run skips a chunk whose
// file is there. Both ends of a chunk are inclusive.
struct Chunk {
    uint32_t first;
    uint32_t last;
};

std::string NameOf(const Chunk& chunk) {
    return PartName(chunk.first, chunk.last);
}

int Fail(const Chunk& chunk, const std::string& why) {
    std::fprintf(stderr, "atlas: %s: %s\n", NameOf(chunk).c_str(), why.c_str());
    return CHUNK_FAILED;
}

// The worker: claims the chunk, solves its seeds and writes its part file. With `wait`, it waits
// for a claim held by another run to end, and solves the chunk only if that run left it unwritten.
int SolveChunk(const Chunk& chunk, const AtlasSettings& settings, bool wait) {
    fs::path part = fs::path(settings.partsDir) / NameOf(chunk);
    std::string lockName = part.string() + ".lock";
    int lock = open(lockName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) return Fail(chunk, "cannot open " + lockName + ": " + std::strerror(errno));
    if (flock(lock, wait ? LOCK_EX : LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK
                   ? CHUNK_CLAIMED
                   : Fail(chunk, "cannot lock " + lockName + ": " + std::strerror(errno));
    // Another run may have finished the chunk since this one looked.
    std::string why;
    if (PartIsWhole(part.string(), &why)) {
        unlink(lockName.c_str());
        return CHUNK_FOUND;
    }
    SolveSettings solve;
    solve.variations = 0;
    solve.budgetSeconds = settings.budgetSeconds;
    if (settings.memoryBytes) solve.memoryBytes = settings.memoryBytes;
    std::string budget = BudgetText(settings.budgetSeconds), lines;
    for (uint32_t seed = chunk.first; seed <= chunk.last; ++seed) {
        TableState dealt = DealSeed(static_cast<uint16_t>(seed));
        SolveReport report = Solve(dealt, solve);
        if (report.refusedWins)
            std::fprintf(stderr, "atlas: seed %u: a win was refused by the rules on replay: %s\n",
                         seed, report.refusal.c_str());
        lines += std::to_string(seed) + ' ' + VerdictName(report.verdict) + ' ' + budget + '\n';
    }
    // Each worker writes through a temporary of its own, so runs sharing the folder never meet.
    if (!files::ReplaceFile(part.string(), lines, &why)) return Fail(chunk, why);
    unlink(lockName.c_str());
    return CHUNK_WRITTEN;
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string HowItEnded(int status) {
    if (WIFSIGNALED(status)) return std::string("killed by ") + strsignal(WTERMSIG(status));
    return "exit status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

int BuildAtlas(const AtlasSettings& settings) {
    std::error_code ec;
    fs::create_directories(settings.partsDir, ec);
    if (ec) {
        std::fprintf(stderr, "atlas: cannot make %s: %s\n", settings.partsDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::vector<Chunk> todo;
    int already = 0;
    for (uint32_t start = settings.first; start <= settings.last;) {
        uint32_t end = std::min(settings.last, (start / ATLAS_CHUNK + 1) * ATLAS_CHUNK - 1);
        Chunk chunk{start, end};
        fs::path part = fs::path(settings.partsDir) / NameOf(chunk);
        std::string why;
        if (PartIsWhole(part.string(), &why)) {
            ++already;
        } else {
            if (fs::exists(part, ec))
                std::fprintf(stderr, "atlas: %s is solved again: %s\n", NameOf(chunk).c_str(),
                             why.c_str());
            todo.push_back(chunk);
        }
        start = end + 1;
    }
    std::fprintf(
        stderr, "atlas: seeds %u-%u: %d chunks done before, %zu to do, %d at a time, %g s a deal\n",
        settings.first, settings.last, already, todo.size(), settings.jobs, settings.budgetSeconds);
    std::fflush(stderr);
    auto started = std::chrono::steady_clock::now();
    std::map<pid_t, Chunk> running;
    size_t next = 0, finished = 0, failed = 0;
    // The chunks another run held when they came up: waited for once this run's own are done.
    std::vector<Chunk> held;
    bool waiting = false;
    while (next < todo.size() || !running.empty() || (!waiting && !held.empty())) {
        if (next == todo.size() && running.empty()) {
            todo.insert(todo.end(), held.begin(), held.end());
            held.clear();
            waiting = true;
        }
        while (next < todo.size() && static_cast<int>(running.size()) < settings.jobs) {
            std::fflush(nullptr);
            pid_t pid = fork();
            if (pid == 0) _exit(SolveChunk(todo[next], settings, waiting));
            if (pid < 0) {
                std::fprintf(stderr, "atlas: cannot start a worker: %s\n", std::strerror(errno));
                break;
            }
            running[pid] = todo[next++];
        }
        if (running.empty()) break;
        int status = 0;
        pid_t pid = wait(&status);
        if (pid < 0) break;
        auto found = running.find(pid);
        if (found == running.end()) continue;
        Chunk chunk = found->second;
        running.erase(found);
        std::string what;
        if (WIFEXITED(status) && WEXITSTATUS(status) == CHUNK_WRITTEN) {
            ++finished;
            what = "done";
        } else if (WIFEXITED(status) && WEXITSTATUS(status) == CHUNK_FOUND) {
            ++finished;
            what = "found written by another run";
        } else if (WIFEXITED(status) && WEXITSTATUS(status) == CHUNK_CLAIMED) {
            held.push_back(chunk);
            what = "held by another run, waited for at the end";
        } else {
            ++failed;
            what = "FAILED: " + HowItEnded(status);
        }
        std::fprintf(stderr, "atlas: %s %s, %zu of %zu chunks in %.0f s\n", NameOf(chunk).c_str(),
                     what.c_str(), finished, todo.size(), Since(started));
        std::fflush(stderr);
    }
    std::fprintf(stderr, "atlas: %zu chunks done in %.0f s, %zu failed\n", finished, Since(started),
                 failed);
    if (failed || next < todo.size()) {
        std::fprintf(stderr, "atlas: not merged: the range is not whole yet\n");
        return 1;
    }
    if (!settings.merge) return 0;
    std::string error;
    if (!MergeAtlas(settings.partsDir, settings.outFile, settings.first, settings.last, &error)) {
        std::fprintf(stderr, "atlas: %s\n", error.c_str());
        return 1;
    }
    std::fprintf(stderr, "atlas: merged into %s\n", settings.outFile.c_str());
    return 0;
}

}  // namespace solver
