// The swatches of the Texture and Colors dialogs with the real POV-Ray: rendered once into the
// cache folder, taken from it on the next run, rendered again when the catalogue changes, and
// shown beside the names in the dialog.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

#include "export/catalog_dialogs.h"
#include "export/swatches.h"
#include "support/have_povray.h"
#include "support/test_app.h"
#include "support/working_directory.h"
#include "ui/form1.h"
#include "ui/swatch_maker.h"

namespace vexlor::ui {
namespace {

using testing::HavePovRay;

using testing::WriteFile;

// With the error code, a folder that does not exist yet counts as 0 files instead of throwing.
size_t CachedFiles(const std::string& dir) {
    std::error_code ec;
    size_t n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        n += entry.is_regular_file();
    return n;
}

// The middle of the sphere leans to the colour's own channel; the floor below it is grey.
std::string Looks(const QIcon& icon, char colour) {
    // The result is empty when the picture is right and otherwise names the first thing wrong, so
    // a comparison with "" prints the reason. A null icon gives a picture of size 0 x 0 and fails
    // the size check.
    const QImage picture =
        icon.pixmap(SwatchSide, SwatchSide).toImage().convertToFormat(QImage::Format_RGB32);
    if (picture.size() != QSize(SwatchSide, SwatchSide)) return "the picture is not 48 x 48";
    // With a side of 48 this is pixel (24, 20), a little above the centre. Its own channel must
    // lead by at least 80: red 200 passes with blue 120 and fails with blue 121.
    const QRgb middle = picture.pixel(SwatchSide / 2, SwatchSide / 2 - 4);
    const int own = colour == 'R' ? qRed(middle) : qBlue(middle);
    const int other = colour == 'R' ? qBlue(middle) : qRed(middle);
    if (own < other + 80) return "the sphere is not that colour";
    // The floor is read near the lower left corner, at (2, 46). Grey means three equal channels,
    // and a value above 250 is turned down so that a plain white picture does not pass for a
    // floor.
    const QRgb floor = picture.pixel(2, SwatchSide - 2);
    if (qRed(floor) != qGreen(floor) || qGreen(floor) != qBlue(floor) || qRed(floor) > 250)
        return "the floor is not grey";
    return "";
}

// The fixture gives each test an empty cache folder of its own and turns on swatch rendering,
// which main turns off for the rest of the run.
class Swatches : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HavePovRay()) GTEST_SKIP() << "povray is not installed";
        // The old value is copied into a string, because the pointer from getenv may not survive
        // the setenv below.
        const char* previous = std::getenv("XDG_CACHE_HOME");
        previousCache = previous ? previous : "";
        setenv("XDG_CACHE_HOME", dir.Path("cache").c_str(), 1);
        SwatchMaker::SetRendering(true);
    }
    void TearDown() override {
        SwatchMaker::SetRendering(false);
        setenv("XDG_CACHE_HOME", previousCache.c_str(), 1);
    }

    testing::TempDir dir;
    std::string previousCache;
};

// Three makers play three runs of the program over one cache folder: the first fills it, the
// second only reads it, and the third meets a changed catalogue.
TEST_F(Swatches, ASecondRunRendersNothingAndAChangedCatalogueRendersAgain) {
    const std::string catalogue = dir.Path("colors.pv");
    WriteFile(catalogue, "Red\r\nBlue\r\n");
    const std::string cache = SwatchCacheDir();
    EXPECT_EQ(cache, dir.Path("cache") + "/vexlor/swatches");
    std::map<std::string, QIcon> ready;
    // This must be called before Request: swatches found in the cache are announced while Request
    // is still running, and a later connection would miss them.
    auto collect = [&](SwatchMaker& maker) {
        QObject::connect(&maker, &SwatchMaker::Ready, [&](const QString& name, const QIcon& icon) {
            ready[name.toStdString()] = icon;
        });
    };

    SwatchMaker first(CatalogKind::Color, 2);
    collect(first);
    first.Request(catalogue, {"Red", "Blue"});
    EXPECT_TRUE(ready.empty()) << "nothing is cached yet";
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.Idle(); }, 20000));
    EXPECT_EQ(first.Started(), 2);
    ASSERT_EQ(ready.size(), 2u);
    EXPECT_EQ(Looks(ready["Red"], 'R'), "");
    EXPECT_EQ(Looks(ready["Blue"], 'B'), "");
    EXPECT_EQ(CachedFiles(cache), 2u);

    // The map is emptied so that pictures from the run before cannot satisfy the next checks.
    ready.clear();
    SwatchMaker second(CatalogKind::Color, 2);
    collect(second);
    second.Request(catalogue, {"Red", "Blue"});
    // Both at once, from the cache.
    EXPECT_EQ(ready.size(), 2u);
    EXPECT_EQ(second.Started(), 0);
    EXPECT_TRUE(second.Idle());
    EXPECT_EQ(Looks(ready["Red"], 'R'), "");

    ready.clear();
    WriteFile(catalogue, "Red\r\nBlue\r\nGreen\r\n");
    SwatchMaker third(CatalogKind::Color, 2);
    collect(third);
    third.Request(catalogue, {"Red", "Blue", "Green"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return third.Idle(); }, 20000));
    // Red and Blue are rendered again although their own lines did not change, so a cached picture
    // depends on the catalogue as a whole, not just on its name.
    EXPECT_EQ(third.Started(), 3);
    EXPECT_EQ(ready.size(), 3u);
    // The 2 pictures of the old catalogue stay beside the 3 new ones.
    EXPECT_EQ(CachedFiles(cache), 5u);
}

TEST_F(Swatches, TheColorsDialogShowsThemBesideTheNames) {
    // The form is given no catalogue path, so colors.pv has to lie in the working directory before
    // the dialog opens.
    testing::ScopedWorkingDirectory cwd(dir.Dir());
    WriteFile(dir.Path("colors.pv"), "Red\r\nBlue\r\n");
    Form1 form;
    AppendRecord(form.State(), "SPH .5 0 0 0 0 0 0 1 1 1");
    // The timer's function fills these from inside the dialog, and they are checked once the
    // command has returned. The timer is set first because RunCommand comes back only when the
    // dialog has closed.
    std::vector<bool> iconsShown;
    std::string looks;
    // The dialog is modal: look at it from inside, then choose Blue.
    QTimer::singleShot(0, [&] {
        auto* combo = form.Platform().Dialog(ColorDialogName)->findChild<QComboBox*>("ColorCombo");
        // Checked below, pixel by pixel, whether or not they all came in time.
        (void)QTest::qWaitFor(
            [&] { return !combo->itemIcon(0).isNull() && !combo->itemIcon(1).isNull(); }, 20000);
        for (int i = 0; i < combo->count(); ++i) iconsShown.push_back(!combo->itemIcon(i).isNull());
        // Both results are joined, so the text is empty only if both swatches are right.
        looks = Looks(combo->itemIcon(0), 'R') + Looks(combo->itemIcon(1), 'B');
        // The icons are read before this point, since the click on OK ends the dialog. Index 1 is
        // Blue, the catalogue's second line.
        combo->setCurrentIndex(1);
        form.Platform().Dialog(ColorDialogName)->findChild<QPushButton*>("ColorOK")->click();
    });
    form.RunCommand("ColorsCMD");
    EXPECT_EQ(iconsShown, (std::vector<bool>{true, true}));
    EXPECT_EQ(looks, "");
    EXPECT_EQ(form.State().objects.TextureEntries[1], "Blue");
}

}  // namespace
}  // namespace vexlor::ui
