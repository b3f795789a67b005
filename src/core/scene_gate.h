#pragma once
// A scene for a ray tracer that was started before the scene existed. POV-Ray reads its scene
// only from a file it can seek in, but it opens the file once to see that it is there before it
// opens it again to parse it. Until the scene is written, the scene's name is a second name of a
// FIFO, the gate: the first open waits on it. Writing the scene puts a plain file in the gate's
// place, and opening the gate lets the waiting look go on, to find the scene.

#include <string>

#include "core/file_write.h"

namespace vexlor {

// Makes the gate in `folder` and gives `scene` its second name.
bool MakeSceneGate(const std::string& folder, const std::string& scene);

// Writes `text` as the file `scene` of `folder`, in one step and whatever stands at that name.
WriteOutcome WriteScene(const std::string& folder, const std::string& scene,
                        const std::string& text);

// Lets a ray tracer that waits at the gate of `folder` go on; true when one waited. One that has
// not come to its scene yet finds the plain file, but one in the middle of opening the gate may
// not count as waiting yet: the caller tries again until one went on or the program ended.
bool OpenSceneGate(const std::string& folder);

}  // namespace vexlor
