#pragma once
// The POV-Ray 3.7 object writer: one record becomes one statement in today's syntax, placed as
// the views draw it (the same rotation, scale and translation in the wireframe's order), with
// commas in every vector.

#include <map>
#include <string>
#include <vector>

#include "view/view_frame.h"

namespace vexlor {

struct Pov37Context {
    // Height-field images by the path their record names; when set, the scene names the image
    // by the mapped path instead (the preview's copies). An image that is neither mapped nor
    // found is written as a comment and listed in missingImages.
    std::map<std::string, std::string> imageNames;
    bool imagesMapped = false;
    std::vector<std::string> missingImages;
    // Mesh and patch files that could not be read, each once.
    std::vector<std::string> unreadable;
    // The record being written (its number in the list and its type code), for the notes.
    int object = 0;
    std::string code;
    // What the scene shows otherwise than the records say, one line per object:
    // "Object 4 (SPH): the texture Gold_metal is not one POV-Ray knows; it was rendered grey."
    std::vector<std::string> notes;
    void Note(const std::string& what);
};

// The lines of one record's statement. A line may hold several lines of the file (a big mesh
// is written as one piece). bare: a member of a group whose texture it takes, so an empty entry
// writes no texture of its own. Returns false when the record has no shape (a comment, or
// nothing, is written): group markers, lights, paths, missing data, numbers out of range.
bool WritePov37Shape(std::vector<std::string>& lines, const std::string& record,
                     const std::string& texture, bool bare, Pov37Context& context);

// A light source statement, with a comment line before it when its entry is not a colour;
// White when the entry is empty.
std::vector<std::string> Pov37Light(const std::string& record, const std::string& entry,
                                    Pov37Context& context);

// "texture { pigment { color Red } }" for a colour of POV-Ray's colors.inc or the program's
// "rgb <R, G, B>", "texture { Jade }" for a texture name of its textures.inc, the default grey
// for an empty entry and for anything else (with a note).
std::string Pov37Texture(const std::string& entry, Pov37Context& context);
std::string Pov37Texture(const std::string& entry);
// The texture line at the indent, after a comment line when the entry is not one POV-Ray knows.
void WritePov37Texture(std::vector<std::string>& lines, const std::string& indent,
                       const std::string& entry, Pov37Context& context);
inline constexpr const char* Pov37DefaultTexture =
    "texture { pigment { color rgb <0.6, 0.6, 0.6> } }";

// The kinds whose shapes have no inside (patches and polygons), so a difference or intersection
// cannot use them.
bool IsPatchKind(const std::string& typeCode);

// "<1, -2, .5>".
std::string Pov37Vector(float x, float y, float z);
// The same with fifteen digits, for camera vectors that must stay perpendicular.
std::string Pov37Vector(const Direction& d);

}  // namespace vexlor
