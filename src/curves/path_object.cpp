/*
 * Makes a path object from a list of points in a fixed order: the file name is trimmed and
 * checked, the points are written to that file, and the record naming it is appended last. A
 * failed check or write therefore never leaves a record pointing at a file that was not written.
 */
#include "curves/path_object.h"

#include "core/records.h"
#include "core/text_file.h"
#include "create/primitives.h"
#include "state/app.h"

namespace vexlor {

std::string PathRecord(const std::string& file) {
    return "PTH " + file + " " + IdentityTransformText;
}

bool CheckPathFileName(App& app, const std::string& file, const std::string& title) {
    if (HasDoubleQuote(file)) {
        Warn(app.platform, DoubleQuoteMessage, title);
        return false;
    }
    if (file.find(' ') == std::string::npos) return true;
    Warn(app.platform, BlankFileNameMessage, title);
    return false;
}

std::string PromptPathFileName(App& app, const std::string& message, const std::string& title) {
    const std::string answer = PromptText(app.platform, message);
    // A cancelled prompt and an answer of blanks alone both find no character here and give an
    // empty name. For two blanks, "a.pts" and one blank, the first index is 2 and the last 6, so 5
    // characters are kept.
    const size_t first = answer.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::string name = answer.substr(first, answer.find_last_not_of(' ') - first + 1);
    return CheckPathFileName(app, name, title) ? name : std::string();
}

std::string PointFileWriteFailedMessage(const WriteOutcome& outcome) {
    return "Could not write the point file " + outcome.path + ": " +
           WriteFailureReason(outcome.error) + ". No path was added.";
}

bool AddPathObject(App& app, const std::string& file, const std::vector<Vec3>& points,
                   PointLayout layout, const std::string& title) {
    // Tested before the write, so that a full object list does not leave a point file on disk that
    // no record names.
    if (!CheckRoomForRecord(app)) return false;
    if (const WriteOutcome written = WriteFileAtomically(file, PointFileText(points, layout));
        !written) {
        Warn(app.platform, PointFileWriteFailedMessage(written), title);
        return false;
    }
    return AppendRecord(app, PathRecord(file));
}

}  // namespace vexlor
