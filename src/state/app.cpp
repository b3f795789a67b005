/*
 * Holds the helpers that command handlers share for adding a record and keeping the window's texts
 * in step with the current object.
 */
#include "state/app.h"

#include "core/records.h"

namespace vexlor {

bool AutoRedrawIsOn(const App& app) { return app.form.Get("AutoRedrawIcon") == "AutoRedraw ON"; }

void ShowCurrentObject(App& app) {
    // CurrentObject may be 0 for none, so both lookups must accept that index.
    app.form["ObjectText"] = app.objects.Record(app.objects.CurrentObject);
    app.form["TextureText"] = app.objects.TextureEntry(app.objects.CurrentObject);
}

bool CheckRoomForRecord(App& app) {
    if (!app.objects.Full()) return true;
    Warn(app.platform, ListFullMessage, ListFullTitle);
    return false;
}

bool AppendRecord(App& app, const std::string& text) {
    if (!CheckRoomForRecord(app)) return false;
    ObjectList& list = app.objects;
    // Records count from 1: with 3 objects the new text goes to index 4, so the count is raised
    // first.
    ++list.ObjectCount;
    list.Records[static_cast<size_t>(list.ObjectCount)] = text;
    const bool marker = IsGroupMarker(Field(SplitRecord(text), 1));
    list.CurrentObject = marker ? 0 : list.ObjectCount;
    ShowCurrentObject(app);
    return true;
}

}  // namespace vexlor
