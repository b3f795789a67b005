/*
 * Splits a record into 1-based fields, joins fields back into text and reads the transform numbers
 * out of them. SplitRecord leaves the count in element 0, and JoinFields goes by that count. The
 * transform readers use the type code in field 1 to find where their nine numbers start.
 */
#include "core/records.h"

#include <map>

#include "core/number_text.h"

namespace vexlor {

Fields SplitRecord(const std::string& text) {
    Fields fields(1);
    size_t start = 0;
    while (true) {
        // Each single blank ends a field, so two in a row leave an empty field between them, and
        // an empty record has one empty field and the count "1".
        size_t blank = text.find(' ', start);
        if (blank == std::string::npos) {
            fields.push_back(text.substr(start));
            break;
        }
        fields.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
    fields[0] = NumberText(static_cast<int>(fields.size() - 1));
    return fields;
}

int FieldCount(const Fields& fields) {
    if (fields.empty()) return 0;
    int n = static_cast<int>(NumberValue(fields[0]));
    // Capped at what the vector holds, which lets JoinFields index up to the count without a
    // check.
    return std::min(n, static_cast<int>(fields.size()) - 1);
}

const std::string& Field(const Fields& fields, int i) {
    static const std::string empty;
    if (i < 1 || i >= static_cast<int>(fields.size())) return empty;
    return fields[static_cast<size_t>(i)];
}

std::string JoinFields(const Fields& fields) {
    const int n = FieldCount(fields);
    std::string text = Field(fields, 1);
    for (int i = 2; i <= n; ++i) text += " " + fields[static_cast<size_t>(i)];
    return text;
}

int FirstTransformField(const std::string& typeCode) {
    static const std::map<std::string, int> first = {{"BOX", 2}, {"LTS", 2}, {"PLN", 3}, {"SPH", 3},
                                                     {"HFL", 3}, {"SWP", 3}, {"RAW", 3}, {"CSG", 3},
                                                     {"PTH", 3}, {"BEZ", 3}, {"CYL", 4}, {"CON", 4},
                                                     {"TOR", 4}, {"ELI", 5}, {"POL", 8}};
    auto it = first.find(typeCode);
    return it == first.end() ? 0 : it->second;
}

Transform ReadTransform(const Fields& fields) {
    // For "SPH" k is 3: rotation is read from fields 3 to 5, translation from 6 to 8, scale from 9
    // to 11. A missing field reads as 0, in the scale too. The type code must be in the table,
    // since k = 0 would take the leading fields for a transform.
    const int k = FirstTransformField(Field(fields, 1));
    auto value = [&](int i) { return static_cast<float>(NumberValue(Field(fields, k + i))); };
    Transform t;
    for (int i = 0; i < 3; ++i) t.rotation[static_cast<size_t>(i)] = value(i);
    t.translation = {value(3), value(4), value(5)};
    t.scale = {value(6), value(7), value(8)};
    return t;
}

Transform ReadTransformRad(const Fields& fields) {
    Transform t = ReadTransform(fields);
    for (float& angle : t.rotation) angle = static_cast<float>(Rad(angle));
    return t;
}

bool IsGroupOpener(const std::string& typeCode) {
    return typeCode == "UNION" || typeCode == "DIFFR" || typeCode == "INTRS" || typeCode == "COMPS";
}

bool IsGroupMarker(const std::string& typeCode) {
    return typeCode == "UNION" || typeCode == "DIFFR" || typeCode == "INTRS" ||
           typeCode == "COMPS" || typeCode == "END" || typeCode == "ENDF";
}

}  // namespace vexlor
