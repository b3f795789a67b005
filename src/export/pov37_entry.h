#pragma once
// What a texture entry says to POV-Ray 3.7. Only what POV-Ray's include files declare and the
// program's own colour form ever reach the scene; anything else is written as the default grey
// (or, on a light, as White), so no entry can stop the parse or bring its own code along.

#include <string>

namespace vexlor {

enum class EntryKind {
    Empty,    // no entry: the default
    Color,    // a colour of "colors.inc"
    Texture,  // a texture or pigment of "textures.inc"
    Rgb,      // the program's own colour: exactly "rgb <R, G, B>" with three plain numbers
    Unknown,  // anything else
};

struct Pov37Entry {
    EntryKind kind = EntryKind::Empty;
    // What the scene writes for it: the name, or "rgb <r, g, b>" rebuilt from the parsed numbers.
    std::string text;
    // A colour with a filter or transmit part, which a light does not take.
    bool filtered = false;
};

Pov37Entry ReadPov37Entry(const std::string& entry);

// The entry's text made safe for a one-line comment: control characters become blanks.
std::string CommentSafe(const std::string& text);

}  // namespace vexlor
