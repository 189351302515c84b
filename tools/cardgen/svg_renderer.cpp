// svg_renderer.cpp: one rsvg-convert run per element, its PNG read from a pipe.
#include "tools/cardgen/svg_renderer.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "tools/cardgen/png_io.h"

// Starts the converter as a child process with its standard output tied to a pipe, collects the
// PNG until end of file, reaps the child and then decodes the bytes. The child inherits this
// process's environment through environ. Reading comes before waiting, because a child whose
// output fills the pipe could not exit until someone drained it.
extern char** environ;

namespace cardgen {

namespace {

// Reads everything from fd until end of file.
std::vector<uint8_t> ReadAll(int fd) {
    std::vector<uint8_t> bytes;
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(std::string("reading from rsvg-convert failed: ") +
                                     std::strerror(errno));
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

}  // namespace

RgbaImage RenderSvgElement(const std::string& rsvgConvert, const std::string& svgPath,
                           const std::string& id) {
    std::vector<std::string> args = {rsvgConvert, "-i", id, svgPath};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    pid_t child = 0;
    const int spawnError =
        posix_spawn(&child, rsvgConvert.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawnError != 0) {
        close(pipeFds[0]);
        throw std::runtime_error("cannot start " + rsvgConvert + ": " + std::strerror(spawnError));
    }
    std::vector<uint8_t> png;
    try {
        png = ReadAll(pipeFds[0]);
    } catch (...) {
        close(pipeFds[0]);
        waitpid(child, nullptr, 0);
        throw;
    }
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("rsvg-convert failed on element " + id + " of " + svgPath);
    return DecodePng(png);
}

}  // namespace cardgen
