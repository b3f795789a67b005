#pragma once
// The small pictures beside the names of the Texture and Colors dialogs: a sphere on a checkered
// floor in that texture or colour, rendered by POV-Ray once and kept in the user's cache folder
// under a name made from the texture's name and the catalogue's content, so a changed catalogue
// renders its pictures again.

#include <string>

#include "core/ray_trace.h"
#include "export/catalogs.h"

namespace vexlor {

// The swatch's side in pixels.
inline constexpr int SwatchSide = 48;

// $XDG_CACHE_HOME/vexlor/swatches, else ~/.cache/vexlor/swatches; empty without either.
std::string SwatchCacheDir();

// The cache file's name for `name` of a catalogue whose bytes are `catalogue`.
std::string SwatchFileName(CatalogKind kind, const std::string& name, const std::string& catalogue);

// The POV-Ray 3.7 scene of one swatch; empty for a name POV-Ray does not declare.
std::string SwatchScene(CatalogKind kind, const std::string& name);

// Writes the scene into `folder` and returns the job that renders it to swatch.png there, kept
// to that folder; no job (no arguments) for a name that has no scene.
RayTraceJob PrepareSwatch(CatalogKind kind, const std::string& name, const std::string& folder);
inline constexpr const char* SwatchPicture = "swatch.png";

}  // namespace vexlor
