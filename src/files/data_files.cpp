#include "files/data_files.h"

#include <algorithm>

#include "core/number_text.h"
#include "core/platform.h"
#include "core/text_file.h"

namespace vexlor {

namespace {

// The numbers of the text, group by group; the end-of-file test comes before each number, so
// line breaks and spacing play no part, and an incomplete last group is dropped. Parsed where
// the numbers lie, straight into the groups.
// How many groups are read between two chances for the window to answer.
constexpr size_t AnswerEvery = 4096;

template <size_t N>
std::vector<std::array<Vec3, N>> ParseGroups(std::string content) {
    std::vector<std::array<Vec3, N>> groups;
    // Every number takes at least two characters with its separator: room for the most groups
    // the text can hold, so the groups are never moved while they are read.
    groups.reserve(content.size() / (6 * N) + 1);
    {
        ItemReader reader(std::move(content));
        std::array<Vec3, N> group;
        float* const first = &group[0].x;
        size_t filled = 0;
        double value = 0;
        while (reader.NextNumber(value)) {
            first[filled++] = static_cast<float>(value);
            if (filled == 3 * N) {
                groups.push_back(group);
                filled = 0;
                if (groups.size() % AnswerEvery == 0) KeepAnswering();
            }
        }
    }
    // The text is gone by now, so the copy to the exact size adds nothing to the peak. It is
    // copied in parts, so that the window can answer in between.
    if (groups.capacity() - groups.size() > groups.size() / 4) {
        std::vector<std::array<Vec3, N>> exact;
        exact.reserve(groups.size());
        for (size_t at = 0; at < groups.size(); at += 64 * AnswerEvery) {
            KeepAnswering();
            const size_t end = std::min(groups.size(), at + 64 * AnswerEvery);
            exact.insert(exact.end(), groups.begin() + static_cast<ptrdiff_t>(at),
                         groups.begin() + static_cast<ptrdiff_t>(end));
        }
        KeepAnswering();
        groups = std::move(exact);
    }
    return groups;
}

template <size_t N>
std::optional<std::vector<std::array<Vec3, N>>> ReadVecGroups(const std::string& path) {
    auto content = ReadWholeFile(path);
    if (!content) return std::nullopt;
    return ParseGroups<N>(std::move(*content));
}

}  // namespace

static_assert(sizeof(Triangle) == 9 * sizeof(float) && sizeof(Patch) == 48 * sizeof(float),
              "a group is its coordinates, one after another");

std::vector<float> ReadGroups(const std::string& content, size_t groupSize) {
    ItemReader reader(content);
    std::vector<float> values;
    double value = 0;
    while (reader.NextNumber(value)) values.push_back(static_cast<float>(value));
    values.resize(groupSize == 0 ? 0 : values.size() / groupSize * groupSize);
    return values;
}

std::vector<Vec3> PointsFromText(std::string content) {
    std::vector<Vec3> points;
    for (const auto& g : ParseGroups<1>(std::move(content))) points.push_back(g[0]);
    return points;
}
std::vector<Triangle> TrianglesFromText(std::string content) {
    return ParseGroups<3>(std::move(content));
}
std::vector<Patch> PatchesFromText(std::string content) {
    return ParseGroups<16>(std::move(content));
}

std::optional<std::vector<Vec3>> ReadPointFile(const std::string& path) {
    auto content = ReadWholeFile(path);
    if (!content) return std::nullopt;
    return PointsFromText(std::move(*content));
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
    std::string text;
    text.reserve(triangles.size() * (numbers == TriangleNumbers::Exp ? 90 : 80));
    for (const Triangle& t : triangles) {
        for (size_t k = 0; k < 9; ++k) {
            if (k > 0) text += ' ';
            const float c = (&t[0].x)[k];
            if (numbers == TriangleNumbers::Exp)
                AppendExpText(text, c);
            else
                AppendPrintNumber(text, c);
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace vexlor
