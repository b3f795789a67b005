#pragma once
// Choosing the current object: the object scroll bar and the modeless session list.

#include "state/session_state.h"

namespace vexlor {

struct App;

// SessionCMD and SelectCMD.
void ShowSessionList(App& app);
void SessionOKCMD(App& app);
void SessionCancelCMD(App& app);

// The object scroll bar's value changed. A value past the last object means no current object.
void VScroll1Change(App& app, int value);
// The same for the value the scroll bar holds in the window's texts.
void VScroll1(App& app);

}  // namespace vexlor
