#include "core/scene_gate.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace vexlor {

namespace {

constexpr const char* GateName = "scene.gate";

std::string Join(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

}  // namespace

bool MakeSceneGate(const std::string& folder, const std::string& scene) {
    const std::string gate = Join(folder, GateName);
    return ::mkfifo(gate.c_str(), 0600) == 0 &&
           ::link(gate.c_str(), Join(folder, scene).c_str()) == 0;
}

WriteOutcome WriteScene(const std::string& folder, const std::string& scene,
                        const std::string& text) {
    // The file writer would write into the gate itself: the scene is written beside it and
    // then takes its name.
    const std::string path = Join(folder, scene);
    const std::string next = path + ".next";
    if (WriteOutcome written = WriteFileAtomically(next, text); !written) {
        written.path = path;
        return written;
    }
    if (std::rename(next.c_str(), path.c_str()) != 0) {
        const int error = errno;
        std::remove(next.c_str());
        return WriteOutcome{.ok = false, .path = path, .error = error};
    }
    return {};
}

bool OpenSceneGate(const std::string& folder) {
    // Without a reader the open fails at once instead of waiting for one; with one, the reader's
    // open returns and it closes the gate unread.
    const int fd = ::open(Join(folder, GateName).c_str(),
                          O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace vexlor
