// The scene language as the importer evaluates it: each scene gives exactly these records.

#include <gtest/gtest.h>

#include "import_support.h"

namespace vexlor::testing {
namespace {

// One scene and the exact text its records must give. None of these scenes sets a texture, so the
// expected lines have no " | " part.
struct LanguageCase {
    // It becomes part of the test's name, so two names must still differ after the cleaning done
    // below.
    const char* name;
    const char* scene;
    // Every line ends in "\n", the last one too, as ImportText writes them.
    const char* records;
};

// The expected numbers can be worked out by hand. In "operators and functions", A is 8 - 4 + 1 + 3
// + 2 - 1 + 1 = 10 and B is 45 + 2 + 5 + 1 = 53. V is <0, .6, .8> * 5 plus z * 1, which is <0, 3,
// 5>. In the macro case, Ball(x, Twice(1)) doubles its radius again to 4, and the sphere of radius
// 99 must not appear because D ends with the macro. The end value of a #for is included, so 4 down
// to 0 by -2 gives three boxes.
const LanguageCase LanguageCases[] = {
    {"comments and version",
     "// a line comment\n/* a block /* nested */ comment */\n#version 3.7;\nsphere { <1, 2, 3>, "
     "0.5 }\n",
     "SPH .5 0 0 0 1 2 3 1 1 1\n"},
    {"declare and local floats and vectors",
     "#declare R = 2;\n#local C = <1, 0, 0> * 3 + y;\n#declare R = R + 1;\nsphere { C, R }\n",
     "SPH 3 0 0 0 3 1 0 1 1 1\n"},
    {"operators and functions",
     "#declare A = pow(2, 3) - sqrt(16) + abs(-1) + mod(7, 4) + int(2.7) + floor(-0.5) + "
     "ceil(0.2);\n"
     "#declare B = degrees(atan2(1, 1)) + min(4, 2, 3) + max(1, 5) + radians(180) / pi;\n"
     "#declare V = vnormalize(<0, 3, 4>) * vlength(<3, 4, 0>) + vcross(x, y) * vdot(<1, 2, 3>, "
     "x);\n"
     "sphere { V, A }\nsphere { 0, B }\nsphere { <sin(0), cos(0), tan(0)>, 1 }\n",
     "SPH 10 0 0 0 0 3 5 1 1 1\nSPH 53 0 0 0 0 0 0 1 1 1\nSPH 1 0 0 0 0 1 0 1 1 1\n"},
    {"vector parts and conditions",
     "#declare P = <4, 5, 6>;\n#declare Q = (P.x > 3 & P.y < 5) | P.z = 6;\n#declare T = Q ? 2 : "
     "3;\n"
     "sphere { <P.z, P.y, P.x>, T }\n",
     "SPH 2 0 0 0 6 5 4 1 1 1\n"},
    {"if, elseif and else",
     "#declare N = 2;\n#if (N = 1) sphere { 0, 1 }\n#elseif (N = 2) sphere { 0, 2 }\n#else sphere "
     "{ 0, 3 }\n#end\n"
     "#ifdef (N) box { -1, 1 } #end\n#ifndef (N) box { -2, 2 } #end\n#if (0) #if (1) sphere { 0, 9 "
     "} #end #end\n",
     "SPH 2 0 0 0 0 0 0 1 1 1\nBOX 0 0 0 0 0 0 1 1 1\n"},
    {"switch with cases, ranges and fall-through",
     "#declare K = 0;\n#while (K < 4)\n#switch (K)\n#case (0) sphere { x * K, 1 } #break\n"
     "#range (1, 2) sphere { x * K, 2 } #break\n#else sphere { x * K, 3 }\n#end\n#declare K = K + "
     "1;\n#end\n",
     "SPH 1 0 0 0 0 0 0 1 1 1\nSPH 2 0 0 0 1 0 0 1 1 1\nSPH 2 0 0 0 2 0 0 1 1 1\nSPH 3 0 0 0 3 0 0 "
     "1 1 1\n"},
    {"for loops up and down",
     "#for (I, 1, 3) sphere { y * I, .5 } #end\n#for (J, 4, 0, -2) box { -1, 1 translate x * J } "
     "#end\n",
     "SPH .5 0 0 0 0 1 0 1 1 1\nSPH .5 0 0 0 0 2 0 1 1 1\nSPH .5 0 0 0 0 3 0 1 1 1\n"
     "BOX 0 0 0 4 0 0 1 1 1\nBOX 0 0 0 2 0 0 1 1 1\nBOX 0 0 0 0 0 0 1 1 1\n"},
    {"macros with arguments, locals and a value",
     "#macro Twice(V) (V * 2) #end\n#macro Ball(P, R)\n#local D = Twice(R);\nsphere { P, D "
     "}\n#end\n"
     "Ball(<1, 1, 1>, 1)\nobject { Ball(x, Twice(1)) translate y }\n#ifdef (D) sphere { 0, 99 } "
     "#end\n",
     "SPH 2 0 0 0 1 1 1 1 1 1\nSPH 4 0 0 0 1 1 0 1 1 1\n"},
    {"declared objects and arrays",
     "#declare Parts = array[2] { sphere { 0, 1 }, box { -1, 1 } }\n#declare Thing = union { "
     "object { Parts[0] } object { Parts[1] translate x } }\n"
     "object { Thing translate z }\n",
     "UNION\nSPH 1 0 0 0 0 0 1 1 1 1\nBOX 0 0 0 1 0 1 1 1 1\nENDF\n"},
    {"user include beside the scene", "#include \"part.inc\"\nobject { Part scale 2 }\n",
     "SPH 2 0 0 0 2 0 0 1 1 1\n"},
};

class Language : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(Language, GivesTheRecords) {
    TempDir dir;
    // The file is written for every case, though only the last one includes it. It lies in the
    // folder where ImportText puts scene.pov, which is what "beside the scene" means. Scaling the
    // sphere at x by 2 doubles both its radius and its distance.
    WriteFile(dir.Path("part.inc"), "#declare Part = sphere { x, 1 }\n");
    const Imported i = ImportText(dir, GetParam().scene);
    // A failed import stops here and prints its report, before the records are compared.
    ASSERT_TRUE(i.result.ok) << i.report;
    EXPECT_TRUE(SameText(GetParam().records, i.records)) << i.report;
}

// The last argument builds the test names. GoogleTest takes only letters, digits and underscores
// in them, so "if, elseif and else" becomes "if__elseif_and_else".
INSTANTIATE_TEST_SUITE_P(Scenes, Language, ::testing::ValuesIn(LanguageCases),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // isalnum is undefined for negative values other than EOF, and char
                             // may be signed, hence the cast to unsigned char.
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

}  // namespace
}  // namespace vexlor::testing
