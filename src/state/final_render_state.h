#pragma once
// File > Render Image: the size, quality and file the dialog chose, and the running render.

#include <memory>
#include <string>

#include "state/render_state.h"

namespace vexlor {

struct FinalRenderState {
    int width = 1280;
    int height = 720;
    RenderQuality quality = RenderQuality::Normal;
    // The PNG file to write; the dialog fills in the scene's name when it opens.
    std::string output;
    std::string outputScene;  // the scene file the output was named for
    bool rendering = false;
    int percent = 0;
    std::string note;
    // The last picture written, and a count that grows with each one.
    std::string picturePath;
    int pictureCount = 0;
    // The running render.
    std::string target;
    std::string renderImage;
    std::shared_ptr<TempFolder> folder;
};

}  // namespace vexlor
