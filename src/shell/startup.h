#pragma once
// Start-up, the New reset and the one-time choice of the ray tracer (kept with the export
// settings, since it only picks the catalogue files).

#include "state/startup_state.h"

namespace vexlor {

struct App;

// Resets the scene and the settings (the New command and start-up).
void NewScene(App& app);
// New: the scene of the reset. When it replaces unsaved changes the status bar says that Undo
// brings them back.
void NewCMD(App& app);
inline constexpr const char* ReplacedChangesNote =
    "The unsaved changes were replaced: Undo (Ctrl+Z) brings the previous scene back.";
// The first activation of the main window: reset, maximise, ask for the ray tracer.
void StartUp(App& app);
void SelRayTracerOKCMD(App& app);

}  // namespace vexlor
