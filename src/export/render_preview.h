#pragma once
// Render Preview: the scene in POV-Ray 3.7 syntax, seen as the view shows it (or through the
// camera dialog's camera), written to a folder of its own and rendered by POV-Ray in the
// background; the picture then shows in the preview window beside the views.

#include <memory>
#include <string>
#include <vector>

#include "core/object_list.h"
#include "core/ray_trace.h"
#include "export/pov37_scene.h"
#include "state/render_state.h"

namespace vexlor {

struct App;

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // Empty when the folder could not be made.
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// A render ready to run: the scene written, its height-field images copied beside it.
struct PreparedRender {
    RayTraceJob job;
    std::string imagePath;
    std::vector<std::string> missingImages;
    // What the scene shows otherwise than the records say (Pov37Message); empty when nothing.
    std::string message;
    // For naming the object that wrote a line POV-Ray complains about.
    SceneLineLabels lines;
    std::string problem;  // why nothing could be prepared; empty when ready
};

// POV-Ray's antialiasing and quality options for a quality.
std::vector<std::string> QualityArguments(RenderQuality quality);
// "draft", "normal" or "high"; false for any other name.
bool ReadQuality(const std::string& name, RenderQuality& quality);

// Writes the preview scene of the program's state into `folder` and the arguments that render
// it at width x height.
PreparedRender PrepareRender(App& app, const std::string& folder, int width, int height,
                             RenderQuality quality = RenderQuality::Normal);

// What a render of the program's state at width x height depends on: the scene as POV-Ray
// reads it (without the day and time it was written) and the size. Equal texts give equal
// pictures.
std::string PreviewKey(App& app, int width, int height);

// POV-Ray's own lines about what went wrong, from its messages.
std::string RayTracerErrorText(const std::string& messages);
// Its warnings, one after the other; empty when there were none.
std::string RayTracerWarnings(const std::string& messages);

// Misc > "Render Preview" (F5), and the preview window's Cancel button.
void RenderPreviewCMD(App& app);
void RenderCancelCMD(App& app);

// Forgets the picture shown; `why` goes to the note line.
void ClearRenderedPicture(App& app, const std::string& why);
// New and Open: the running render stops and the picture goes.
void ReplaceSceneInPreview(App& app, const std::string& why);

inline constexpr const char* ParsingNote = "Parsing...";
// Called once after each command, undo and redo, pointer press and change of the picture's
// size: with "Update automatically" on, renders the state when it differs from the last one,
// ending a render that is still running first. At most one POV-Ray runs for the preview.
void PreviewSceneChanged(App& app);
// The switch: turning it on renders the current state.
void SetAutomaticPreview(App& app, bool on);

// A quick pass is this many times smaller than the picture on each side.
inline constexpr int QuickPassDivisor = 4;

inline constexpr const char* RenderTitle = "Render Preview";
inline constexpr const char* RayTracerErrorTitle = "POV-Ray";
inline constexpr const char* NoPovRayMessage =
    "POV-Ray is not installed: the preview needs the program povray.\n"
    "On Debian or Ubuntu install it with:\n"
    "    sudo apt-get install povray povray-includes";
inline constexpr const char* NoRayTracingMessage = "This program cannot run POV-Ray here.";

}  // namespace vexlor
