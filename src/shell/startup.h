#pragma once
// Start-up, the New reset and the one-time choice of the ray tracer (kept with the export
// settings, since it only picks the catalogue files).

#include <cstdint>

namespace vexlor {

struct App;

inline constexpr const char* RayTracerDialogName = "RayTracerDialog";

struct StartupState {
    // 0 until the start-up sequence has run once.
    int16_t FirstActivation = 0;
};

// Resets the scene and the settings (the New command and start-up).
void NewScene(App& app);
inline void NewCMD(App& app) { NewScene(app); }
// The first activation of the main window: reset, maximise, ask for the ray tracer.
void StartUp(App& app);
void SelRayTracerOKCMD(App& app);

}  // namespace vexlor
