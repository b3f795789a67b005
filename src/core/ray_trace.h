#pragma once
// Running the ray tracer is the platform's work: the desktop program runs it in the background
// and keeps answering, the command-line companion waits for it. The program is started from an
// argument vector, never through a shell.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/child_confinement.h"

namespace vexlor {

struct RayTraceJob {
    std::vector<std::string> arguments;  // the program first
    std::string workingDirectory;
    // What the program may read and write (nothing: wherever the user may).
    FileAccess access;
    // Variables set for the program; an empty value removes the variable.
    std::vector<std::pair<std::string, std::string>> environment;
};

// Keeps POV-Ray to `folder`: it may read there and in its own include and settings folders,
// and write only there. Its home is the folder, where a povray.conf with the same limits is
// written for the versions that honour one; the user's own POV-Ray settings are not read.
void KeepRayTracerToFolder(RayTraceJob& job, const std::string& folder);

// The process's environment with the job's variables set or removed, as "NAME=VALUE" texts.
std::vector<std::string> JobEnvironment(const RayTraceJob& job);

enum class RayTraceEnd {
    Finished,    // the program ran and exited; see exitStatus
    NotStarted,  // there is no such program
    Cancelled,
};

struct RayTraceResult {
    RayTraceEnd end = RayTraceEnd::Finished;
    int exitStatus = 0;
    // What the program wrote on its standard error and output.
    std::string messages;
};

class RayTraceProcess {
  public:
    using Progress = std::function<void(int percent)>;
    using Done = std::function<void(const RayTraceResult&)>;

    virtual ~RayTraceProcess() = default;
    // progress is called with each percentage the program reports, done once at the end; a
    // platform that waits calls both before Start returns.
    virtual void Start(const RayTraceJob& job, Progress progress, Done done) = 0;
    virtual void Cancel() = 0;
    virtual bool Running() const = 0;
    // The picture is complete: ends the program at once, without waiting for it to wind down
    // (POV-Ray idles a third of a second after writing its picture). Done reports Cancelled.
    virtual void EndNow() { Cancel(); }
    // Starts the program of `job` ahead of need, its scene file the gate of the job's folder
    // (see scene_gate.h). A later Start of the same job, once the scene is written, takes the
    // waiting process and opens its gate instead of starting one. False when the platform
    // cannot.
    virtual bool StartAhead(const RayTraceJob&) { return false; }
    // A process started ahead waits in `folder` (the platform lets one go that waited long).
    virtual bool AheadWaits(const std::string& /*folder*/) const { return false; }
    // Ends the process waiting in `folder`, if there is one.
    virtual void EndAhead(const std::string& /*folder*/) {}
};

// The last "(NN%)" in a text, -1 when there is none.
int LastPercentage(const std::string& text);

// The PNG file at path is whole: it ends with its IEND chunk.
bool PngComplete(const std::string& path);

}  // namespace vexlor
