#pragma once
// Choosing the current object: the object scroll bar and the modeless session list.

#include <array>
#include <string>

#include "core/object_list.h"

namespace vexlor {

struct App;

inline constexpr const char* SessionDialogName = "SessionDialog";

struct SessionState {
    // A snapshot of the records taken when the list was opened; always MaxObjects lines.
    std::array<std::string, MaxObjects> Lines;
    // The selected line, 1-based; 0 when none is selected.
    int Selected = 0;
};

// SessionCMD and SelectCMD.
void ShowSessionList(App& app);
void SessionOKCMD(App& app);
void SessionCancelCMD(App& app);

// The object scroll bar's value changed. A value past the last object means no current object.
void VScroll1Change(App& app, int value);
// The same for the value the scroll bar holds in the window's texts.
void VScroll1(App& app);

// Whether the auto-redraw switch is on, read back from its caption.
bool AutoRedrawIsOn(const App& app);

}  // namespace vexlor
