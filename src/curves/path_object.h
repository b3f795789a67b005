#pragma once
// What every command that makes a path shares: the file name prompt, the PTH record, and the
// point file written before the record that names it.

#include <string>
#include <vector>

#include "core/file_write.h"
#include "core/vec3.h"
#include "files/data_files.h"

namespace vexlor {

struct App;

inline constexpr const char* FileNamePrompt = "Filename:";

// "PTH " + file + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1".
std::string PathRecord(const std::string& file);

// The typed name without surrounding blanks. Empty when cancelled, and, after telling the
// user, when the name holds a blank (a record keeps its fields apart by blanks).
std::string PromptPathFileName(App& app, const std::string& message, const std::string& title);

// A chosen file's name checked the same way: false, after telling the user, when it holds a
// blank.
bool CheckPathFileName(App& app, const std::string& file, const std::string& title);

// Writes the point file, then appends its PTH record as the current object. When the file
// cannot be written the user is told and nothing is added; returns false then.
bool AddPathObject(App& app, const std::string& file, const std::vector<Vec3>& points,
                   PointLayout layout, const std::string& title);

std::string PointFileWriteFailedMessage(const WriteOutcome& outcome);

}  // namespace vexlor
