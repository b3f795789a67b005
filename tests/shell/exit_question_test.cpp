// Exit with unsaved changes asks whether to save them; without, it asks "Exit program now?".

#include <gtest/gtest.h>

#include <filesystem>

#include "commands/run_command.h"
#include "files/geometry_files.h"
#include "shell/list_commands.h"
#include "shell/startup.h"
#include "support/test_app.h"
#include "undo/undo_history.h"
#include "undo/undo_recorder.h"

namespace vexlor {
namespace {

using testing::TestApp;

const std::string Sphere = "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1";

// A scene with one sphere made by a command, so it is an unsaved change.
void AddSphereAsACommand(TestApp& t) {
    // RecordCommand wraps the append so that the undo history sees a change. A bare AppendRecord
    // puts the same record in the list but leaves the history unmodified, which the first test
    // relies on.
    RecordCommand(t.app, "SphereCMD", [&] { AppendRecord(t.app, Sphere); });
    // A fatal assertion returns from this helper, not from the calling test, and needs the helper
    // to return void.
    ASSERT_TRUE(History(t.app).Modified());
}

TEST(ExitQuestion, WithoutChangesOnlyTheExitQuestion) {
    TestApp t;
    // Appended without RecordCommand, so the scene holds an object and yet counts as unchanged. An
    // empty scene would not show that difference.
    AppendRecord(t.app, Sphere);
    // Answers are queued before the command runs, because ExitCMD takes them while it is asking.
    t.platform.AnswerQuestion(false);
    ExitCMD(t.app);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, "Exit program now?");
    EXPECT_EQ(t.platform.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_FALSE(t.platform.quit);
}

TEST(ExitQuestion, EachAnswerDoesWhatItSays) {
    const struct Case {
        const char* name;
        bool named;  // the scene has a geometry file already
        MessageResult answer;
        // Three states: nullptr expects no prompt, "" cancels it, and any other text becomes a
        // path in the temporary folder.
        const char* saveAsAnswer;  // the Save As prompt's answer; nullptr when it is not asked
        bool quits;
        bool written;
    } cases[] = {
        {"save a named scene", true, MessageResult::Save, nullptr, true, true},
        {"do not save", true, MessageResult::DontSave, nullptr, true, false},
        {"cancel", true, MessageResult::Cancel, nullptr, false, false},
        {"save an unnamed scene", false, MessageResult::Save, "scene", true, true},
        {"cancel the name of an unnamed scene", false, MessageResult::Save, "", false, false},
        {"do not save an unnamed scene", false, MessageResult::DontSave, nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        TestApp t;
        // Also the expected result for the unnamed scene: the prompt is answered with "scene", and
        // the file must then exist as scene.cad, so saving has to add the extension.
        const std::string f = dir.Path("scene.cad");
        if (c.named) {
            t.app.files.CurrentFile = f;
            t.app.form.Caption = f;
        }
        AddSphereAsACommand(t);
        t.platform.AnswerSaveQuestion(c.answer);
        // The inner test looks at the first character. An empty answer is passed on as "", since
        // joining it to the folder would give a non-empty path and no longer mean cancel.
        if (c.saveAsAnswer)
            t.platform.AnswerPrompt(*c.saveAsAnswer ? dir.Path(c.saveAsAnswer) : "");
        ExitCMD(t.app);
        ASSERT_FALSE(t.platform.messages.empty());
        const testing::ShownMessage& asked = t.platform.messages[0];
        EXPECT_EQ(asked.text, c.named ? "Save the changes to " + f + " before exiting?"
                                      : "Save the changes to the new scene before exiting?");
        EXPECT_EQ(asked.title, "EXIT");
        EXPECT_EQ(asked.buttons, MessageButtons::SaveDontSaveCancel);
        if (c.saveAsAnswer) {
            ASSERT_EQ(t.platform.shownPrompts.size(), 1u);
            EXPECT_EQ(t.platform.shownPrompts[0].title, "Save As...");
        }
        EXPECT_EQ(t.platform.quit, c.quits);
        EXPECT_EQ(std::filesystem::exists(f), c.written);
        if (c.written) {
            // One record gives one quoted line ending in CR LF in the geometry file. The texture
            // file has a matching line, empty here because the sphere was given no texture.
            EXPECT_EQ(testing::ReadFile(f), "\"" + Sphere + "\"\r\n");
            EXPECT_EQ(testing::ReadFile(dir.Path("scene.tex")), "\"\"\r\n");
            EXPECT_TRUE(std::filesystem::exists(dir.Path("scene.wrl")));
            EXPECT_FALSE(History(t.app).Modified());
        }
        // The scene stays whatever the answer.
        EXPECT_EQ(t.app.objects.ObjectCount, 1);
        // A leftover answer means that a question the case counts on was not asked, such as the
        // Save As prompt.
        t.platform.ExpectAllAnswersUsed();
    }
}

TEST(ExitQuestion, AFailedSaveKeepsTheProgramRunning) {
    testing::TempDir dir;
    TestApp t;
    // The scene has a name, so no Save As prompt comes up, but its folder does not exist and the
    // write must fail.
    t.app.files.CurrentFile = dir.Path("no-such-folder/scene.cad");
    AddSphereAsACommand(t);
    t.platform.AnswerSaveQuestion(MessageResult::Save);
    ExitCMD(t.app);
    // Message 0 is the save question and message 1 the error. The history must stay modified
    // afterwards, so that another exit asks again.
    ASSERT_EQ(t.platform.messages.size(), 2u);
    EXPECT_EQ(t.platform.messages[1].title, "Save File Error");
    EXPECT_FALSE(t.platform.quit);
    EXPECT_TRUE(History(t.app).Modified());
}

TEST(ReplacedChanges, NewAndOpenSayThatUndoBringsTheSceneBack) {
    testing::TempDir dir;
    const std::string f = dir.Path("other.cad");
    testing::WriteFile(f, "\"BOX 0.0 0.0 0.0 2 0 0 1 1 1\"\r\n");
    testing::WriteFile(dir.Path("other.tex"), "\"\"\r\n");
    for (const char* command : {"NewCMD", "OpenCMD"}) {
        SCOPED_TRACE(command);
        TestApp t;
        // Nothing unsaved: no note.
        if (std::string(command) == "OpenCMD") t.ChooseFile(f);
        RunNamedCommand(t.app, command);
        EXPECT_EQ(t.app.form.StatusNote, "");
        // The first run of the command left an unmodified scene. This change gives the second run
        // something to replace, and so a note to show.
        AddSphereAsACommand(t);
        // A file choice serves one run of OpenCMD, so it is made again for the second.
        if (std::string(command) == "OpenCMD") t.ChooseFile(f);
        RunNamedCommand(t.app, command);
        EXPECT_EQ(t.app.form.StatusNote,
                  "The unsaved changes were replaced: Undo (Ctrl+Z) brings the previous scene "
                  "back.");
        // The next command clears it.
        RunNamedCommand(t.app, "DelPointsCMD");
        EXPECT_EQ(t.app.form.StatusNote, "");
        t.platform.ExpectAllAnswersUsed();
    }
}

}  // namespace
}  // namespace vexlor
