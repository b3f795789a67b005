// A double quote cannot be stored: the geometry and texture files quote every record and entry
// and have no escape for it. So it is refused wherever text enters a record or an entry.

#include <gtest/gtest.h>

#include "bezier/templates.h"
#include "core/records.h"
#include "create/primitives.h"
#include "curves/path_commands.h"
#include "export/catalog_dialogs.h"
#include "files/geometry_files.h"
#include "files/open_file_dialog.h"
#include "state/app.h"
#include "support/test_app.h"
#include "xform/xform_dialog.h"

namespace vexlor {
namespace {

using testing::TestApp;

const std::string Sphere = "SPH 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1";

TEST(DoubleQuote, WouldBeLostOnSaveAndOpen) {
    // Why it is refused: an entry and a record that held one do not come back.
    testing::TempDir dir;
    ObjectList objects;
    objects.ObjectCount = 1;
    objects.Records[1] = "SPH 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 \"2";
    objects.TextureEntries[1] = "Wood\"dark,grain";
    testing::WriteFile(dir.Path("s.cad"), GeometryFileText(objects));
    testing::WriteFile(dir.Path("s.tex"), TextureFileText(objects));
    auto set = ReadGeometrySet(dir.Path("s.cad"), ViewState{});
    ASSERT_TRUE(set);
    EXPECT_EQ(set->objects.TextureEntry(1), "Wood");
    EXPECT_EQ(set->objects.Record(1), "SPH 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 ");
}

class DoubleQuoteRefused : public ::testing::Test {
  protected:
    DoubleQuoteRefused() {
        AppendRecord(t.app, Sphere);
        t.app.objects.TextureEntries[1] = "Jade";
    }
    // The dialog stays open after the refusal; the corrected text is then taken.
    void Choose(const char* dialog, std::string& text, void (*ok)(App&), const std::string& refused,
                const std::string& accepted) {
        t.platform.OnDialog(dialog, [this, &text, dialog, ok, refused, accepted] {
            text = refused;
            ok(t.app);
            EXPECT_TRUE(t.platform.visibleDialogs.count(dialog)) << dialog;
            EXPECT_EQ(t.app.objects.TextureEntry(1), "Jade");
            text = accepted;
            ok(t.app);
        });
    }
    TestApp t;
};

TEST_F(DoubleQuoteRefused, InTheTextureAndColourBoxes) {
    const struct {
        const char* dialog;
        const char* title;
        void (*open)(App&);
        void (*ok)(App&);
        CatalogDialogState ExportSettings::*state;
    } cases[] = {
        {TextureDialogName, "Textures", TextureCMD, TextureOKCMD, &ExportSettings::TextureDialog},
        {ColorDialogName, "Colors", ColorsCMD, ColorOK, &ExportSettings::ColorDialog},
    };
    for (const auto& c : cases) {
        t.app.objects.TextureEntries[1] = "Jade";
        t.platform.messages.clear();
        Choose(c.dialog, (t.app.exports.*c.state).Text, c.ok, "Wood\"dark,grain", "Wood_dark");
        c.open(t.app);
        ASSERT_EQ(t.platform.messages.size(), 1u) << c.dialog;
        EXPECT_EQ(t.platform.messages[0].text, "A name must not contain a double quote");
        EXPECT_EQ(t.platform.messages[0].title, c.title);
        EXPECT_EQ(t.platform.messages[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(t.app.objects.TextureEntry(1), "Wood_dark");
    }
}

TEST_F(DoubleQuoteRefused, InTheTransformBoxes) {
    t.platform.OnDialog(XformDialogName, [&] {
        t.app.xform.Boxes[8] = "\"2";
        XformOKCMD(t.app);
        EXPECT_TRUE(t.platform.visibleDialogs.count(XformDialogName));
        EXPECT_EQ(t.app.objects.Record(1), Sphere);
        t.app.xform.Boxes[8] = "2";
        XformOKCMD(t.app);
    });
    XformCMD(t.app);
    EXPECT_EQ(t.platform.MessageTexts(),
              std::vector<std::string>{"A transform value must not contain a double quote"});
    EXPECT_EQ(t.app.objects.Record(1), "SPH 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 2");
}

TEST_F(DoubleQuoteRefused, InTheFileNamesThatRecordsHold) {
    // The name a record keeps in its second field, chosen in the file dialog or typed.
    testing::TempDir dir;
    const std::string quoted = "say\"cheese\".bez";
    testing::WriteFile(dir.Path(quoted), "");
    const struct {
        void (*command)(App&);
        bool typed;  // typed at a prompt rather than chosen in the file dialog
        const char* title;
    } cases[] = {
        {HeightFieldCMD, false, "HeightField"},
        {BezierFileReadCMD, false, BezierFileReadCaption},
        {LoadPathCMD, false, "Load"},
        {BezierFlatCMD, true, "Create Bezier Patch"},
    };
    for (const auto& c : cases) {
        TestApp fresh;
        if (c.typed) {
            fresh.platform.AnswerPrompt(dir.Path(quoted));
        } else {
            fresh.ChooseFile(dir.Path(quoted));
        }
        c.command(fresh.app);
        ASSERT_EQ(fresh.platform.messages.size(), 1u) << c.title;
        EXPECT_EQ(fresh.platform.messages[0].text, "A name must not contain a double quote");
        EXPECT_EQ(fresh.platform.messages[0].title, c.title);
        EXPECT_EQ(fresh.app.objects.ObjectCount, 0) << c.title;
    }
    EXPECT_EQ(testing::ReadFile(dir.Path(quoted)), "") << "the template was written";
}

}  // namespace
}  // namespace vexlor
