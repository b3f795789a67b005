#pragma once
// Scripted sessions: a text of command lines, prompt answers, dialog answers and pointer events,
// run against the program state as the window would run them.

#include <iosfwd>
#include <string>

namespace vexlor {

struct App;
class ScriptPlatform;

struct ScriptResult {
    // 0 every line ran and every answer was used; 1 something was missing or left over;
    // 2 the script is malformed.
    int status = 0;
    std::string error;  // names the line, empty when status is 0
};

// Checks the whole script first, then runs it line by line. The platform must be the app's.
ScriptResult RunScript(const std::string& script, App& app, ScriptPlatform& platform,
                       std::ostream& out);

// The state as one item per line, for `dump`.
std::string DumpState(const App& app);

}  // namespace vexlor
