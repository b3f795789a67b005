#include "core/write_target.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <functional>

#include "core/file_write.h"

namespace vexlor::file_write_detail {

namespace {

// The limit the kernel sets on links followed in one path.
constexpr int MaxLinks = 40;

std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string LeafOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// ".NAME" + suffix beside the target. A name too long to take the dot and the suffix is
// shortened and marked with its hash, so that the hidden name stays fixed for the target.
std::string HiddenName(const std::string& path, const std::string& suffix) {
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string leaf = LeafOf(path);
    constexpr size_t MaxName = 255;
    if (1 + leaf.size() + suffix.size() > MaxName) {
        const std::string mark = "-" + std::to_string(std::hash<std::string>{}(leaf));
        leaf = leaf.substr(0, MaxName - 1 - suffix.size() - mark.size()) + mark;
    }
    return dir + "." + leaf + suffix;
}

int WriteAll(int fd, std::string_view content) {
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<size_t>(n);
    }
    return 0;
}

// Gives the unnamed file `fd` the name `name`.
int LinkUnnamed(int fd, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != ENOENT) return errno;
    // Without /proc a privileged process can still name the file directly.
    if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
    return errno;
}

// A reader that has gone away sends SIGPIPE, which would end the program: it is held back
// while writing, and a signal this write raised is taken off again.
class SigpipeHeld {
  public:
    SigpipeHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~SigpipeHeld() {
        sigset_t pending;
        sigpending(&pending);
        if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            sigtimedwait(&pipe_, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    SigpipeHeld(const SigpipeHeld&) = delete;
    SigpipeHeld& operator=(const SigpipeHeld&) = delete;

  private:
    sigset_t pipe_{};
    sigset_t previous_{};
    bool wasPending_ = false;
};

}  // namespace

WriteTarget::~WriteTarget() {
    if (fd >= 0) ::close(fd);
    if (!tempName.empty()) ::unlink(tempName.c_str());
}

int Examine(WriteTarget& t) {
    if (t.named.empty()) return ENOENT;
    std::string path = t.named;
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno != ENOENT) return errno;
            break;  // a new file, or the missing target of a dangling link
        }
        if (!S_ISLNK(st.st_mode)) {
            t.exists = true;
            t.old = st;
            break;
        }
        if (links == MaxLinks) return ELOOP;
        std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096), '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) return errno;
        target.resize(static_cast<size_t>(n));
        path = target.starts_with('/') ? target : DirectoryOf(path) + "/" + target;
    }
    t.resolved = path;
    if (!t.exists) {
        t.regular = true;
        return 0;
    }
    if (S_ISDIR(t.old.st_mode)) return EISDIR;
    t.regular = S_ISREG(t.old.st_mode);
    // The directory lets a write-protected file be replaced; the protection is kept instead.
    if (t.regular && ::access(path.c_str(), W_OK) != 0) return errno;
    return 0;
}

int Prepare(WriteTarget& t, std::string_view content, bool namedOnly) {
    if (!namedOnly)
        t.fd = ::open(DirectoryOf(t.resolved).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (t.fd < 0) {
        // No unnamed files here: a fixed hidden name, so a write killed halfway leaves one
        // file that the next write of the same target replaces.
        // Whatever is at that name goes first: a file made new there cannot be a second name of
        // another file or a link to one.
        t.tempName = HiddenName(t.resolved, ".vexlor-tmp");
        ::unlink(t.tempName.c_str());
        t.fd =
            ::open(t.tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (t.fd < 0) {
            const int error = errno;
            t.tempName.clear();
            return error;
        }
    }
    if (int error = WriteAll(t.fd, content)) return error;
    if (t.exists) {
        // A change of owner only works for the privileged; the file is then as it was.
        if ((t.old.st_uid != ::geteuid() || t.old.st_gid != ::getegid()) &&
            ::fchown(t.fd, t.old.st_uid, t.old.st_gid) != 0) {
        }
        if (::fchmod(t.fd, t.old.st_mode & 07777) != 0) return errno;
    }
    if (::fsync(t.fd) != 0) return errno;
    return 0;
}

int WriteStraight(const WriteTarget& t, std::string_view content) {
    SigpipeHeld held;
    const int fd = ::open(t.resolved.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return errno;
    int error = WriteAll(fd, content);
    if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
    return error;
}

int Place(WriteTarget& t, bool keepOld) {
    const char* target = t.resolved.c_str();
    if (t.exists && keepOld) {
        t.keptOld = HiddenName(t.resolved, ".vexlor-old");
        ::unlink(t.keptOld.c_str());
        if (::link(target, t.keptOld.c_str()) != 0 && ::rename(target, t.keptOld.c_str()) != 0) {
            const int error = errno;
            t.keptOld.clear();
            return error;
        }
    }
    if (const auto& hook = file_write_testing::TestHooks().afterKeepingOld)
        if (const int error = hook(t.named)) return error;
    if (t.tempName.empty()) {
        // A new file takes its name in one step; an existing one is replaced by a rename.
        int error = LinkUnnamed(t.fd, t.resolved);
        if (error == EEXIST) {
            t.tempName = HiddenName(t.resolved, ".vexlor-tmp");
            ::unlink(t.tempName.c_str());
            error = LinkUnnamed(t.fd, t.tempName);
            if (error != 0) t.tempName.clear();
        } else if (error == 0) {
            t.placed = true;
            return 0;
        }
        if (error != 0) return error;
    }
    if (::rename(t.tempName.c_str(), target) != 0) return errno;
    t.tempName.clear();
    t.placed = true;
    return 0;
}

int Restore(WriteTarget& t) {
    const char* target = t.resolved.c_str();
    if (!t.keptOld.empty()) {
        // When the old file never left its place both names are one file, and a rename between
        // them does nothing: the second name is dropped instead.
        struct stat kept {
        }, now{};
        if (::lstat(t.keptOld.c_str(), &kept) == 0 && ::lstat(target, &now) == 0 &&
            kept.st_dev == now.st_dev && kept.st_ino == now.st_ino) {
            if (::unlink(t.keptOld.c_str()) != 0) return errno;
        } else if (::rename(t.keptOld.c_str(), target) != 0) {
            return errno;
        }
        t.keptOld.clear();
    } else if (t.placed && !t.exists) {
        if (::unlink(target) != 0) return errno;
    }
    t.placed = false;
    return 0;
}

void Forget(WriteTarget& t) {
    if (!t.keptOld.empty()) ::unlink(t.keptOld.c_str());
    t.keptOld.clear();
    if (!t.placed) return;
    // The new name lives in the directory: it reaches the disk when the directory does.
    const int dir = ::open(DirectoryOf(t.resolved).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

}  // namespace vexlor::file_write_detail
