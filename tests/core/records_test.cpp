/*
 * Checks how a text record is cut at blanks into fields, joined again, and read as rotation,
 * translation and scale. Element zero holds the field count as text and the fields start at
 * element one. The joining and transform calls work on that split result, so they depend on this
 * layout.
 */
#include "core/records.h"

#include <gtest/gtest.h>

#include "core/number_text.h"

namespace vexlor {
namespace {

TEST(SplitRecord, GroupMarkerIsOneField) {
    Fields f = SplitRecord("UNION");
    EXPECT_EQ(f[0], "1");
    EXPECT_EQ(FieldCount(f), 1);
    EXPECT_EQ(f[1], "UNION");
}

TEST(SplitRecord, SphereRecordAndItsTransform) {
    Fields f = SplitRecord("SPH 2 0.0 0.0 0.0 1 -2 3 1 1 1");
    EXPECT_EQ(f[0], "11");
    // Eleven fields plus the count in front.
    ASSERT_EQ(f.size(), 12u);
    Transform t = ReadTransform(f);
    EXPECT_EQ(t.rotation, (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(t.translation, (Vec3{1, -2, 3}));
    EXPECT_EQ(t.scale, (Vec3{1, 1, 1}));
}

TEST(SplitRecord, NoTrimmingAndNoCollapsing) {
    Fields f = SplitRecord("A  B");
    ASSERT_EQ(FieldCount(f), 3);
    EXPECT_EQ(f[1], "A");
    // The empty field between two blanks must survive, or joining could not give back the same
    // text.
    EXPECT_EQ(f[2], "");
    EXPECT_EQ(f[3], "B");
    EXPECT_EQ(JoinFields(f), "A  B");

    Fields empty = SplitRecord("");
    EXPECT_EQ(FieldCount(empty), 1);
    EXPECT_EQ(empty[1], "");

    Fields trailing = SplitRecord("BOX ");
    EXPECT_EQ(FieldCount(trailing), 2);
    EXPECT_EQ(JoinFields(trailing), "BOX ");
}

TEST(JoinFields, UsesTheCountInElementZero) {
    Fields f = SplitRecord("CYL 1 2 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    // The later fields are still stored; lowering the count alone hides them from the join.
    f[0] = "3";
    EXPECT_EQ(JoinFields(f), "CYL 1 2");
}

TEST(ReadTransformRad, ConvertsDegreesWithTheProgramsPi) {
    Transform t = ReadTransformRad(SplitRecord("CYL 1 2 30 0 0 0.0 0.0 0.0 1 1 1"));
    EXPECT_FLOAT_EQ(t.rotation[0], static_cast<float>(30 * 3.14159265358979 / 180));
    EXPECT_EQ(t.rotation[1], 0);
    EXPECT_EQ(t.rotation[2], 0);
}

TEST(FirstTransformField, AgreesWithTheLastNineFieldsForEveryKind) {
    const char* records[] = {
        "BOX 1 2 3 4 5 6 7 8 9",
        "LTS 1 2 3 4 5 6 7 8 9",
        "PLN X 1 2 3 4 5 6 7 8 9",
        "SPH 2 1 2 3 4 5 6 7 8 9",
        "HFL a.tga 1 2 3 4 5 6 7 8 9",
        "SWP a.swp 1 2 3 4 5 6 7 8 9",
        "RAW a.raw 1 2 3 4 5 6 7 8 9",
        "CSG x 1 2 3 4 5 6 7 8 9",
        "PTH a.pth 1 2 3 4 5 6 7 8 9",
        "BEZ a.bez 1 2 3 4 5 6 7 8 9",
        "CYL 1 2 1 2 3 4 5 6 7 8 9",
        "CON 1 2 1 2 3 4 5 6 7 8 9",
        "TOR 2 1 1 2 3 4 5 6 7 8 9",
        "ELI 1 2 3 1 2 3 4 5 6 7 8 9",
        "POL 0 0 1 0 0 1 1 2 3 4 5 6 7 8 9",
    };
    for (const char* r : records) {
        Fields f = SplitRecord(r);
        // A CYL record here has 12 fields, so its transform starts at field 4, after the kind and
        // two sizes.
        EXPECT_EQ(FirstTransformField(f[1]), FieldCount(f) - 8) << r;
        Transform t = ReadTransform(f);
        EXPECT_EQ(t.rotation, (std::array<float, 3>{1, 2, 3})) << r;
        EXPECT_EQ(t.translation, (Vec3{4, 5, 6})) << r;
        EXPECT_EQ(t.scale, (Vec3{7, 8, 9})) << r;
    }
    // Kinds are matched by case. Zero can mean "no transform" because element zero is the count,
    // never a field.
    EXPECT_EQ(FirstTransformField("sph"), 0);
    EXPECT_EQ(FirstTransformField("UNION"), 0);
}

TEST(ReadTransform, FieldsThatAreNotNumbersReadAsZero) {
    // The double blank makes an empty field, which becomes the middle scale value and reads as
    // zero.
    Transform t = ReadTransform(SplitRecord("BOX abc 0 0 0 0 0 1  1"));
    EXPECT_EQ(t.rotation[0], 0);
    EXPECT_EQ(t.scale, (Vec3{1, 0, 1}));
}

}  // namespace
}  // namespace vexlor
