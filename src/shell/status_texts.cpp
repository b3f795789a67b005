/*
 * Builds the status bar's texts from the program state. StatusFields computes every field anew on
 * each call and changes nothing, so it can be called whenever the bar is refreshed. A field with
 * nothing to say is an empty string, not a missing entry.
 */
#include "shell/status_texts.h"

#include <cmath>

#include "core/number_text.h"
#include "core/records.h"
#include "core/vec3.h"
#include "files/missing_data_files.h"
#include "state/app.h"
#include "undo/undo_history.h"

namespace vexlor {

namespace {

// The type code of the innermost group the records leave open; empty when none is.
std::string InnermostOpenGroup(const ObjectList& objects) {
    // Works as a stack: an opener is pushed and an END or ENDF pops the latest one. For UNION,
    // SPH, END nothing is left; without the END, UNION is. A closer with no opener is ignored.
    std::vector<std::string> open;
    for (int i = 1; i <= objects.ObjectCount; ++i) {
        const std::string t = Field(SplitRecord(objects.Record(i)), 1);
        if (IsGroupOpener(t))
            open.push_back(t);
        else if ((t == "END" || t == "ENDF") && !open.empty())
            open.pop_back();
    }
    return open.empty() ? std::string() : open.back();
}

// A quarter turn held as a float does not equal its double value exactly, so those angles are
// compared within Eps.
bool Near(float value, double target) { return std::fabs(value - target) < Eps; }

}  // namespace

std::string CurrentObjectStatus(const App& app) {
    const int current = app.objects.CurrentObject;
    if (current < 1 || current > app.objects.ObjectCount) return "No current object";
    return "Object " + NumberText(current) + ": " +
           Field(SplitRecord(app.objects.Record(current)), 1);
}

std::string OpenGroupStatus(const App& app) {
    // The depth is the one Close works on; the records tell which kind of group is innermost.
    const int depth = app.create.GroupDepth;
    if (depth < 1) return {};
    std::string group = InnermostOpenGroup(app.objects);
    // The depth and the records can disagree: deleting an opener does not lower GroupDepth, so a
    // depth of 1 may come with no open group in the list.
    if (group.empty()) group = "a group";
    return "In " + group + ", depth " + NumberText(depth);
}

std::string ObjectCountStatus(const App& app) {
    const int count = app.objects.ObjectCount;
    return NumberText(count) + (count == 1 ? " object" : " objects") + " out of " +
           NumberText(MaxObjects);
}

std::string PointerStatus(const App& app) {
    const std::string horizontal = app.form.Get("PointWXText");
    const std::string vertical = app.form.Get("PointWYText");
    // The read-outs are filled by PickNearestObject, among others, and are shown here as text
    // without being parsed.
    if (horizontal.empty() && vertical.empty()) return {};
    // The world axes that run across and up the view plane; the iso view has none.
    const ViewState& v = app.view;
    const double right = Rad(90);
    // These names stay for any view that matches none of the three planes below.
    std::string across = "Horz", up = "Vert";
    if (v.ViewA == 0 && v.ViewB == 0) {
        across = "x", up = "y";
    } else if (v.ViewA == 0 && Near(v.ViewB, right)) {
        across = "z", up = "y";
    } else if (Near(v.ViewA, right) && v.ViewB == 0) {
        across = "x", up = "z";
    }
    return across + " " + horizontal + "  " + up + " " + vertical;
}

std::string ModifiedStatus(const App& app) {
    return History(app).Modified() ? ModifiedCaption : "";
}

std::vector<StatusField> StatusFields(const App& app) {
    return {{"StatusObject", CurrentObjectStatus(app)},
            {"StatusGroup", OpenGroupStatus(app)},
            {"StatusCount", ObjectCountStatus(app)},
            {"StatusPointer", PointerStatus(app)},
            {"StatusModified", ModifiedStatus(app)},
            {"StatusMissing", MissingDataFilesStatus(app.objects)},
            {"StatusNote", app.form.StatusNote}};
}

}  // namespace vexlor
