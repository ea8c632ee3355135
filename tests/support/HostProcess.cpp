/*
 * Runs a program as a forked child with its output sent to a file. The constructor starts it, Wait
 * collects its status once and keeps it, and Kill and the destructor end in Wait, so a started
 * child is not left unreaped.
 */
#include "support/HostProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace testsupport {

HostProcess::HostProcess(const std::string& binary, const std::vector<std::string>& args,
                         const std::string& outputPath) {
    std::vector<std::string> all{binary};
    all.insert(all.end(), args.begin(), args.end());
    // These point into the strings of `all`, which must not change before execv; the null ends the
    // list.
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    // A child that cannot start the binary exits with 127 instead of going on as a second test
    // process.
    if (pid_ == 0) {
        int fd = ::open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            ::close(fd);
        }
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
}

HostProcess::~HostProcess() {
    if (pid_ > 0 && !done_) Kill();
}

void HostProcess::Kill() {
    if (pid_ <= 0 || done_) return;
    ::kill(pid_, SIGKILL);
    Wait();
}

int HostProcess::Wait() {
    if (pid_ <= 0) return -1;
    if (!done_) {
        while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
        }
        done_ = true;
    }
    if (WIFEXITED(status_)) return WEXITSTATUS(status_);
    // A killed child gives -9.
    if (WIFSIGNALED(status_)) return -WTERMSIG(status_);
    return -1;
}

int RunHost(const std::string& binary, const std::vector<std::string>& args, const std::string& outputPath,
            std::string& output) {
    int status = HostProcess(binary, args, outputPath).Wait();
    std::ifstream in(outputPath);
    std::ostringstream text;
    text << in.rdbuf();
    output = text.str();
    return status;
}

}  // namespace testsupport
