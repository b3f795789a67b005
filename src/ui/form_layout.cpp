/*
 * Holds the tool column as data, which Form1 turns into widgets row by row. A row's name does more
 * than label it: it becomes the widget's object name, the command a button runs and the key under
 * which a typed text is stored. Renaming a row therefore breaks those links unless the other side
 * changes too.
 */
#include "ui/form_layout.h"

namespace vexlor::ui {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<ControlPlace>& Form1Layout() {
    using K = ControlKind;
    // WorldFrame must stay ahead of the four rows that name it. Rows without a frame have to fit
    // the column, which runs from 6540 to 9600 and down to 6600: the rightmost ends at 8040 + 1455
    // = 9495, the lowest at 6240 + 330 = 6570.
    static const std::vector<ControlPlace> controls = {
        {"RedrawIconCMD", K::Button, "Redraw", 6720, 480, 855, 255},
        {"ClrScrCMD", K::Button, "Clr Scr", 6720, 105, 855, 255},
        {"IsoIconCMD", K::Button, "Iso View", 6720, 840, 855, 255},
        {"YXIconCMD", K::Button, "YX View", 6720, 1080, 855, 255},
        {"YZIconCMD", K::Button, "YZ View", 6720, 1320, 855, 255},
        {"ZXIcomCMD", K::Button, "ZX View", 6720, 1560, 855, 255},
        {"PointONOFF", K::Button, "", 6720, 1920, 855, 330},
        {"WorldFrame", K::Frame, "World Limits", 7770, 105, 1695, 2010},
        {"XminText", K::ReadOut, "", 105, 315, 1485, 330, "WorldFrame"},
        {"YminText", K::ReadOut, "", 105, 735, 1485, 330, "WorldFrame"},
        {"XmaxText", K::ReadOut, "", 105, 1155, 1485, 330, "WorldFrame"},
        {"YmaxText", K::ReadOut, "", 105, 1575, 1485, 330, "WorldFrame"},
        {"Label2", K::Label, "Pan Step Size", 6600, 2400, 1380, 225},
        {"PanValueText", K::TextBox, "", 6600, 2640, 1485, 330},
        {"LeftIcon", K::PictureButton, "", 8295, 2205, 540, 540},
        {"RightIcon", K::PictureButton, "", 8925, 2205, 540, 540},
        {"DownIcon", K::PictureButton, "", 8295, 2730, 540, 540},
        {"UpIcon", K::PictureButton, "", 8925, 2730, 540, 540},
        {"Label7", K::Label, "Zoom Factor", 6600, 3000, 1215, 255},
        {"ZoomFactor", K::TextBox, "", 6600, 3240, 855, 285},
        {"ZoomInIcon", K::Button, "in", 7560, 3240, 375, 330},
        {"ZoomOutIcon", K::Button, "out", 8040, 3255, 375, 330},
        {"SnapCMD", K::Button, "", 8610, 3255, 855, 330},
        {"AutoRedrawIcon", K::Button, "", 6615, 3675, 1800, 330},
        {"GridCMD", K::Button, "", 8610, 3675, 855, 330},
        {"Label5", K::Label, "Horz", 6825, 4200, 435, 225},
        {"PointWXText", K::ReadOut, "", 7350, 4095, 2115, 330},
        {"Label6", K::Label, "Vert", 6825, 4620, 435, 225},
        {"PointWYText", K::ReadOut, "", 7350, 4515, 2115, 330},
        {"BezierXformCMD", K::Button, "Bezier XFORM", 6570, 4950, 1410, 375},
        {"BezierEditStatus", K::Button, "Bezier Edit OFF", 8040, 4950, 1455, 375},
        {"Label1", K::Label, "Object", 6600, 5400, 750, 225},
        {"ObjectText", K::ReadOut, "", 6600, 5640, 2325, 330},
        {"VScroll1", K::ScrollBar, "", 9000, 5640, 240, 885},
        {"Label4", K::Label, "Texture", 6600, 6000, 960, 225},
        {"TextureText", K::ReadOut, "", 6600, 6240, 2325, 330},
    };
    return controls;
}

}  // namespace vexlor::ui
