/*
 * Runs a ray-trace job to its end inside one call, gathering the child's output through a pipe and
 * reporting percentages as they change. Every path calls done exactly once, on the caller's
 * thread, before Start returns.
 */
#include "cli/spawn_ray_trace.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

extern char** environ;

namespace vexlor::cli {

namespace {

// The program's standard output and error both go to one pipe that is read to its end.
struct Pipe {
    // -1 marks an end that is not open, which the destructor skips.
    int fds[2] = {-1, -1};
    bool Open() { return pipe(fds) == 0; }
    ~Pipe() {
        for (int fd : fds)
            if (fd >= 0) close(fd);
    }
};

}  // namespace

void SpawnRayTrace::Start(const RayTraceJob& job, Progress progress, Done done) {
    RayTraceResult result;
    // A copy, because argv needs writable characters; it must outlive the spawn call, as argv only
    // points into it.
    std::vector<std::string> args = job.arguments;
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    Pipe out;
    if (args.empty() || !out.Open()) {
        result.end = RayTraceEnd::NotStarted;
        done(result);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out.fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out.fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, out.fds[0]);
    if (!job.workingDirectory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, job.workingDirectory.c_str());
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds a write end, read never reports the end of the output and the loop
    // below would hang.
    close(out.fds[1]);
    // Keeps the destructor from closing the same number twice.
    out.fds[1] = -1;
    if (spawned != 0) {
        result.end = RayTraceEnd::NotStarted;
        done(result);
        return;
    }

    char buffer[4096];
    int last = -1;
    for (;;) {
        const ssize_t n = read(out.fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        result.messages.append(buffer, static_cast<size_t>(n));
        const int percent = LastPercentage(result.messages);
        if (percent != last && percent >= 0) progress(last = percent);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child killed by a signal follows the shell's convention: signal 9 gives 137.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    done(result);
}

}  // namespace vexlor::cli
