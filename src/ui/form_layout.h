#pragma once
// The tool column of Form1: every control with its kind, design caption and place in twips.

#include <string>
#include <vector>

namespace vexlor::ui {

// A read-out is a text box the program fills: it can be selected and copied, not typed into.
enum class ControlKind { Button, PictureButton, TextBox, ReadOut, Label, Frame, ScrollBar };

struct ControlPlace {
    const char* name;
    ControlKind kind;
    const char* caption;  // design caption; "" where start-up sets it
    int left, top, width, height;
    const char* frame = "";  // the frame it sits in, positioned inside it
};

const std::vector<ControlPlace>& Form1Layout();

// What a tool-column control does, for its tooltip; empty for a name it does not know.
const char* ToolTip(const std::string& name);

// Where the tool column begins, in twips; the column moves with Picture1's right edge.
constexpr int ToolColumnLeft = 6540;
// Picture1's design side, in twips.
constexpr int PictureSide = 6600;

}  // namespace vexlor::ui
