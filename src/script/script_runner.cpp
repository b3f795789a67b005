/*
 * Runs a session script in two passes. The first reads each line into a ScriptLine and checks its
 * form; an error there ends the run before the program state is touched. The second carries the
 * lines out in order: some queue answers in the platform, others type into controls, move the
 * pointer, run a command or write the state to the output. Answers must therefore stand before the
 * line that makes the program ask for them. After each line the platform is asked whether
 * something was missing, and the first trouble stops the script.
 */
#include "script/script_runner.h"

#include <ostream>
#include <set>
#include <sstream>
#include <vector>

#include "bezier/bezier_options.h"
#include "commands/command_registry.h"
#include "commands/pointer_dispatch.h"
#include "commands/run_command.h"
#include "core/number_text.h"
#include "script/script_platform.h"
#include "shell/session.h"
#include "state/app.h"
#include "undo/undo_commands.h"
#include "undo/undo_history.h"
#include "view/pointer_input.h"

namespace vexlor {

namespace {

// The main window's text boxes a script may type into; a box with a change command runs it.
const std::set<std::string>& TextBoxes() {
    static const std::set<std::string> boxes = {
        "PanValueText", "ZoomFactor", "XminText",    "YminText",    "XmaxText",
        "YmaxText",     "ObjectText", "TextureText", "PointWXText", "PointWYText",
    };
    return boxes;
}

// Controls of the modeless BezierDialog, which the drawing reads.
const std::set<std::string>& BezierOptions() {
    static const std::set<std::string> options = {"MeshLines", "MeshStatus", "ControlGridStatus"};
    return options;
}

enum class LineKind { Command, Answer, Button, File, Dialog, Set, Press, Drag, Move, Dump };

// A scripted drag goes from the press to the release in this many moves.
constexpr int DragMoves = 8;

// What Parse hands to Run. words serves the lines with separate arguments; rest serves answer,
// button and file, whose text may hold blanks, as in "button Don't Save".
struct ScriptLine {
    int number = 0;
    LineKind kind = LineKind::Command;
    std::vector<std::string> words;
    std::string rest;  // everything after the first word and its blank
};

// Splits at single blanks: two in a row give an empty word between them, so "move 1  2" has four
// words and is refused. A blank at the end gives no extra word.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; std::getline(in, w, ' ');) words.push_back(w);
    return words;
}

// Takes digits with an optional sign in front and a decimal point: -2.5 and .5 pass, while an
// empty text, a lone sign, 1e3 and 5- do not.
bool IsNumber(const std::string& text) {
    if (text.empty()) return false;
    size_t digits = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c)))
            ++digits;
        else if (!(c == '.' || ((c == '-' || c == '+') && i == 0)))
            return false;
    }
    return digits > 0;
}

// Parses one line; an empty error means it is well formed.
std::string Parse(const std::string& text, ScriptLine& line) {
    // Without a blank, find gives npos and substr(0, npos) is the whole line, so a bare "file"
    // reads as file with an empty path.
    const size_t blank = text.find(' ');
    const std::string first = text.substr(0, blank);
    line.rest = blank == std::string::npos ? "" : text.substr(blank + 1);
    line.words = Words(text);
    const size_t n = line.words.size();
    if (first == "answer") {
        line.kind = LineKind::Answer;
        return {};
    }
    if (first == "button") {
        line.kind = LineKind::Button;
        for (MessageResult answer : {MessageResult::Yes, MessageResult::No, MessageResult::Save,
                                     MessageResult::DontSave, MessageResult::Cancel})
            if (line.rest == MessageResultCaption(answer)) return {};
        return "button takes Yes, No, Save, Don't Save or Cancel";
    }
    if (first == "file") {
        line.kind = LineKind::File;
        return {};
    }
    if (first == "dialog") {
        line.kind = LineKind::Dialog;
        if (n < 3) return "dialog takes a dialog name, its settings and a button";
        // Word 0 is "dialog", word 1 the name and the last word the button, so the settings lie
        // strictly between them. With three words there are none and the loop does not run.
        for (size_t i = 2; i + 1 < n; ++i)
            if (line.words[i].find('=') == std::string::npos)
                return "\"" + line.words[i] + "\" is not CONTROL=TEXT";
        return {};
    }
    if (first == "set") {
        line.kind = LineKind::Set;
        if (n != 3) return "set takes a control and a value";
        const std::string& control = line.words[1];
        if (control == "VScroll1" || control == "SessionList")
            return IsNumber(line.words[2]) ? "" : control + " takes a number";
        if (control == "MeshLines") {
            const std::string& v = line.words[2];
            // A decimal point is refused even in 5.0, and a text that is not whole becomes 0,
            // which falls below the range.
            const bool whole = IsNumber(v) && v.find('.') == std::string::npos;
            const double n = whole ? NumberValue(v) : 0;
            return n >= MinMeshLines && n <= MaxMeshLines ? "" : "MeshLines takes 3 to 13";
        }
        if (control == "MeshStatus" || control == "ControlGridStatus")
            return line.words[2] == "0" || line.words[2] == "1" ? "" : control + " takes 0 or 1";
        if (TextBoxes().count(control)) return {};
        return "no control " + control + " to set";
    }
    if (first == "press") {
        line.kind = LineKind::Press;
        // The word count is tested first in the condition below, so the words are indexed only
        // when they exist.
        const bool shift = n == 5 && line.words[4] == "shift";
        if (!(n == 4 || shift) || (line.words[1] != "left" && line.words[1] != "right") ||
            !IsNumber(line.words[2]) || !IsNumber(line.words[3]))
            return "press takes left or right, X, Y and an optional shift";
        return {};
    }
    if (first == "drag") {
        line.kind = LineKind::Drag;
        const bool keys = n == 7 && (line.words[6] == "shift" || line.words[6] == "ctrl");
        // Starts as false for fewer than six words, which keeps the loop from reading past the end
        // of the list.
        bool numbers = n >= 6;
        for (size_t i = 2; numbers && i < 6; ++i) numbers = IsNumber(line.words[i]);
        if (!(n == 6 || keys) || line.words[1] != "left" || !numbers)
            return "drag takes left, X1, Y1, X2, Y2 and an optional shift or ctrl";
        return {};
    }
    if (first == "move") {
        line.kind = LineKind::Move;
        return n == 3 && IsNumber(line.words[1]) && IsNumber(line.words[2]) ? ""
                                                                            : "move takes X and Y";
    }
    if (first == "dump") {
        line.kind = LineKind::Dump;
        return n == 1 ? "" : "dump takes nothing";
    }
    line.kind = LineKind::Command;
    // A command line is one word, and its name is looked up already here, so a misspelt command
    // near the end of a script is reported before the first line runs.
    if (n != 1) return "unknown line \"" + text + "\"";
    return FindCommand(first) ? "" : "no command named " + first;
}

float Number(const std::string& text) { return static_cast<float>(NumberValue(text)); }

// Runs one line; an empty result means it went through.
std::string Run(const ScriptLine& line, App& app, ScriptPlatform& platform, std::ostream& out) {
    switch (line.kind) {
        case LineKind::Answer:
            platform.QueueAnswer(line.rest, line.number);
            break;
        case LineKind::Button:
            platform.QueueButton(line.rest, line.number);
            break;
        case LineKind::File:
            platform.QueueFile(line.rest, line.number);
            break;
        case LineKind::Dialog: {
            QueuedDialog dialog{line.words[1], {}, line.words.back(), line.number};
            for (size_t i = 2; i + 1 < line.words.size(); ++i) {
                const std::string& setting = line.words[i];
                // The first = divides name from text, so A=x=y sets A to x=y, and A= sets it to an
                // empty text.
                const size_t eq = setting.find('=');
                dialog.controls.emplace_back(setting.substr(0, eq), setting.substr(eq + 1));
            }
            platform.QueueDialog(std::move(dialog));
            break;
        }
        case LineKind::Set: {
            const std::string& control = line.words[1];
            const std::string& value = line.words[2];
            if (control == "VScroll1") {
                // The value is stored first because the handler is given only app and has to find
                // it there.
                app.form.VScroll1 = RoundToInt16(NumberValue(value));
                VScroll1(app);
            } else if (control == "SessionList") {
                // Parse cannot test this, since whether the dialog is visible depends on the lines
                // run before.
                if (!platform.DialogVisible(SessionDialogName))
                    return "the session list is not open";
                app.session.Selected = RoundToInt16(NumberValue(value));
            } else if (BezierOptions().count(control) &&
                       !platform.DialogVisible(BezierDialogName)) {
                return "the Bezier options are not open";
            } else if (control == "MeshLines") {
                app.view.Bezier.MeshLines = RoundToInt16(NumberValue(value));
                MeshLinesChange(app);
            } else if (control == "MeshStatus") {
                app.view.Bezier.MeshStatus = value == "1";
            } else if (control == "ControlGridStatus") {
                app.view.Bezier.ControlGridStatus = value == "1";
            } else {
                app.form[control] = value;
                RunNamedCommand(app, control);
            }
            break;
        }
        case LineKind::Press: {
            const PointerButton button =
                line.words[1] == "left" ? PointerButton::Left : PointerButton::Right;
            // Parse allows a fifth word only when it is shift, so the count alone tells whether
            // the key is held.
            PressPicture1(app, button, line.words.size() == 5, Number(line.words[2]),
                          Number(line.words[3]));
            break;
        }
        case LineKind::Drag: {
            const float x1 = Number(line.words[2]), y1 = Number(line.words[3]);
            const float x2 = Number(line.words[4]), y2 = Number(line.words[5]);
            const PointerKeys keys = line.words.size() < 7      ? PointerKeys::None
                                     : line.words[6] == "shift" ? PointerKeys::Shift
                                                                : PointerKeys::Ctrl;
            PressPicture1(app, PointerButton::Left, keys, x1, y1);
            // Starts at 1, since the press already stands at the start. A drag from 0 to 80 moves
            // to 10, 20 and so on up to 80, so the last move reaches the end point before the
            // release there.
            for (int i = 1; i <= DragMoves; ++i) {
                const float t = static_cast<float>(i) / DragMoves;
                const float x = x1 + (x2 - x1) * t, y = y1 + (y2 - y1) * t;
                // As in the window: a move that drags nothing shows the pointer's position.
                DragPicture1(app, x, y);
                if (!PointerDragIsUnderWay(app)) ShowPointerPosition(app, x, y);
            }
            ReleasePicture1(app, x2, y2);
            break;
        }
        case LineKind::Move:
            ShowPointerPosition(app, Number(line.words[1]), Number(line.words[2]));
            break;
        case LineKind::Dump:
            out << DumpState(app);
            break;
        case LineKind::Command:
            RunNamedCommand(app, line.words[0]);
            break;
    }
    // A dialog error goes first: a dialog whose settings were bad can also leave a miss because it
    // stayed open, and that text would hide the cause.
    if (!platform.DialogError().empty()) return platform.DialogError();
    return platform.Missing();
}

}  // namespace

// Gives 2 for a script that is not well formed, 1 for one that failed while running or left
// answers unused, and the default result otherwise.
ScriptResult RunScript(const std::string& script, App& app, ScriptPlatform& platform,
                       std::ostream& out) {
    std::vector<ScriptLine> lines;
    std::istringstream in(script);
    int number = 0;
    for (std::string text; std::getline(in, text);) {
        ++number;
        // Line endings of CR LF leave a CR after getline; kept, it would become part of the last
        // word or answer.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        // Skipped lines are counted all the same, so the numbers match the script's own lines.
        if (text.empty() || text[0] == '#') continue;
        ScriptLine line;
        line.number = number;
        if (std::string error = Parse(text, line); !error.empty())
            return {2, "line " + std::to_string(number) + ": " + error};
        lines.push_back(std::move(line));
    }
    platform.Attach(app);
    for (const ScriptLine& line : lines) {
        if (std::string error = Run(line, app, platform, out); !error.empty())
            return {1, error.rfind("line ", 0) == 0
                           ? error
                           : "line " + std::to_string(line.number) + ": " + error};
        // The lines after a quit are not run, but answers queued before it are still checked
        // below.
        if (platform.QuitRequested()) break;
    }
    const auto left = platform.LeftOver();
    if (!left.empty()) return {1, "not used: " + left.front()};
    return {};
}

std::string DumpState(const App& app) {
    std::ostringstream out;
    const ObjectList& list = app.objects;
    out << "ObjectCount " << list.ObjectCount << "\n";
    out << "CurrentObject " << list.CurrentObject << "\n";
    out << "GroupDepth " << app.create.GroupDepth << "\n";
    // Records and texture entries count from 1 up to and including ObjectCount, the points below
    // from 0 up to PointCount - 1.
    for (int i = 1; i <= list.ObjectCount; ++i) out << "R " << i << " " << list.Record(i) << "\n";
    for (int i = 1; i <= list.ObjectCount; ++i)
        out << "T " << i << " " << list.TextureEntry(i) << "\n";
    out << "PointCount " << app.points.PointCount << "\n";
    for (int i = 0; i < app.points.PointCount; ++i) {
        const Vec3& p = app.points.Points[static_cast<size_t>(i)];
        out << "P " << i << " " << NumberText(p.x) << " " << NumberText(p.y) << " "
            << NumberText(p.z) << "\n";
    }
    const ViewState& v = app.view;
    out << "Window " << NumberText(v.WXmin) << " " << NumberText(v.WYmin) << " "
        << NumberText(v.WXmax) << " " << NumberText(v.WYmax) << "\n";
    out << "View " << NumberText(v.ViewA) << " " << NumberText(v.ViewB) << " "
        << NumberText(v.ViewC) << "\n";
    out << "Caption " << app.form.Caption << "\n";
    for (const char* control :
         {"AutoRedrawIcon", "GridCMD", "SnapCMD", "PointONOFF", "BezierEditStatus", "ObjectText",
          "TextureText", "PointWXText", "PointWYText", "XminText", "YminText", "XmaxText",
          "YmaxText", "PanValueText", "ZoomFactor"})
        out << "Control " << control << " " << app.form.Get(control) << "\n";
    out << "Control VScroll1 " << app.form.VScroll1 << "\n";
    out << "BezSelectionCount " << app.bezierEdit.BezSelectionCount() << "\n";
    // An empty selection writes no BezSelection line at all, so readers of the dump must not
    // expect one.
    if (!app.bezierEdit.BezSelection.empty()) {
        out << "BezSelection";
        for (int i : app.bezierEdit.BezSelection) out << " " << i;
        out << "\n";
    }
    out << "UndoDepth " << History(app).UndoDepth() << "\n";
    out << "RedoDepth " << History(app).RedoDepth() << "\n";
    out << "Modified " << (SceneModified(app) ? 1 : 0) << "\n";
    return out.str();
}

}  // namespace vexlor
