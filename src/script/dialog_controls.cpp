/*
 * Maps a dialog name and a control name to a small function that writes the control's value into
 * the program state. The tables are built once, on first use, and hold no pointers into an App, so
 * the same tables serve whichever App is passed in. A lookup goes dialog first, then control, then
 * the setter, and each of the three can end it with its own result. Setting a value runs no
 * command; the value waits in the state for the code that reads it.
 */
#include "script/dialog_controls.h"

#include <functional>
#include <map>

#include "bezier/bezier_xform.h"
#include "export/camera_block.h"
#include "export/catalog_dialogs.h"
#include "state/app.h"
#include "xform/xform_dialog.h"

namespace vexlor {

namespace {

using Setter = std::function<bool(App&, const std::string&)>;
using ControlTable = std::map<std::string, Setter>;

// Takes a function that finds the field rather than the field itself, since the table is not tied
// to one App. A lambda without captures converts to this plain function pointer.
Setter Text(std::string& (*field)(App&)) {
    return [field](App& app, const std::string& value) {
        field(app) = value;
        return true;
    };
}

// Accepts exactly "0" or "1"; "true", "01" or an empty text returns false and leaves the field as
// it was.
Setter Switch(bool& (*field)(App&)) {
    return [field](App& app, const std::string& value) {
        if (value != "0" && value != "1") return false;
        field(app) = value == "1";
        return true;
    };
}

ControlTable XformControls() {
    ControlTable table;
    // The index is captured by value, so each setter keeps its own: box i of the names writes
    // Boxes[i]. The two must stay in the same order, or a script would fill the wrong box.
    for (size_t i = 0; i < XformBoxNames.size(); ++i)
        table[XformBoxNames[i]] = [i](App& app, const std::string& value) {
            app.xform.Boxes[i] = value;
            return true;
        };
    return table;
}

ControlTable BezXformControls() {
    ControlTable table;
    // Pairs names and boxes by position as XformControls does, but writes to the Bezier transform
    // state, so the two dialogs can use the same control names without a clash.
    for (size_t i = 0; i < BezXformBoxNames.size(); ++i)
        table[BezXformBoxNames[i]] = [i](App& app, const std::string& value) {
            app.bezierXform.Boxes[i] = value;
            return true;
        };
    return table;
}

// Builds setters for text boxes that are members of one settings struct. Each setter combines the
// function that finds the struct in an App with a pointer to the member: for {"CameraUpX",
// &C::CameraUpX} it stores the text in settings(app).CameraUpX. The text is stored as given, with
// no check that it is a number.
template <typename Settings>
ControlTable TextControls(
    Settings& (*settings)(App&),
    std::initializer_list<std::pair<const char*, std::string Settings::*>> boxes) {
    ControlTable table;
    for (const auto& [name, member] : boxes)
        // An init-capture, since clang (the fuzz build) cannot capture a structured binding.
        table[name] = [settings, member = member](App& app, const std::string& value) {
            settings(app).*member = value;
            return true;
        };
    return table;
}

CameraSettings& Camera(App& app) { return app.exports.Camera; }
ViewpointSettings& Viewpoint(App& app) { return app.exports.Viewpoint; }

ControlTable CameraControls() {
    using C = CameraSettings;
    ControlTable table = TextControls<C>(Camera, {{"CameraLocationX", &C::CameraLocationX},
                                                  {"CameraLocationY", &C::CameraLocationY},
                                                  {"CameraLocationZ", &C::CameraLocationZ},
                                                  {"CameraDirectionX", &C::CameraDirectionX},
                                                  {"CameraDirectionY", &C::CameraDirectionY},
                                                  {"CameraDirectionZ", &C::CameraDirectionZ},
                                                  {"CameraUpX", &C::CameraUpX},
                                                  {"CameraUpY", &C::CameraUpY},
                                                  {"CameraUpZ", &C::CameraUpZ},
                                                  {"CameraRightX", &C::CameraRightX},
                                                  {"CameraRightY", &C::CameraRightY},
                                                  {"CameraRightZ", &C::CameraRightZ},
                                                  {"CameraLookAtX", &C::CameraLookAtX},
                                                  {"CameraLookAtY", &C::CameraLookAtY},
                                                  {"CameraLookAtZ", &C::CameraLookAtZ}});
    // The one control here that is not a text box, so it is added apart: its field is a bool and
    // its setter can refuse a value.
    table["CameraStatus"] =
        Switch([](App& app) -> bool& { return app.exports.Camera.CameraStatus; });
    return table;
}

ControlTable ViewpointControls() {
    using V = ViewpointSettings;
    ControlTable table =
        TextControls<V>(Viewpoint, {{"viewpointfromX", &V::viewpointfromX},
                                    {"viewpointfromY", &V::viewpointfromY},
                                    {"viewpointfromZ", &V::viewpointfromZ},
                                    {"viewpointatX", &V::viewpointatX},
                                    {"viewpointatY", &V::viewpointatY},
                                    {"viewpointatZ", &V::viewpointatZ},
                                    {"viewpointupX", &V::viewpointupX},
                                    {"viewpointupY", &V::viewpointupY},
                                    {"viewpointupZ", &V::viewpointupZ},
                                    {"viewpointangle", &V::viewpointangle},
                                    {"viewpointhither", &V::viewpointhither},
                                    {"viewpointresH", &V::viewpointresH},
                                    {"viewpointresV", &V::viewpointresV},
                                    {"viewpointaspect", &V::viewpointaspect},
                                    {"viewpointyon", &V::viewpointyon},
                                    {"viewpointditherrays", &V::viewpointditherrays},
                                    {"viewpointditherobjects", &V::viewpointditherobjects},
                                    {"viewpointmaxtracedepth", &V::viewpointmaxtracedepth},
                                    {"viewpointaperture", &V::viewpointaperture},
                                    {"viewpointfocaldistance", &V::viewpointfocaldistance}});
    table["ViewpointStatus"] =
        Switch([](App& app) -> bool& { return app.exports.Viewpoint.ViewpointStatus; });
    return table;
}

const std::map<std::string, ControlTable>& Dialogs() {
    static const std::map<std::string, ControlTable> dialogs = {
        {XformDialogName, XformControls()},
        {BezierXformDialogName, BezXformControls()},
        {CameraDialogName, CameraControls()},
        {ViewpointDialogName, ViewpointControls()},
        {TextureDialogName, {{"TextureBox", Text([](App& app) -> std::string& {
                                  return app.exports.TextureDialog.Text;
                              })}}},
        {ColorDialogName, {{"ColorCombo", Text([](App& app) -> std::string& {
                                return app.exports.ColorDialog.Text;
                            })}}},
    };
    return dialogs;
}

}  // namespace

SetControlResult SetDialogControl(App& app, const std::string& dialog, const std::string& control,
                                  const std::string& value) {
    // Names are matched exactly, case included. Dialogs() returns the same map each time, which
    // makes comparing d with a later Dialogs().end() valid.
    auto d = Dialogs().find(dialog);
    if (d == Dialogs().end()) return SetControlResult::UnknownDialog;
    auto c = d->second.find(control);
    if (c == d->second.end()) return SetControlResult::UnknownControl;
    // A false from the setter becomes BadValue; only the 0 or 1 controls give it, as the text
    // setters return true for whatever they get.
    return c->second(app, value) ? SetControlResult::Done : SetControlResult::BadValue;
}

}  // namespace vexlor
