#include "core/child_confinement.h"

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace vexlor {

namespace {

// Rights newer kernels know; the system headers may be older than the kernel.
constexpr uint64_t Truncate = 1ULL << 14;
constexpr uint64_t IoctlDev = 1ULL << 15;

constexpr uint64_t ReadRights = LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_READ_DIR;
constexpr uint64_t RunRights = ReadRights | LANDLOCK_ACCESS_FS_EXECUTE;
// The rights a rule on a file (not a folder) may carry.
constexpr uint64_t FileRights = LANDLOCK_ACCESS_FS_EXECUTE | LANDLOCK_ACCESS_FS_WRITE_FILE |
                                LANDLOCK_ACCESS_FS_READ_FILE | Truncate | IoctlDev;

// Where every dynamically linked program finds its libraries, and the system's programs (the
// interpreter of a program that is a script among them); and what the C library reads.
constexpr const char* SystemLibraries[] = {
    "/lib",       "/lib64",         "/lib32",           "/usr/lib", "/usr/lib64",
    "/usr/lib32", "/usr/local/lib", "/usr/local/lib64", "/bin",     "/usr/bin"};
constexpr const char* SystemFiles[] = {"/etc/ld.so.cache", "/etc/localtime",
                                       "/sys/devices/system/cpu", "/proc/sys/vm/overcommit_memory"};

int AbiVersion() {
    const long v =
        ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
    return v < 0 ? 0 : static_cast<int>(v);
}

// Every file-system right the kernel of this ABI version can take away.
uint64_t HandledRights(int abi) {
    uint64_t rights = (LANDLOCK_ACCESS_FS_MAKE_SYM << 1) - 1;
    if (abi >= 2) rights |= LANDLOCK_ACCESS_FS_REFER;
    if (abi >= 3) rights |= Truncate;
    if (abi >= 5) rights |= IoctlDev;
    return rights;
}

// Allows `rights` beneath `path` (or on it, for a file). A path that is not there is skipped.
// False when the kernel refused a rule.
bool Allow(int ruleset, const std::string& path, uint64_t rights, uint64_t handled) {
    const int fd = ::open(path.c_str(), O_PATH | O_CLOEXEC);
    if (fd < 0) return true;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok) {
        landlock_path_beneath_attr rule{};
        rule.allowed_access = rights & handled & (S_ISDIR(st.st_mode) ? ~0ULL : FileRights);
        rule.parent_fd = fd;
        ok = ::syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &rule, 0) == 0;
    }
    ::close(fd);
    return ok;
}

}  // namespace

bool FileConfinementAvailable() { return AbiVersion() >= 1; }

std::string FindProgram(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        const std::string candidate =
            (dir.empty() ? std::string(".") : std::string(dir)) + "/" + name;
        struct stat st {};
        if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        if (colon == std::string_view::npos) return "";
        dirs.remove_prefix(colon + 1);
    }
}

ChildConfinement::ChildConfinement(const FileAccess& access, const std::string& program) {
    const int abi = access.Empty() ? 0 : AbiVersion();
    if (abi < 1) return;
    const uint64_t handled = HandledRights(abi);
    landlock_ruleset_attr attr{};
    attr.handled_access_fs = handled;
    const int ruleset =
        static_cast<int>(::syscall(SYS_landlock_create_ruleset, &attr, sizeof attr, 0));
    if (ruleset < 0) return;
    bool ok = true;
    for (const char* dir : SystemLibraries) ok = ok && Allow(ruleset, dir, RunRights, handled);
    for (const char* file : SystemFiles) ok = ok && Allow(ruleset, file, ReadRights, handled);
    const std::string found = FindProgram(program);
    if (!found.empty()) ok = ok && Allow(ruleset, found, RunRights, handled);
    for (const std::string& dir : access.read) ok = ok && Allow(ruleset, dir, ReadRights, handled);
    for (const std::string& dir : access.readWrite)
        ok = ok && Allow(ruleset, dir, handled, handled);
    if (!ok) {
        ::close(ruleset);
        return;
    }
    ruleset_ = ruleset;
    if (access.scratchPrefix.size() < sizeof scratchPrefix_ - 24)
        access.scratchPrefix.copy(scratchPrefix_, access.scratchPrefix.size());
}

ChildConfinement::~ChildConfinement() {
    if (ruleset_ >= 0) ::close(ruleset_);
}

namespace {

// prefix + the process id, into `out` (large enough), without allocating.
void ScratchName(const char* prefix, long pid, char* out) {
    size_t n = 0;
    while (prefix[n] != '\0') {
        out[n] = prefix[n];
        ++n;
    }
    char digits[24];
    size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + pid % 10);
        pid /= 10;
    } while (pid > 0);
    while (count > 0) out[n++] = digits[--count];
    out[n] = '\0';
}

}  // namespace

void RemoveScratchFile(const FileAccess& access, long pid) {
    if (access.scratchPrefix.empty() || pid <= 0) return;
    const std::string name = access.scratchPrefix + std::to_string(pid);
    struct stat st {};
    if (::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
        ::unlink(name.c_str());
}

bool ChildConfinement::Enter() const noexcept {
    if (ruleset_ < 0) return true;
    if (scratchPrefix_[0] != '\0') {
        // Made here, new and not through a link, so the child writes only this one file.
        char name[sizeof scratchPrefix_];
        ScratchName(scratchPrefix_, static_cast<long>(::getpid()), name);
        const int fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            landlock_path_beneath_attr rule{};
            rule.allowed_access = LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_WRITE_FILE |
                                  (HandledRights(AbiVersion()) & Truncate);
            rule.parent_fd = fd;
            const bool added = ::syscall(SYS_landlock_add_rule, ruleset_,
                                         LANDLOCK_RULE_PATH_BENEATH, &rule, 0) == 0;
            ::close(fd);
            if (!added) return false;
        }
    }
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
    return ::syscall(SYS_landlock_restrict_self, ruleset_, 0) == 0;
}

}  // namespace vexlor
