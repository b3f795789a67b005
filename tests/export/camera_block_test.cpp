/*
 * Checks the scene text written for the camera and viewpoint blocks, and the commands that open
 * and close their dialogs. The two helpers write one block into a fresh SceneFile and return its
 * text, so a test compares that block alone. Settings go in as strings and are expected back
 * unparsed, with the status flag deciding whether a block appears. The command test runs the
 * dialogs through TestApp's platform, where a registered handler plays the user.
 */
#include "export/camera_block.h"

#include <gtest/gtest.h>

#include "state/app.h"
#include "writer_test_support.h"

namespace vexlor {
namespace {

using testing::Lines;
using testing::SameText;

std::string Camera(const CameraSettings& c) {
    SceneFile out;
    WriteCameraBlock(out, c);
    return out.lines.Content();
}

std::string Viewpoint(const ViewpointSettings& v) {
    SceneFile out;
    WriteViewpointBlock(out, v);
    return out.lines.Content();
}

// Default settings have their status off, and the writers then add no text, not even a blank line.
TEST(CameraBlock, NothingUntilIncluded) {
    EXPECT_EQ(Camera(CameraSettings{}), "");
    EXPECT_EQ(Viewpoint(ViewpointSettings{}), "");
}

TEST(CameraBlock, InitialValues) {
    CameraSettings c;
    c.CameraStatus = true;
    // The last empty string stands for the blank line that follows the closing brace.
    EXPECT_TRUE(SameText(Lines({"camera {", " location  <0.0 0.0 0.0 >",
                                " direction <0.0 0.0 0.0 >", " up        <0.0 1.0 0.0 >",
                                " right     <1.5 0.0 0.0 >", " look_at   <0.0 0.0 0.0 >", "}", ""}),
                         Camera(c)));
}

TEST(CameraBlock, TextsAreWrittenAsTheyStand) {
    CameraSettings c;
    c.CameraStatus = true;
    c.CameraLocationX = "abc";
    // An empty text still keeps the spaces on both sides of it, hence the two spaces in "<abc  0.0
    // >".
    c.CameraLocationY = "";
    c.CameraLookAtZ = "-2.50";
    const std::string text = Camera(c);
    EXPECT_NE(text.find(" location  <abc  0.0 >\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" look_at   <0.0 0.0 -2.50 >\r\n"), std::string::npos) << text;
}

TEST(ViewpointBlock, InitialValuesLeaveOutTheThreeOptionalLines) {
    ViewpointSettings v;
    v.ViewpointStatus = true;
    EXPECT_TRUE(
        SameText(Lines({"viewpoint {", " from      <0.0, 1.0, 0.0 >", " at        <0.0, 0.0, 0.0 >",
                        " up        <0.0, 1.0, 0.0 >", " angle      45", " hither     1.0e-3",
                        " resolution 256,256", " aspect     1.0", " yon        1.0e5",
                        " max_trace_depth 5", " aperture        0.25", "}", ""}),
                 Viewpoint(v)));
}

TEST(ViewpointBlock, OptionalLinesAppearInTheirPlaces) {
    ViewpointSettings v;
    v.ViewpointStatus = true;
    v.viewpointditherrays = "2";
    EXPECT_TRUE(SameText(
        Lines({"viewpoint {", " from      <0.0, 1.0, 0.0 >", " at        <0.0, 0.0, 0.0 >",
               " up        <0.0, 1.0, 0.0 >", " angle      45", " hither     1.0e-3",
               " resolution 256,256", " aspect     1.0", " yon        1.0e5", " dither_rays     2",
               " max_trace_depth 5", " aperture        0.25", "}", ""}),
        Viewpoint(v)));
    // The dither rays set above are still in v, so this text has the three optional lines
    // together, with focal_distance last before the brace.
    v.viewpointditherobjects = "3";
    v.viewpointfocaldistance = "10";
    const std::string text = Viewpoint(v);
    EXPECT_NE(text.find(" dither_rays     2\r\n dither_objects  3\r\n max_trace_depth 5\r\n"
                        " aperture        0.25\r\n focal_distance  10\r\n}\r\n\r\n"),
              std::string::npos)
        << text;
}

TEST(CameraCommands, TheMiscItemsShowTheirDialogsAndOkHidesThem) {
    testing::TestApp t;
    // The handler has to be registered before the command that shows the dialog, because the
    // checks below expect its work done once that command returns.
    t.platform.OnDialog(CameraDialogName, [&] {
        t.app.exports.Camera.CameraLocationX = "5";
        CameraOKCMD(t.app);
    });
    CameraCMD(t.app);
    t.platform.OnDialog(ViewpointDialogName, [&] { ViewpointOKCMD(t.app); });
    ViewPointCMD(t.app);
    EXPECT_EQ(t.platform.shownDialogs,
              (std::vector<std::string>{CameraDialogName, ViewpointDialogName}));
    EXPECT_TRUE(t.platform.visibleDialogs.empty());
    EXPECT_EQ(t.app.exports.Camera.CameraLocationX, "5");
}

}  // namespace
}  // namespace vexlor
