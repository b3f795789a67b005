// The tooltips of the tool column: what each control does, in a few words.

#include <map>

#include "ui/form_layout.h"

namespace vexlor::ui {

// Finds a control's help text by its name in a fixed table. The keys have to equal the object
// names given to the controls, letter for letter, including odd ones such as ZXIcomCMD; a renamed
// control silently loses its tip. A caption and the box it describes have separate entries with
// the same text, as Label2 and PanValueText do, so a change to one belongs in the other too. An
// unknown name gives an empty string, never null.
const char* ToolTip(const std::string& name) {
    // Built on the first call and kept for the rest of the run. The values are string literals, so
    // a returned pointer stays valid and must not be freed. If a key were listed twice, the map
    // would keep one entry and ignore the other.
    static const std::map<std::string, const char*> tips = {
        {"RedrawIconCMD", "Clear the drawing and draw the whole scene again"},
        {"ClrScrCMD", "Clear the drawing; the scene stays (Redraw shows it again)"},
        {"IsoIconCMD", "Isometric view"},
        {"YXIconCMD", "YX view: x across, y up, looking along z"},
        {"YZIconCMD", "YZ view: z across, y up, looking along x"},
        {"ZXIcomCMD", "ZX view: x across, z up, looking along y"},
        {"PointONOFF", "Switch point creation: with PointOn the left button places points"},
        {"WorldFrame", "The world window: the part of the view plane the drawing shows"},
        {"XminText", "Left edge of the world window"},
        {"YminText", "Bottom edge of the world window"},
        {"XmaxText", "Right edge of the world window"},
        {"YmaxText", "Top edge of the world window"},
        {"Label2", "How far one arrow button moves the window, in world units"},
        {"PanValueText", "How far one arrow button moves the window, in world units"},
        {"LeftIcon", "Pan left by the pan step"},
        {"RightIcon", "Pan right by the pan step"},
        {"DownIcon", "Pan down by the pan step"},
        {"UpIcon", "Pan up by the pan step"},
        {"Label7", "Zoom in divides the window by this factor, zoom out multiplies it"},
        {"ZoomFactor",
         "Zoom in divides the window by this factor, zoom out multiplies it (above 0; the "
         "wheel zooms about the pointer by it)"},
        {"ZoomInIcon", "Zoom in by the zoom factor"},
        {"ZoomOutIcon", "Zoom out by the zoom factor"},
        {"SnapCMD", "Switch snapping of pointer positions to the grid"},
        {"AutoRedrawIcon", "Switch the persistent picture that repaints itself"},
        {"GridCMD", "Show or hide the grid"},
        {"Label5", "Pointer position across the view plane"},
        {"PointWXText", "Pointer position across the view plane"},
        {"Label6", "Pointer position up the view plane"},
        {"PointWYText", "Pointer position up the view plane"},
        {"BezierXformCMD", "Transform the selected Bezier control points"},
        {"BezierEditStatus", "Switch Bezier control-point editing"},
        {"Label1", "The current object's record"},
        {"ObjectText", "The current object's record"},
        {"VScroll1", "Choose the current object by its number"},
        {"Label4", "The current object's texture or colour"},
        {"TextureText", "The current object's texture or colour"},
    };
    // The lookup is exact and case-sensitive: "UpIcon" gives "Pan up by the pan step", while
    // "upicon" gives "".
    auto it = tips.find(name);
    return it == tips.end() ? "" : it->second;
}

}  // namespace vexlor::ui
