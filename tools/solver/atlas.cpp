// atlas.cpp: a worker process per chunk keeps each deal's memory apart and lets a crash cost one
// chunk, never the run; a chunk's part file appears, by a rename, only once all its lines are in.
#include "tools/solver/atlas.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "solver/solve.h"
#include "tools/solver/seeded_deal.h"

namespace solver {

namespace {

namespace fs = std::filesystem;

struct Chunk {
    uint32_t first;
    uint32_t last;
};

std::string PartName(const Chunk& chunk) {
    char name[32];
    std::snprintf(name, sizeof name, "%05u-%05u.txt", chunk.first, chunk.last);
    return name;
}

int WholeSeconds(double seconds) {
    return std::max(1, static_cast<int>(std::ceil(seconds)));
}

// The worker: solves the chunk's seeds and writes its part file. Exit status 0 when written.
int SolveChunk(const Chunk& chunk, const AtlasSettings& settings) {
    SolveSettings solve;
    solve.variations = 0;
    solve.budgetSeconds = settings.budgetSeconds;
    if (settings.memoryBytes) solve.memoryBytes = settings.memoryBytes;
    std::ostringstream lines;
    for (uint32_t seed = chunk.first; seed <= chunk.last; ++seed) {
        TableState dealt = DealSeed(static_cast<uint16_t>(seed));
        SolveReport report = Solve(dealt, solve);
        lines << seed << ' ' << VerdictName(report.verdict) << ' '
              << WholeSeconds(settings.budgetSeconds) << '\n';
    }
    fs::path part = fs::path(settings.partsDir) / PartName(chunk);
    fs::path partial = part;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << lines.str();
        out.flush();
        if (!out) return 1;
    }
    std::error_code ec;
    fs::rename(partial, part, ec);
    return ec ? 1 : 0;
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

bool MergeAtlas(const std::string& partsDir, const std::string& outFile, std::string* error) {
    std::map<uint32_t, std::string> entries;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(partsDir, ec)) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path());
        if (!in) {
            *error = "cannot read " + entry.path().string();
            return false;
        }
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            uint32_t seed;
            std::string status;
            int budget;
            if (!(words >> seed >> status >> budget) || seed >= SEED_COUNT) {
                *error = entry.path().string() + ": not an atlas line: " + line;
                return false;
            }
            // A seed in two parts keeps the decided entry, or the larger budget.
            auto found = entries.find(seed);
            std::string text = std::to_string(seed) + ' ' + status + ' ' + std::to_string(budget);
            if (found == entries.end()) {
                entries[seed] = text;
            } else if (status != "unknown" && found->second.find("unknown") != std::string::npos) {
                found->second = text;
            }
        }
    }
    if (ec) {
        *error = "cannot list " + partsDir + ": " + ec.message();
        return false;
    }
    fs::path out = outFile;
    if (out.has_parent_path()) fs::create_directories(out.parent_path(), ec);
    fs::path partial = out;
    partial += ".partial";
    {
        std::ofstream file(partial, std::ios::trunc);
        int won = 0, lost = 0;
        for (const auto& [seed, text] : entries) {
            file << text << '\n';
            won += text.find(" won ") != std::string::npos;
            lost += text.find(" lost ") != std::string::npos;
        }
        std::fprintf(stderr, "atlas: %zu seeds: %d won, %d lost, %zu unknown\n", entries.size(),
                     won, lost, entries.size() - won - lost);
        file.flush();
        if (!file) {
            *error = "cannot write " + partial.string();
            return false;
        }
    }
    fs::rename(partial, out, ec);
    if (ec) {
        *error = "cannot write " + outFile + ": " + ec.message();
        return false;
    }
    return true;
}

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
        if (fs::exists(fs::path(settings.partsDir) / PartName(chunk))) {
            ++already;
        } else {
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
    while (next < todo.size() || !running.empty()) {
        while (next < todo.size() && static_cast<int>(running.size()) < settings.jobs) {
            std::fflush(nullptr);
            pid_t pid = fork();
            if (pid == 0) _exit(SolveChunk(todo[next], settings));
            if (pid < 0) {
                std::perror("atlas: fork");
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
        bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ok ? ++finished : ++failed;
        std::fprintf(stderr, "atlas: %s %s, %zu of %zu chunks in %.0f s\n", PartName(chunk).c_str(),
                     ok ? "done" : "FAILED", finished, todo.size(), Since(started));
        std::fflush(stderr);
    }
    std::string error;
    if (!MergeAtlas(settings.partsDir, settings.outFile, &error)) {
        std::fprintf(stderr, "atlas: %s\n", error.c_str());
        return 1;
    }
    std::fprintf(stderr, "atlas: %zu chunks solved in %.0f s, %zu failed; merged into %s\n",
                 finished, Since(started), failed, settings.outFile.c_str());
    return failed == 0 && next == todo.size() ? 0 : 1;
}

}  // namespace solver
