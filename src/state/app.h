#pragma once
// The program state: each subsystem's state struct, the main window's texts, and the platform
// and drawing surface the program runs on. Only command handlers see the whole of it.

#include <memory>

#include "core/form_texts.h"
#include "core/object_list.h"
#include "core/platform.h"
#include "core/surface.h"
#include "state/bezier_state.h"
#include "state/copy_move_state.h"
#include "state/drag_state.h"
#include "state/create_state.h"
#include "state/export_settings.h"
#include "state/file_state.h"
#include "state/final_render_state.h"
#include "state/point_list.h"
#include "state/render_state.h"
#include "state/session_state.h"
#include "state/startup_state.h"
#include "state/view_state.h"
#include "state/xform_state.h"

namespace vexlor {

// The undo history holds logic of its own; History(app) in undo/ reaches it.
class UndoHistory;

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
    DragState drag;
    RenderPreviewState render;
    FinalRenderState finalRender;
    BezierEditState bezierEdit;
    BezierXformState bezierXform;
    std::shared_ptr<UndoHistory> undoHistory;
};

// ObjectText and TextureText show the current record and its texture entry.
void ShowCurrentObject(App& app);

// Whether the auto-redraw switch is on, read back from its caption.
bool AutoRedrawIsOn(const App& app);

// Appends a record: an object becomes current, a group marker leaves no current object. When the
// list is full the user is told so and nothing changes; returns false then.
bool AppendRecord(App& app, const std::string& text);
// True when there is room for one more record; otherwise tells the user and returns false.
bool CheckRoomForRecord(App& app);

inline constexpr const char* ListFullMessage =
    "The object list is full: a scene holds at most 100 objects. Delete an object first.";
inline constexpr const char* ListFullTitle = "Object List Full";

}  // namespace vexlor
