// The names the 3.7 writer lets through are exactly the bundled catalogues' names, and POV-Ray's
// include files declare every one of them.

#include "export/pov37_entry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "core/text_file.h"
#include "export/catalogs.h"

namespace vexlor {
namespace {

const std::string Catalogs = std::string(VEXLOR_FIXTURES_DIR) + "/../../data/catalogs/";
const std::string PovInclude = "/usr/share/povray-3.7/include/";

TEST(Pov37Entry, EveryBundledNameIsOfItsKindAndNothingElseIs) {
    const auto colors = ReadCatalog(Catalogs + "colors.pv");
    const auto textures = ReadCatalog(Catalogs + "textures.pv");
    // These floors keep the loops below from passing on an empty list, as they would if a
    // catalogue could not be read.
    ASSERT_GT(colors.size(), 100u);
    ASSERT_GT(textures.size(), 80u);
    for (const std::string& name : colors) EXPECT_EQ(ReadPov37Entry(name).kind, EntryKind::Color);
    for (const std::string& name : textures)
        EXPECT_EQ(ReadPov37Entry(name).kind, EntryKind::Texture) << name;
    // Near misses: a changed case, a blank before or after, a name cut short. A name has to match
    // to the letter, with no trimming.
    for (const char* other :
         {"Gold_metal", "red", "Colour", "Jade ", " Jade", "T_Stone1", "Silver_"})
        EXPECT_EQ(ReadPov37Entry(other).kind, EntryKind::Unknown) << other;
}

TEST(Pov37Entry, PovRaysIncludeFilesDeclareEveryName) {
    std::error_code ec;
    if (!std::filesystem::is_directory(PovInclude, ec))
        GTEST_SKIP() << "POV-Ray's include files are not installed";
    // A file that cannot be read counts as declaring nothing. The name goes into the pattern as it
    // is, so it must hold no regex characters. The blanks before it and the equals sign after it
    // make it match whole: Blue does not match "#declare BlueViolet =".
    const auto declared = [](const std::string& file, const std::string& name) {
        const auto text = ReadWholeFile(PovInclude + file);
        return text && std::regex_search(*text, std::regex("#declare\\s+" + name + "\\s*="));
    };
    for (const std::string& name : ReadCatalog(Catalogs + "colors.pv"))
        EXPECT_TRUE(declared("colors.inc", name)) << name;
    for (const std::string& name : ReadCatalog(Catalogs + "textures.pv"))
        EXPECT_TRUE(declared("textures.inc", name)) << name;
}

TEST(Pov37Entry, TheProgramsOwnColourIsReadStrictlyAndWrittenFromItsNumbers) {
    // The layout is fixed: lower-case rgb, one blank, a comma and a blank between numbers, nothing
    // after the bracket. Numbers are read and written anew, so 0.50 becomes .5 and 2e+1 becomes
    // 20. A plus sign, hex, an exponent without digits, nan and 1e39, which is beyond a float's
    // range of about 3.4e38, are refused.
    const struct {
        const char* entry;
        const char* written;  // empty: not the program's colour
    } cases[] = {
        {"rgb <1, 0, 0>", "rgb <1, 0, 0>"},
        {"rgb <0.50, .25, -1>", "rgb <.5, .25, -1>"},
        {"rgb <1E-05, 2e+1, 3.>", "rgb <1E-05, 20, 3>"},
        {"rgb <1,0,0>", ""},
        {"rgb  <1, 0, 0>", ""},
        {"RGB <1, 0, 0>", ""},
        {"rgb <1, 0, 0>}", ""},
        {"rgb <+1, 0, 0>", ""},
        {"rgb <1, 0, 0x1>", ""},
        {"rgb <1, 0, 1e>", ""},
        {"rgb <1, 0, 1e39>", ""},
        {"rgb <1, 0, nan>", ""},
        {"rgb <1, 0, 0> // #declare", ""},
    };
    for (const auto& c : cases) {
        const Pov37Entry e = ReadPov37Entry(c.entry);
        if (*c.written) {
            EXPECT_EQ(e.kind, EntryKind::Rgb) << c.entry;
            EXPECT_EQ(e.text, c.written) << c.entry;
        } else {
            EXPECT_EQ(e.kind, EntryKind::Unknown) << c.entry;
        }
    }
}

}  // namespace
}  // namespace vexlor
