#pragma once
// The POV-Ray 3.7 object writer: one record becomes one statement in today's syntax, placed as
// the views draw it (the same rotation, scale and translation in the wireframe's order), with
// commas in every vector.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "export/catalogs.h"
#include "view/view_frame.h"

namespace vexlor {

struct Pov37Context {
    std::string colorCatalog;
    // The colour catalogue's names, read at their first use: once per export.
    std::optional<CatalogNames> colors;
    const CatalogNames& Colors() {
        if (!colors) colors = CatalogNames(colorCatalog);
        return *colors;
    }
    // Height-field images by the path their record names; when set, the scene names the image
    // by the mapped path instead (the preview's copies). An image that is neither mapped nor
    // found is written as a comment and listed in missingImages.
    std::map<std::string, std::string> imageNames;
    bool imagesMapped = false;
    std::vector<std::string> missingImages;
};

// The lines of one record's statement. bare: a member of a union, difference or intersection,
// which gets no texture of its own. Returns false when the record has no shape (a comment, or
// nothing, is written): group markers, lights, paths, missing data.
bool WritePov37Shape(std::vector<std::string>& lines, const std::string& record,
                     const std::string& texture, bool bare, Pov37Context& context);

// A light source statement; White when the entry is empty.
std::string Pov37Light(const std::string& record, const std::string& entry);

// "texture { pigment { color Red } }" for a colour, "texture { Jade }" for a texture name, the
// default grey for an empty entry.
std::string Pov37Texture(const std::string& entry, const std::string& colorCatalog);
std::string Pov37Texture(const std::string& entry, const CatalogNames& colors);
inline constexpr const char* Pov37DefaultTexture =
    "texture { pigment { color rgb <0.6, 0.6, 0.6> } }";

// The kinds whose shapes have no inside, so a difference or intersection cannot use them.
bool IsPatchKind(const std::string& typeCode);

// "<1, -2, .5>".
std::string Pov37Vector(float x, float y, float z);
// The same with fifteen digits, for camera vectors that must stay perpendicular.
std::string Pov37Vector(const Direction& d);

}  // namespace vexlor
