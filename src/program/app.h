#pragma once
// The program state: each subsystem's state struct, the main window's texts, and the platform
// and drawing surface the program runs on. Only command handlers see the whole of it.

#include "bezier/bezier_state.h"
#include "core/form_texts.h"
#include "core/object_list.h"
#include "core/platform.h"
#include "core/surface.h"
#include "create/create_state.h"
#include "export/export_settings.h"
#include "export/render_preview.h"
#include "files/file_state.h"
#include "shell/session.h"
#include "shell/startup.h"
#include "view/point_list.h"
#include "view/view_state.h"
#include "xform/copy_move_state.h"
#include "xform/xform_dialog.h"

namespace vexlor {

struct App {
    App(Platform& platform, Surface& surface) : platform(platform), surface(surface) {}

    Platform& platform;
    Surface& surface;

    ObjectList objects;
    FileState files;
    ViewState view;
    PointList points;
    FormTexts form;
    StartupState startup;
    SessionState session;
    XformDialogState xform;
    ExportSettings exports;
    CreateState create;
    CopyMoveState copyMove;
    RenderPreviewState render;
    BezierEditState bezierEdit;
    BezierXformState bezierXform;
};

// ObjectText and TextureText show the current record and its texture entry.
void ShowCurrentObject(App& app);

// Appends a record: an object becomes current, a group marker leaves no current object. When the
// list is full the user is told so and nothing changes; returns false then.
bool AppendRecord(App& app, const std::string& text);
// True when there is room for one more record; otherwise tells the user and returns false.
bool CheckRoomForRecord(App& app);

inline constexpr const char* ListFullMessage =
    "The object list is full: a scene holds at most 100 objects. Delete an object first.";
inline constexpr const char* ListFullTitle = "Object List Full";

}  // namespace vexlor
