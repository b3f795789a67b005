#pragma once
// What the render preview shows and what the running render was started from.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "state/view_state.h"

namespace vexlor {

inline constexpr const char* RenderPreviewDialogName = "RenderPreviewDialog";

// The object of each line of a rendered scene, by its label ("Object 7 (BOX, texture X)"), for
// naming the object POV-Ray complains about.
struct SceneLineLabels {
    // (line number from 1, object number; 0 for the lines of no object), in line order.
    std::vector<std::pair<int, int>> objectLines;
    std::vector<std::string> labels;  // by object number from 1
};
// How carefully POV-Ray renders: the live preview's quick pass, then the final render's three.
// Normal is the preview's own setting.
enum class RenderQuality { Quick, Draft, Normal, High };

// The render's own folder under the system's temporary folder (export/render_preview.h).
class TempFolder;

struct RenderPreviewState {
    bool rendering = false;
    // POV-Ray has not reported a percentage yet: it is still reading the scene.
    bool parsing = false;
    int percent = 0;
    // The last finished picture (empty when there is none; the note says why), and the view
    // and records it was rendered from (the overlay draws those).
    std::string imagePath;
    ViewState imageView;
    std::vector<std::string> imageRecords;
    int imageCount = 0;       // grows with each new picture
    bool imageQuick = false;  // the picture is a quick pass, a quarter of the size
    std::string note;         // a line for the window: what happened last
    // The picture's size; the window sets it from its picture area.
    int width = 400;
    int height = 400;
    bool overlay = false;
    // What the running render was started from.
    ViewState renderView;
    std::vector<std::string> renderRecords;
    std::string renderImage;
    std::vector<std::string> renderMissing;
    std::string renderMessage;
    SceneLineLabels renderLines;
    // The running render's folder, and the folder of the picture shown.
    std::shared_ptr<TempFolder> folder;
    std::shared_ptr<TempFolder> shownFolder;

    // "Update automatically": each change of the scene, the view or the picture's size renders
    // it anew, a quick pass at a quarter of the size first, then the full picture.
    bool automatic = false;
    // The running render was started by a change (not by F5), and is the quick pass.
    bool live = false;
    bool quickPass = false;
    // The state last rendered or being rendered (PreviewKey), so a command that changed
    // nothing renders nothing.
    std::string liveKey;
    // A newer change waits for the cancelled render to end; then its render starts.
    bool waiting = false;
    // The running render's picture is complete and its program is being ended.
    bool taken = false;
    // The POV-Ray of the next change's quick pass and the one of its full picture are started
    // ahead, each waiting in a folder of its own for its scene (core/scene_gate.h).
    struct Ahead {
        std::shared_ptr<TempFolder> folder;
        int width = 0, height = 0;
    };
    Ahead aheadQuick, aheadFull;
    // Renders started, for the window's tests and the benchmarks.
    int started = 0;
};

}  // namespace vexlor
