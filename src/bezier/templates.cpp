/*
 * Generates the control points of six built-in shapes as text and turns a patch file into a scene
 * object. A template command asks for a name, writes the generated text there, then appends a
 * record naming that file and draws it; the read command takes a file picked in the dialog and
 * joins at the append. Both refuse a name with a blank or a double quote before BezierRecord puts
 * it in the record.
 */
#include "bezier/templates.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/number_text.h"
#include "core/pattern_text.h"
#include "core/records.h"
#include "core/text_file.h"
#include "create/primitives.h"
#include "files/geometry_files.h"
#include "files/open_file_dialog.h"
#include "state/app.h"
#include "view/draw_object.h"

namespace vexlor {

namespace {

// The flat sheet's lines keep the uneven spacing they have always had: the blanks after x and
// after y depend on the column.
std::string FlatText() {
    // The outer index picks z and the inner one x, so x runs fastest and y is 0 throughout: the
    // first line is "-1.0   0   -1.0" and the fourth is "1.0 0 -1.0".
    const std::array<const char*, 4> values = {"-1.0", "-0.3", "0.3", "1.0"};
    const std::array<const char*, 4> afterX = {"   ", "   ", "   ", " "};
    const std::array<const char*, 4> afterY = {"   ", "  ", "  ", " "};
    LineWriter out;
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < 4; ++j)
            out.WriteLine(std::string(values[j]) + afterX[j] + "0" + afterY[j] + values[i]);
    return out.Content();
}

struct Column {
    float x, z;
};
using CylinderPatch = std::array<Column, 4>;

// Rows are the heights 0, .5, 1 and 1.5; each column gives x and z.
std::string CylinderText(const std::vector<CylinderPatch>& patches) {
    const std::array<float, 4> heights = {0, 0.5f, 1, 1.5f};
    LineWriter out;
    for (const CylinderPatch& patch : patches)
        for (float y : heights)
            for (const Column& c : patch)
                out.WriteLine(NumberText(c.x) + "   " + NumberText(y) + "   " + NumberText(c.z));
    return out.Content();
}

// A point of the outline that is spun: r is its distance from the Y axis, y its height.
struct ProfilePoint {
    double r, y;
};
using Profile = std::array<ProfilePoint, 4>;
struct RevolvedPatch {
    Profile profile;
    int sense;  // +1 or -1: the direction the rows turn about the Y axis
};

std::string Fixed3(double v) { return PatternText(v, "0.000"); }

// Row i is the profile turned by sense 60 i degrees, so the last row lies at +-180 degrees.
std::string RevolvedText(const std::vector<RevolvedPatch>& patches) {
    LineWriter out;
    for (const RevolvedPatch& patch : patches)
        for (int i = 0; i < 4; ++i) {
            // With r 0.5 and sense 1, row 1 lies at 60 degrees and gives x 0.250 and z 0.433;
            // sense -1 gives z -0.433. Two patches with one profile and opposite senses meet in
            // rows 0 and 3, which closes the full turn.
            const double theta = Rad(patch.sense * 60.0 * i);
            for (const ProfilePoint& p : patch.profile)
                out.WriteLine(Fixed3(p.r * std::cos(theta)) + "  " + Fixed3(p.y) + "  " +
                              Fixed3(p.r * std::sin(theta)));
        }
    return out.Content();
}

// Mirrors the profile in the plane y = 0, working on its own copy so that the caller can still use
// the upper half.
Profile Negated(Profile profile) {
    for (ProfilePoint& p : profile) p.y = -p.y;
    return profile;
}

struct TemplateRow {
    BezierTemplate kind;
    const char* title;
};

void MakeFromTemplate(App& app, BezierTemplate kind, const char* title) {
    // Checked before the prompt, so a full scene neither asks for a name nor leaves behind a file
    // that no object uses.
    if (!CheckRoomForRecord(app)) return;
    const std::string name = app.platform.InputBox(TemplateNamePrompt, title, "");
    if (name.empty()) return;
    // Blanks separate the fields of a record, so "my patch.bez" would be split and its second
    // field would be just "my".
    if (name.find(' ') != std::string::npos) {
        Warn(app.platform, BlankFileNameMessage, title);
        return;
    }
    if (HasDoubleQuote(name)) {
        Warn(app.platform, DoubleQuoteMessage, title);
        return;
    }
    // The file is written before the record is added, so a name that cannot be created leaves
    // no object behind.
    if (const WriteOutcome written = WriteFileAtomically(name, BezierTemplateText(kind));
        !written) {
        Warn(app.platform, WriteFailureText(written) + " No patch was added.", "Open File");
        return;
    }
    const std::string record = BezierRecord(name);
    AppendRecord(app, record);
    DrawObject(app, record);
}

}  // namespace

// The path must stay the second field, right after BEZ: the draw command reads the file name from
// there when it lists unreadable files.
std::string BezierRecord(const std::string& path) {
    return "BEZ " + path + " " + IdentityTransformText;
}

std::string BezierTemplateText(BezierTemplate kind) {
    switch (kind) {
        case BezierTemplate::Flat:
            return FlatText();
        // The first patch goes round the side of negative z from x -1 to x 1 and the second comes
        // back round the other side; each starts on the column where the other ends, so no gap is
        // left.
        case BezierTemplate::Cylinder2:
            return CylinderText(
                {{{{-1, 0}, {-1, -1}, {1, -1}, {1, 0}}}, {{{1, 0}, {1, 1}, {-1, 1}, {-1, 0}}}});
        case BezierTemplate::Cylinder4:
            return CylinderText({{{{-1, 0}, {-1, -0.5f}, {-0.5f, -1}, {0, -1}}},
                                 {{{0, -1}, {0.5f, -1}, {1, -0.5f}, {1, 0}}},
                                 {{{1, 0}, {1, 0.5f}, {0.5f, 1}, {0, 1}}},
                                 {{{0, 1}, {-0.5f, 1}, {-1, 0.5f}, {-1, 0}}}});
        case BezierTemplate::Ellipsoid: {
            // The profile runs from the pole at height 0.5 down to the equator at r 0.5, so each
            // half takes two patches of opposite sense.
            const Profile a = {{{0, 0.5}, {0.28, 0.5}, {0.5, 0.28}, {0.5, 0}}};
            return RevolvedText({{a, 1}, {a, -1}, {Negated(a), 1}, {Negated(a), -1}});
        }
        case BezierTemplate::Cone: {
            const Profile d = {{{0, 1}, {0.2, 0.6}, {0.38, 0.24}, {0.5, 0}}};
            return RevolvedText({{d, 1}, {d, -1}});
        }
        case BezierTemplate::Torus: {
            // Both profiles start at the crest, r 0.5 and y 0.1; b falls outward to r 0.6 and c
            // inward to r 0.4.
            const Profile b = {{{0.5, 0.1}, {0.56, 0.1}, {0.6, 0.06}, {0.6, 0}}};
            const Profile c = {{{0.5, 0.1}, {0.44, 0.1}, {0.4, 0.06}, {0.4, 0}}};
            return RevolvedText({{b, 1}, {b, -1}, {c, 1}, {c, -1}});
        }
    }
    return {};
}

void BezierFlatCMD(App& app) { MakeFromTemplate(app, BezierTemplate::Flat, "Create Bezier Patch"); }
void Bezier2PatchCMD(App& app) {
    MakeFromTemplate(app, BezierTemplate::Cylinder2, "Create Bezier 2-Patch");
}
void Bezier4PatchCMD(App& app) {
    MakeFromTemplate(app, BezierTemplate::Cylinder4, "Create Bezier 4-Patch");
}
void BezierSphereCMD(App& app) {
    MakeFromTemplate(app, BezierTemplate::Ellipsoid, "Create Bezier Patch");
}
void BezierConeCMD(App& app) { MakeFromTemplate(app, BezierTemplate::Cone, "Create Bezier Cone"); }
void BezierTorusCMD(App& app) {
    MakeFromTemplate(app, BezierTemplate::Torus, "Create Bezier Patch");
}

void BezierFileReadCMD(App& app) {
    if (!CheckRoomForRecord(app)) return;
    const std::string remembered = app.files.CurrentFile;
    const std::string path = OpenFileDialog(app, BezierFileReadCaption, BezierFilePattern);
    // An empty path adds nothing but still reaches the restoring lines at the end, as the refused
    // names do; an early return here would skip them.
    if (!path.empty()) {
        if (!FileExists(path)) {
            Warn(app.platform, OpenErrorMessage, "Open File");
        } else if (path.find(' ') != std::string::npos) {
            Warn(app.platform, BlankFileNameMessage, BezierFileReadCaption);
        } else if (HasDoubleQuote(path)) {
            Warn(app.platform, DoubleQuoteMessage, BezierFileReadCaption);
        } else {
            const std::string record = BezierRecord(path);
            AppendRecord(app, record);
            DrawObject(app, record);
        }
    }
    // Only a patch file was wanted: the geometry file name is kept, and the dialog lists the
    // geometry files again next time.
    app.files.CurrentFile = remembered;
    app.files.Dialog.Pattern = "*.cad";
}

}  // namespace vexlor
