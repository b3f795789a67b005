// A swatch's scene: a catalogue sits in the scene's folder and may come from anyone, so only
// names POV-Ray declares become a scene, and POV-Ray runs kept to the swatch's folder.

#include <gtest/gtest.h>

#include "export/swatches.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

using testing::TempDir;

TEST(SwatchScene, OnlyADeclaredNameBecomesAScene) {
    struct Case {
        CatalogKind kind;
        const char* name;
        const char* texture;  // the line the scene shows it with; nullptr for no scene
    };
    const Case cases[] = {
        {CatalogKind::Color, "Red",
         "  texture { pigment { color Red } finish { phong 0.6 phong_size 40 } }"},
        {CatalogKind::Color, "rgb <1, .5, 0>",
         "  texture { pigment { color rgb <1, .5, 0> } finish { phong 0.6 phong_size 40 } }"},
        {CatalogKind::Texture, "Jade", "  texture { Jade }"},
        {CatalogKind::Texture, "Gold_metal", nullptr},
        {CatalogKind::Texture,
         "pigment { Red } } } #fopen F \"/tmp/x\" write #write (F, \"x\") #fclose F "
         "#declare Z = sphere { 0, 1 texture { pigment { Red }",
         nullptr},
        {CatalogKind::Color, "Red } #debug concat(chr(47))", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string scene = SwatchScene(c.kind, c.name);
        TempDir dir;
        const RayTraceJob job = PrepareSwatch(c.kind, c.name, dir.Dir().string());
        if (!c.texture) {
            EXPECT_EQ(scene, "");
            EXPECT_TRUE(job.arguments.empty());
            continue;
        }
        EXPECT_NE(scene.find(std::string("\n") + c.texture + "\n"), std::string::npos) << scene;
        ASSERT_FALSE(job.arguments.empty());
        EXPECT_FALSE(job.access.Empty()) << "kept to its folder";
    }
}

}  // namespace
}  // namespace vexlor
