// command_output.h: runs one of the build's programs as a person at a shell would, for a test to
// read what it printed and how it ended.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct CommandOutput {
    int status = -1;  // the exit status; -1 when the command could not start or ended by a signal
    std::string output;  // its standard output and standard error, in the order they came
};

// Runs COMMAND through the shell with its standard error joined to its output, and waits for its
// end.
inline CommandOutput RunCommand(const std::string& command) {
    CommandOutput result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        result.output.append(buffer, n);
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
