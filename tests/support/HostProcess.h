// The game host as a child process, for tests that kill it at any moment: started with its output in a
// file, killed, waited for.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

class HostProcess {
  public:
    // Starts `binary` with `args`; stdout and stderr go to `outputPath`.
    HostProcess(const std::string& binary, const std::vector<std::string>& args,
                const std::string& outputPath);
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // SIGKILL, then waits.
    void Kill();
    // Waits for the end: the exit code, or minus the signal that ended it.
    int Wait();

  private:
    pid_t pid_ = -1;
    int status_ = 0;
    bool done_ = false;
};

// Runs the host to its end; returns its exit status (as Wait) and fills `output` with what it printed.
int RunHost(const std::string& binary, const std::vector<std::string>& args, const std::string& outputPath,
            std::string& output);

}  // namespace testsupport
