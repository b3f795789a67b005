// The folders of src/ stand on floors, and includes only run down them: a folder may include
// its own files, folders on lower floors, and folders on its own floor as long as no circle
// forms. docs/architecture.md draws the same picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Gives each folder of src/ a floor number and checks the includes found in the sources against
// it. One scan collects the quoted includes that lead from one folder to another, and two tests
// read its result: one compares floor numbers, the other searches for circles. A third makes sure
// that no folder lacks a number, because the floor comparison passes over folders it cannot look
// up.
const std::map<std::string, int>& Floors() {
    static const std::map<std::string, int> floors = {
        {"core", 0},     {"state", 1},  {"files", 2}, {"view", 2},   {"create", 3}, {"bezier", 3},
        {"curves", 3},   {"xform", 3},  {"shell", 3}, {"export", 3}, {"undo", 3},   {"import", 3},
        {"commands", 4}, {"script", 5}, {"ui", 6},    {"cli", 7},    {"app", 7},
    };
    return floors;
}

struct Include {
    std::string file;  // relative to src/
    int line = 0;
    std::string from;  // folder of the including file
    std::string to;    // folder of the included file
};

std::vector<Include> IncludesBetweenFolders() {
    const fs::path src = fs::path(VEXLOR_SOURCE_DIR) / "src";
    // Captures the first folder of a quoted path: "core/vec3.h" gives core. Includes in angle
    // brackets or without a folder do not match, nor does one behind //, as the # must open the
    // line.
    const std::regex include(R"(^\s*#\s*include\s+"([a-z_0-9]+)/[^"]+")");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const fs::path relative = fs::relative(entry.path(), src);
        // The first part of the path decides, so a file in a subfolder counts for its top folder.
        // For a file directly in src/ this is the file's own name, which has no floor.
        const std::string folder = relative.begin()->string();
        std::ifstream in(entry.path());
        std::string text;
        int line = 0;
        std::smatch match;
        while (std::getline(in, text)) {
            ++line;
            if (std::regex_search(text, match, include) && match[1] != folder)
                found.push_back({relative.string(), line, folder, match[1]});
        }
    }
    return found;
}

TEST(IncludeFloors, EveryFolderHasAFloor) {
    const fs::path src = fs::path(VEXLOR_SOURCE_DIR) / "src";
    for (const auto& entry : fs::directory_iterator(src)) {
        if (!entry.is_directory()) continue;
        const std::string folder = entry.path().filename().string();
        EXPECT_TRUE(Floors().count(folder))
            << "src/" << folder << " has no floor: add it to this test and to docs/architecture.md";
    }
}

TEST(IncludeFloors, NoIncludeRunsUpAFloor) {
    std::string upward;
    for (const Include& inc : IncludesBetweenFolders()) {
        const auto from = Floors().find(inc.from);
        const auto to = Floors().find(inc.to);
        // Without a number there is nothing to compare; a folder of src/ that lacks one is
        // reported by EveryFolderHasAFloor.
        if (from == Floors().end() || to == Floors().end()) continue;
        // Equal floors pass here: xform may include curves, both on 3. An include of files (2)
        // from state (1) is reported.
        if (to->second > from->second)
            upward += "src/" + inc.file + ":" + std::to_string(inc.line) + " includes " + inc.to +
                      "/ (floor " + std::to_string(to->second) + ") from " + inc.from +
                      "/ (floor " + std::to_string(from->second) + ")\n";
    }
    EXPECT_EQ(upward, "") << "includes that run up the floors:\n" << upward;
}

TEST(IncludeFloors, FoldersOnOneFloorFormNoCircle) {
    std::map<std::string, std::set<std::string>> uses;
    // emplace keeps the first include found for a pair of folders, which is enough to point at the
    // link.
    std::map<std::pair<std::string, std::string>, std::string> where;
    for (const Include& inc : IncludesBetweenFolders()) {
        uses[inc.from].insert(inc.to);
        where.emplace(std::make_pair(inc.from, inc.to),
                      "src/" + inc.file + ":" + std::to_string(inc.line));
    }
    // Depth-first search; a folder met again while still on the path closes a circle.
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    std::string circle;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        // The recursion may add keys to uses while this loop runs; std::map leaves references to
        // its other elements valid.
        for (const std::string& next : uses[folder]) {
            if (!circle.empty()) break;
            // Only a folder in state 1 closes a circle. One in state 2 was merely reached by a
            // second way.
            if (state[next] == 1) {
                auto start = std::find(path.begin(), path.end(), next);
                // Prints from the repeated folder on. With the path ui, curves, xform and xform
                // including curves, it gives curves -> xform and xform -> curves, without ui.
                for (auto it = start; it != path.end(); ++it) {
                    const std::string& to = (it + 1 == path.end()) ? next : *(it + 1);
                    circle += *it + " -> " + to + " (" + where[{*it, to}] + ")\n";
                }
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        state[folder] = 2;
    };
    // Starts from each folder not yet visited, since one start need not reach them all.
    for (const auto& [folder, floor] : Floors())
        if (state[folder] == 0 && circle.empty()) visit(folder);
    EXPECT_EQ(circle, "") << "folders that include each other:\n" << circle;
}

}  // namespace
