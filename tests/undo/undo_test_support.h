#pragma once
// A scripted session in its own working directory with a small scene on disk, and the whole
// state an undo step must give back, as text so that a mismatch prints readably.

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "script/script_platform.h"
#include "script/script_runner.h"
#include "state/app.h"
#include "support/recording_surface.h"
#include "support/test_app.h"
#include "support/working_directory.h"

namespace vexlor::testing {

class UndoSession {
  public:
    // The files of the scene ("base.cad" and its set, a point file, a second set "other.cad",
    // an outer and an inner outline, the catalogues), then Open base.cad in the YX view with
    // the sphere current.
    UndoSession();

    // Runs script lines; fails the test when the script does not run cleanly.
    void Run(const std::string& script);
    std::string Path(const std::string& name) const { return dir_.Path(name); }

    // Records, texture entries, current object, group count, window and its read-outs, view and
    // grid lattice, points,
    // the current file and caption, and every file of the directory byte for byte.
    std::string State() const;
    // ObjectText and TextureText show the current object (Merge alone leaves them stale).
    ::testing::AssertionResult ReadOutsShowTheCurrentObject() const;

    std::ostringstream log;
    ScriptPlatform platform{log};
    RecordingSurface surface;
    App app{platform, surface};

  private:
    TempDir dir_;
    ScopedWorkingDirectory cwd_{dir_.Dir()};
};

}  // namespace vexlor::testing
