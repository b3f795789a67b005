#pragma once
// The main window's status bar: one short text per field, left to right. A new field is one more
// entry in StatusFields.

#include <string>
#include <vector>

namespace vexlor {

struct App;

struct StatusField {
    const char* name;  // the object name of the field's label
    std::string text;
};

// "Object 3: SPH", "In UNION, depth 1" (empty with no open group), "3 objects out of 100", and
// the pointer's position on the view plane named by the view's axes ("x 0.25  y -1.0").
std::vector<StatusField> StatusFields(const App& app);

std::string CurrentObjectStatus(const App& app);
std::string OpenGroupStatus(const App& app);
std::string ObjectCountStatus(const App& app);
std::string PointerStatus(const App& app);

}  // namespace vexlor
