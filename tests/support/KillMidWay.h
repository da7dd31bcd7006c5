#pragma once
// A child process killed in the middle of its work, for the fault tests: the
// child runs `work(ready)` in a loop of its own and calls ready() once the kill
// may land; the parent then lets it go on for a random while and kills it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

namespace testenv {

/// Returns whether the child died by the kill (false when it could not be started).
template <class Work>
bool killMidWay(std::mt19937& rng, unsigned maxMicros, Work work) {
    int ready[2];
    if (pipe(ready) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(ready[0]);
        bool told = false;
        work([&] {
            if (told) return;
            told = true;
            char c = 1;
            (void)!write(ready[1], &c, 1);
            close(ready[1]);
        });
        _exit(0);
    }
    close(ready[1]);
    char c = 0;
    (void)!read(ready[0], &c, 1);
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % maxMicros));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status);
}

}  // namespace testenv
