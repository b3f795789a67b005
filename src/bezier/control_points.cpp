#include "bezier/control_points.h"

#include <string_view>

#include "core/text_file.h"
#include "files/data_files.h"

namespace vexlor {

namespace {

// Numbers, the blanks and commas between them and line ends; a word would read as 0.
bool HoldsOnlyNumbers(std::string_view content) {
    return content.find_first_not_of("0123456789+-.eEdD \t,\r\n") == std::string_view::npos;
}

}  // namespace

std::optional<std::vector<Vec3>> ReadControlPoints(const std::string& path) {
    auto content = ReadWholeFile(path);
    if (!content || !HoldsOnlyNumbers(*content)) return std::nullopt;
    const std::vector<float> values = ReadGroups(*content, 1);
    if (values.size() % 3 != 0) return std::nullopt;
    std::vector<Vec3> points(values.size() / 3);
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = {values[3 * i], values[3 * i + 1], values[3 * i + 2]};
    return points;
}

}  // namespace vexlor
