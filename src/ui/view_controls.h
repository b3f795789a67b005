#pragma once
// The view controls of Form1's tool column: view buttons, world limits, pan, zoom and the grid,
// snap and auto-redraw switches.

class QWidget;

namespace vexlor::ui {

class Form1;

// Creates the controls on the window's client area at their design positions; each runs the
// command of its name through the form.
void BuildViewControls(QWidget* client, Form1& form);

}  // namespace vexlor::ui
