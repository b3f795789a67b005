/*
 * Sorts a texture entry into one of the kinds the scene writer knows and gives the text to write
 * for it. Names are looked up in the catalogues first; what remains must match the program's own
 * colour form exactly, read piece by piece from a view that shrinks as parts are accepted.
 */
#include "export/pov37_entry.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "core/number_text.h"
#include "export/pov_colors.h"
#include "export/pov_textures.h"

namespace vexlor {

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

// A plain number at `text`: an optional minus, digits with at most one point (at least one
// digit), an optional exponent E or e with an optional sign and digits. Moves past it.
bool ReadPlainNumber(std::string_view& text, float& value) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    size_t digits = 0;
    while (i < text.size() && Digit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && Digit(text[i])) ++i, ++digits;
    }
    // "5.", ".5" and "-.5" pass; "-" and "." alone do not.
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        size_t exponent = 0;
        while (j < text.size() && Digit(text[j])) ++j, ++exponent;
        // An E without digits refuses the whole number instead of stopping before it.
        if (exponent == 0) return false;
        i = j;
    }
    const double v = NumberValue(text.substr(0, i));
    // The limit lies just under the largest float, so the cast below cannot overflow: 1e39 is
    // refused.
    if (!std::isfinite(v) || std::fabs(v) > 3.4e38) return false;
    value = static_cast<float>(v);
    text.remove_prefix(i);
    return true;
}

bool Take(std::string_view& text, std::string_view part) {
    // substr shortens itself at the end of the text, so a text shorter than the part just compares
    // unequal.
    if (text.substr(0, part.size()) != part) return false;
    text.remove_prefix(part.size());
    return true;
}

bool ReadRgb(const std::string& entry, std::string& written) {
    std::string_view text = entry;
    float r = 0, g = 0, b = 0;
    // The blanks count: "rgb <1,0,0>" is refused, and so is anything after the ">". On failure
    // `written` stays untouched, which leaves an unknown entry's text empty.
    if (!Take(text, "rgb <") || !ReadPlainNumber(text, r) || !Take(text, ", ") ||
        !ReadPlainNumber(text, g) || !Take(text, ", ") || !ReadPlainNumber(text, b) ||
        !Take(text, ">") || !text.empty())
        return false;
    written = "rgb <" + NumberText(r) + ", " + NumberText(g) + ", " + NumberText(b) + ">";
    return true;
}

}  // namespace

Pov37Entry ReadPov37Entry(const std::string& entry) {
    Pov37Entry read;
    if (entry.empty()) return read;
    // A name found in both catalogues counts as a colour, because this test comes first.
    if (IsPovRayColorName(entry)) {
        read.kind = EntryKind::Color;
        read.text = entry;
        read.filtered = entry == "Clear";
    } else if (IsPovRayTextureName(entry)) {
        read.kind = EntryKind::Texture;
        read.text = entry;
    } else if (ReadRgb(entry, read.text)) {
        read.kind = EntryKind::Rgb;
    } else {
        read.kind = EntryKind::Unknown;
    }
    return read;
}

std::string CommentSafe(const std::string& text) {
    std::string safe = text;
    // A line break would end the comment and turn the rest into scene code. The cast keeps bytes
    // above 127, which a signed char would show as negative.
    for (char& c : safe)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
    return safe;
}

}  // namespace vexlor
