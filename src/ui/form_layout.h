#pragma once
// The tool column of Form1: every control with its kind, design caption and place in twips.

#include <vector>

namespace vexlor::ui {

enum class ControlKind { Button, PictureButton, TextBox, Label, Frame, ScrollBar };

struct ControlPlace {
    const char* name;
    ControlKind kind;
    const char* caption;  // design caption; "" where start-up sets it
    int left, top, width, height;
    const char* frame = "";  // the frame it sits in, positioned inside it
};

const std::vector<ControlPlace>& Form1Layout();

// Where the tool column begins, in twips; the column moves with Picture1's right edge.
constexpr int ToolColumnLeft = 6540;
// Picture1's design side, in twips.
constexpr int PictureSide = 6600;

}  // namespace vexlor::ui
