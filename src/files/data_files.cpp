#include "files/data_files.h"

#include "core/number_text.h"
#include "core/text_file.h"

namespace vexlor {

std::vector<float> ReadGroups(const std::string& content, size_t groupSize) {
    ItemReader reader(content);
    std::vector<float> values;
    std::vector<float> group;
    // The end-of-file test comes before each group, so line breaks and spacing play no part.
    while (!reader.AtEnd()) {
        group.clear();
        while (group.size() < groupSize && !reader.AtEnd())
            group.push_back(static_cast<float>(reader.ReadNumber()));
        if (group.size() < groupSize) break;
        values.insert(values.end(), group.begin(), group.end());
    }
    return values;
}

namespace {

template <size_t N>
std::optional<std::vector<std::array<Vec3, N>>> ReadVecGroups(const std::string& path) {
    auto content = ReadWholeFile(path);
    if (!content) return std::nullopt;
    std::vector<float> values = ReadGroups(*content, 3 * N);
    std::vector<std::array<Vec3, N>> groups(values.size() / (3 * N));
    for (size_t g = 0; g < groups.size(); ++g)
        for (size_t k = 0; k < N; ++k) {
            const float* v = &values[(g * N + k) * 3];
            groups[g][k] = {v[0], v[1], v[2]};
        }
    return groups;
}

}  // namespace

std::optional<std::vector<Vec3>> ReadPointFile(const std::string& path) {
    auto groups = ReadVecGroups<1>(path);
    if (!groups) return std::nullopt;
    std::vector<Vec3> points;
    points.reserve(groups->size());
    for (const auto& g : *groups) points.push_back(g[0]);
    return points;
}

std::optional<std::vector<Triangle>> ReadTriangleFile(const std::string& path) {
    return ReadVecGroups<3>(path);
}

std::optional<std::vector<Patch>> ReadPatchFile(const std::string& path) {
    return ReadVecGroups<16>(path);
}

std::string UnreadableDataFilesMessage(const std::vector<std::string>& names,
                                       const std::string& done) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return "These data files could not be read; their objects were " + done + " empty: " + list;
}

std::string PointFileText(const std::vector<Vec3>& points, PointLayout layout) {
    LineWriter out;
    for (const Vec3& p : points) {
        switch (layout) {
            case PointLayout::Zone:
                out.WriteLine(ZoneLayout(p));
                break;
            case PointLayout::BlankSeparated:
                out.WriteLine(BlankSeparated(p));
                break;
            case PointLayout::BlankSeparatedTrailingBlank:
                out.WriteLine(BlankSeparated(p) + " ");
                break;
        }
    }
    return out.Content();
}

std::string TriangleFileText(const std::vector<Triangle>& triangles, TriangleNumbers numbers) {
    LineWriter out;
    for (const Triangle& t : triangles) {
        std::string line;
        for (const Vec3& v : t)
            for (float c : {v.x, v.y, v.z}) {
                if (!line.empty()) line += " ";
                line += numbers == TriangleNumbers::Exp ? ExpText(c) : PrintNumber(c);
            }
        out.WriteLine(line);
    }
    return out.Content();
}

}  // namespace vexlor
