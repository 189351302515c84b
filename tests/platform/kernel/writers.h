// writers.h: other processes that write, for the tests of what a writer leaves behind: the id of
// one that has ended, and one that holds a temporary file of its own locked while it runs.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

// The id of a process that has ended (and been reaped), as a writer that was killed leaves it.
inline pid_t EndedProcessId() {
    pid_t pid = ::fork();
    if (pid == 0) _exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// The name the program gives the temporary file of `base` written by the process `writer`.
inline std::string TemporaryName(const std::string& base, pid_t writer, int number = 0) {
    return base + ".tmp-" + std::to_string(writer) + "-" + std::to_string(number);
}

// A process that writes a temporary file of `base` in `folder`, named after itself, and holds it
// locked until the object goes, as a writer does while it writes.
class LiveWriter {
  public:
    LiveWriter(const std::string& folder, const std::string& base) : base_(base) {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            const std::string path = folder + "/" + TemporaryName(base, ::getpid());
            int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);
            ::flock(fd, LOCK_EX);
            (void)!::write(ready[1], "r", 1);
            ::pause();
            _exit(0);
        }
        char byte;
        ::close(ready[1]);
        (void)!::read(ready[0], &byte, 1);
        ::close(ready[0]);
    }
    ~LiveWriter() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    LiveWriter(const LiveWriter&) = delete;
    LiveWriter& operator=(const LiveWriter&) = delete;
    pid_t pid() const { return pid_; }
    // The name of its temporary file.
    std::string name() const { return TemporaryName(base_, pid_); }

  private:
    std::string base_;
    pid_t pid_ = -1;
};
