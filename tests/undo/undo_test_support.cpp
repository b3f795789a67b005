/*
 * Builds a small scene on disk, opens it by script and turns the session into text, so that a test
 * can take State before an edit, run the edit and its undo through Run, and compare the two
 * strings. The constructor relies on the members being ready, above all the working directory,
 * because its script names base.cad without a path. Visible makes the line ends in the file
 * listing readable.
 */
#include "undo/undo_test_support.h"

#include <gtest/gtest.h>

#include "core/number_text.h"
#include "shell/startup.h"

namespace vexlor::testing {

UndoSession::UndoSession() {
    // Five records and five texture lines run in step: Jade pairs with the sphere, Red with the
    // box, and the markers and the path have empty entries.
    WriteFile(Path("base.cad"),
              "\"SPH 1 0.0 0.0 0.0 0 0 0 1 1 1\"\r\n\"UNION\"\r\n"
              "\"BOX 0.0 0.0 0.0 .5 .5 0 1 1 1\"\r\n\"ENDF\"\r\n"
              "\"PTH pts.dat 0.0 0.0 0.0 0 0 0 1 1 1\"\r\n");
    WriteFile(Path("base.tex"), "\"Jade\"\r\n\"\"\r\n\"Red\"\r\n\"\"\r\n\"\"\r\n");
    WriteFile(Path("base.wrl"), "-2            -2 \r\n 2             2 \r\n");
    WriteFile(Path("pts.dat"), " 0 0 0\r\n 1 0 0\r\n 1 1 0\r\n");
    // Differs from the base set in records, texture and numbers, so anything left over from one
    // set after opening the other shows in State.
    WriteFile(Path("other.cad"),
              "\"CYL 1 2 0.0 0.0 0.0 0 0 0 1 1 1\"\r\n\"LTS 0.0 0.0 0.0 1 2 3 .25 .25 .25\"\r\n");
    WriteFile(Path("other.tex"), "\"Blue\"\r\n\"\"\r\n");
    WriteFile(Path("other.wrl"), "-5            -5 \r\n 5             5 \r\n");
    WriteFile(Path("terrain.tga"), "not an image");
    WriteFile(Path("square.dat"), "-1 -1 0\r\n 1 -1 0\r\n 1 1 0\r\n-1 1 0\r\n");
    WriteFile(Path("tri.dat"), "-.5 -.5 0\r\n .5 -.5 0\r\n 0 .5 0\r\n");
    WriteFile(Path("colors.pv"), "Red\r\nBlue\r\n");
    WriteFile(Path("textures.pv"), "Jade\r\nGold\r\n");
    platform.Attach(app);
    NewScene(app);
    Run("file base.cad\nOpenCMD\nYXCMD\nset VScroll1 1\n");
}

void UndoSession::Run(const std::string& script) {
    const ScriptResult r = RunScript(script, app, platform, log);
    // A non-fatal check: a failed script is reported with its text, and the test carries on with
    // the state reached so far.
    EXPECT_EQ(r.status, 0) << r.error << "\n" << script;
}

namespace {
std::string Visible(const std::string& bytes) {
    std::string out;
    for (char c : bytes)
        out += c == '\r' ? std::string("\\r") : c == '\n' ? "\\n" : std::string(1, c);
    return out;
}
}  // namespace

std::string UndoSession::State() const {
    std::ostringstream out;
    const ObjectList& list = app.objects;
    out << "ObjectCount " << list.ObjectCount << "\nCurrentObject " << list.CurrentObject << "\n";
    // Goes to MaxObjects and not to ObjectCount, so that a record or texture left behind past the
    // end of the list also shows up as a difference.
    for (int i = 1; i <= MaxObjects; ++i)
        if (!list.Record(i).empty() || !list.TextureEntry(i).empty())
            out << "R " << i << " " << list.Record(i) << " | " << list.TextureEntry(i) << "\n";
    out << "GroupDepth " << app.create.GroupDepth << "\n";
    const ViewState& v = app.view;
    out << "Window " << NumberText(v.WXmin) << " " << NumberText(v.WYmin) << " "
        << NumberText(v.WXmax) << " " << NumberText(v.WYmax) << "\n";
    out << "Limits " << app.form.Get("XminText") << " " << app.form.Get("YmaxText") << "\n";
    out << "View " << NumberText(v.ViewA) << " " << NumberText(v.ViewB) << " "
        << NumberText(v.ViewC) << " grid " << v.GridDivisions << " "
        << NumberText(v.CurrentGrid.UStep) << " " << v.CurrentGrid.Plane << "\n";
    for (int i = 0; i < app.points.PointCount; ++i) {
        const Vec3& p = app.points.Points[static_cast<size_t>(i)];
        out << "P " << NumberText(p.x) << " " << NumberText(p.y) << " " << NumberText(p.z) << "\n";
    }
    out << "CurrentFile " << app.files.CurrentFile << "\nCaption " << app.form.Caption << "\n";
    // The directory is listed in no fixed order; the map sorts by name so that equal directories
    // give equal text.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Dir()))
        files[entry.path().filename().string()] = ReadFile(entry.path().string());
    for (const auto& [name, bytes] : files) out << "F " << name << " " << Visible(bytes) << "\n";
    return out.str();
}

::testing::AssertionResult UndoSession::ReadOutsShowTheCurrentObject() const {
    const int current = app.objects.CurrentObject;
    if (app.form.Get("ObjectText") == app.objects.Record(current) &&
        app.form.Get("TextureText") == app.objects.TextureEntry(current))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "object " << current << " is \"" << app.objects.Record(current)
           << "\" but ObjectText shows \"" << app.form.Get("ObjectText") << "\"";
}

}  // namespace vexlor::testing
