#include "cli/spawn_ray_trace.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "core/end_by_signal.h"

namespace vexlor::cli {

namespace {

// The program's standard output and error both go to one pipe that is read to its end.
struct Pipe {
    int fds[2] = {-1, -1};
    bool Open() { return ::pipe2(fds, O_CLOEXEC) == 0; }
    void Close(int i) {
        if (fds[i] >= 0) ::close(fds[i]);
        fds[i] = -1;
    }
    ~Pipe() {
        Close(0);
        Close(1);
    }
};

// What the signal handler shares with the waiting code.
volatile sig_atomic_t caught = 0;
volatile sig_atomic_t signalsSeen = 0;
volatile sig_atomic_t child = 0;

void OnSignal(int sig) {
    if (caught == 0) caught = sig;
    signalsSeen = signalsSeen + 1;
    const pid_t pid = static_cast<pid_t>(child);
    if (pid > 0) ::kill(pid, signalsSeen > 1 ? SIGKILL : SIGTERM);
}

struct sigaction previousInt {};
struct sigaction previousTerm {};

}  // namespace

InterruptGuard::InterruptGuard() {
    caught = 0;
    signalsSeen = 0;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read that waits for the ray tracer returns, and the loop looks again.
    action.sa_flags = 0;
    ::sigaction(SIGINT, &action, &previousInt);
    ::sigaction(SIGTERM, &action, &previousTerm);
}

InterruptGuard::~InterruptGuard() {
    ::sigaction(SIGINT, &previousInt, nullptr);
    ::sigaction(SIGTERM, &previousTerm, nullptr);
}

int InterruptGuard::Signal() { return caught; }

void InterruptGuard::Reraise() { EndBySignal(caught != 0 ? caught : SIGTERM); }

void SpawnRayTrace::Start(const RayTraceJob& job, Progress progress, Done done) {
    RayTraceResult result;
    const std::string program = job.arguments.empty() ? "" : FindProgram(job.arguments[0]);
    if (caught != 0) {
        result.end = RayTraceEnd::Cancelled;
        done(result);
        return;
    }
    Pipe out, failure;
    if (program.empty() || !out.Open() || !failure.Open()) {
        result.end = RayTraceEnd::NotStarted;
        done(result);
        return;
    }
    // Everything the child needs is made before it starts: after fork it only makes calls.
    std::vector<std::string> args = job.arguments;
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = JobEnvironment(job);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const ChildConfinement confinement(job.access, program);
    const char* dir = job.workingDirectory.empty() ? nullptr : job.workingDirectory.c_str();

    // SIGINT and SIGTERM wait while the child starts: it must not run the companion's handler,
    // and the handler must know the child before it can end it.
    sigset_t held, previous;
    sigemptyset(&held);
    sigaddset(&held, SIGINT);
    sigaddset(&held, SIGTERM);
    ::sigprocmask(SIG_BLOCK, &held, &previous);
    const pid_t pid = ::fork();
    if (pid == 0) {
        struct sigaction plain {};
        plain.sa_handler = SIG_DFL;
        ::sigaction(SIGINT, &plain, nullptr);
        ::sigaction(SIGTERM, &plain, nullptr);
        ::sigprocmask(SIG_SETMASK, &previous, nullptr);
        int error = 0;
        if (::dup2(out.fds[1], 1) < 0 || ::dup2(out.fds[1], 2) < 0) error = errno;
        if (error == 0 && dir && ::chdir(dir) != 0) error = errno;
        if (error == 0 && !confinement.Enter()) error = errno ? errno : EPERM;
        if (error == 0) {
            ::execve(program.c_str(), argv.data(), envp.data());
            error = errno;
        }
        // The parent learns from the failure pipe that the program never ran.
        [[maybe_unused]] const ssize_t n = ::write(failure.fds[1], &error, sizeof error);
        ::_exit(127);
    }
    if (pid > 0) child = pid;
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    out.Close(1);
    failure.Close(1);
    if (pid < 0) {
        result.end = RayTraceEnd::NotStarted;
        done(result);
        return;
    }
    if (caught != 0) ::kill(pid, SIGTERM);

    char buffer[4096];
    int last = -1;
    for (;;) {
        const ssize_t n = ::read(out.fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        result.messages.append(buffer, static_cast<size_t>(n));
        const int percent = LastPercentage(result.messages);
        if (percent != last && percent >= 0) progress(last = percent);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    child = 0;
    RemoveScratchFile(job.access, pid);
    int error = 0;
    ssize_t got = 0;
    do got = ::read(failure.fds[0], &error, sizeof error);
    while (got < 0 && errno == EINTR);
    if (got == static_cast<ssize_t>(sizeof error)) {
        result.end = RayTraceEnd::NotStarted;
    } else if (caught != 0) {
        result.end = RayTraceEnd::Cancelled;
    }
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    done(result);
}

}  // namespace vexlor::cli
