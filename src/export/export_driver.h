#pragma once
// The two export commands: ask for the output name, write the header, the include lines and
// the camera or viewpoint block, then every record through the format's object writer while
// keeping track of the CSG groups that are open.

#include <cstdint>
#include <string>
#include <vector>

#include "core/object_list.h"
#include "state/export_settings.h"

namespace vexlor {

struct App;

enum class SceneFormat { Pov, Polyray, Pov37 };

// The group bookkeeping of one export run, created afresh for each run.
struct ExportState {
    int16_t ExportDepth = 0;
    // 1 while the outermost open group is a union, difference or intersection.
    int CsgMode = 0;
    std::string OuterGroup;
    std::string PrevType;
    // GroupOps[d]: the operator of the group opened at depth d. Room for 51 depths, grown when
    // a scene nests deeper.
    std::vector<std::string> GroupOps = std::vector<std::string>(51);
};

// The whole scene file: header, includes, scene block, records. Groups still open after the last
// record are closed at the end of the file; groupsClosed counts them. The data files named by
// records that could not be read are listed in `unreadable`, each once.
struct SceneOutput {
    std::string text;
    int groupsClosed = 0;
    std::vector<std::string> unreadable;
};
SceneOutput WriteScene(SceneFormat format, const ObjectList& objects, const std::string& fileName,
                       const std::string& date, const std::string& time,
                       const ExportSettings& settings);
std::string SceneText(SceneFormat format, const ObjectList& objects, const std::string& fileName,
                      const std::string& date, const std::string& time,
                      const ExportSettings& settings);

enum class ExportResult { Written, NoObjects, Cancelled, WriteFailed };

// The routines of the two commands.
ExportResult ExportPov(App& app);
ExportResult ExportPolyray(App& app);
ExportResult ExportScene(App& app, SceneFormat format);

// File > Export > POV and Polyray: the path files are refreshed first.
void POVCMD(App& app);
void PolyrayCMD(App& app);

inline constexpr const char* NoObjectsMessage = "No objects in the database!";
inline constexpr const char* ExportPromptMessage = "Enter new name or accept default";
// Told after an export that had to close groups the scene left open.
std::string OpenGroupsClosedMessage(int groups);

}  // namespace vexlor
