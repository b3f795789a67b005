/*
 * Runs test code in a forked child with a tmpfs in its own mount namespace and brings the returned
 * text back through a pipe. The parent reads to the end of the pipe, then uses the exit status to
 * tell a result from a machine without private mounts.
 */
#include "support/private_mount.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace vexlor::testing {

namespace {

// The child's exit status when it could not get a mount table of its own.
constexpr int NoPrivateMounts = 77;

// A write may take fewer bytes than asked, so each pass goes on from `done`. An empty text
// succeeds without a write.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<std::string> RunOnPrivateTmpfs(const std::string& dir, int sizeKb,
                                             const std::function<std::string()>& body) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(pipeFds[0]);
        // Private propagation first, so that the mount below never reaches the machine's table.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(NoPrivateMounts);
        const std::string options = "size=" + std::to_string(sizeKb) + "k";
        if (::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) != 0)
            ::_exit(NoPrivateMounts);
        // The body works on the child's copy of memory: variables it sets and test failures it
        // records stay there, and only its text reaches the parent.
        const bool sent = WriteAll(pipeFds[1], body());
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipeFds[1]);
    // The read loop ends only once no write end is open, hence the close above. It must come
    // before waitpid: a child with more text than the pipe holds would block while the parent
    // waited for it.
    std::string result;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Checked first, as WEXITSTATUS has a meaning only after a normal exit.
    if (WIFSIGNALED(status))
        return result + "\n[the child process ended by signal " + std::to_string(WTERMSIG(status)) +
               "]";
    if (WEXITSTATUS(status) == NoPrivateMounts) return std::nullopt;
    return result;
}

bool RemountReadOnly(const std::string& dir) {
    return ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

std::string Listing(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    // With `ec`, a directory that cannot be opened yields an empty text instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting makes the text comparable.
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
    return text;
}

}  // namespace vexlor::testing
