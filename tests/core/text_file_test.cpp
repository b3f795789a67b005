/*
 * Checks text reading and writing at two levels: ItemReader and LineWriter work on strings in
 * memory, while ReadWholeFile, StampOf and WriteFilesTogether run on files in a temporary
 * directory. An ItemReader keeps its position, so each read continues where the last one stopped
 * and the expectations hold in the written order.
 */
#include "core/text_file.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace vexlor {
namespace {

using testing::ReadFile;
using testing::TempDir;

TEST(ItemReader, QuotedTextsRunToTheNextQuote) {
    // Empty quotes count as an item of their own. After "a, b" the rest up to the comma is
    // dropped, so the fourth read gives next and not ignored.
    ItemReader r("\"SPH 1 0.0 0.0 0.0 0 0 0 1 1 1\"\r\n\"\"\r\n  \"a, b\" ignored, next\r\n");
    EXPECT_EQ(r.ReadText(), "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1");
    EXPECT_EQ(r.ReadText(), "");
    EXPECT_EQ(r.ReadText(), "a, b");
    EXPECT_EQ(r.ReadText(), "next");
    EXPECT_TRUE(r.AtEnd());
}

TEST(ItemReader, UnquotedTextsEndAtCommaOrLineEnd) {
    ItemReader r("one, two\nthree  \r\nlast");
    EXPECT_EQ(r.ReadText(), "one");
    EXPECT_EQ(r.ReadText(), "two");
    EXPECT_EQ(r.ReadText(), "three");
    EXPECT_FALSE(r.AtEnd());
    EXPECT_EQ(r.ReadText(), "last");
    EXPECT_TRUE(r.AtEnd());
}

TEST(ItemReader, NumbersEndAtBlankCommaOrLineEnd) {
    ItemReader r(" 1             2.5 \r\n-3,4\r\n\r\n  5E1 \r\n");
    EXPECT_EQ(r.ReadNumber(), 1);
    EXPECT_EQ(r.ReadNumber(), 2.5);
    EXPECT_EQ(r.ReadNumber(), -3);
    EXPECT_EQ(r.ReadNumber(), 4);
    // After 4 an empty line follows, yet the reader is not at its end, because 5E1 (read as 50) is
    // still to come.
    EXPECT_FALSE(r.AtEnd());
    EXPECT_EQ(r.ReadNumber(), 50);
    EXPECT_TRUE(r.AtEnd());
}

TEST(ItemReader, EmptyAndBlankContentIsAtEnd) {
    EXPECT_TRUE(ItemReader("").AtEnd());
    EXPECT_TRUE(ItemReader(" \r\n \n").AtEnd());
    EXPECT_FALSE(ItemReader::Open("/nonexistent/file.cad").has_value());
}

TEST(LineWriter, LinesEndInCarriageReturnAndLineFeed) {
    LineWriter w;
    w.WriteQuoted("BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    w.WriteLine("plain");
    EXPECT_EQ(w.Content(), "\"BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\nplain\r\n");
}

TEST(WriteFilesTogether, ReplacesAllOrNothing) {
    TempDir dir;
    testing::WriteFile(dir.Path("a.txt"), "old a");
    // The second target is a directory that does not exist, so nothing may be replaced.
    EXPECT_FALSE(
        WriteFilesTogether({{dir.Path("a.txt"), "new a"}, {dir.Path("missing/b.txt"), "b"}}));
    EXPECT_EQ(ReadFile(dir.Path("a.txt")), "old a");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Dir()), {}), 1)
        << "a temporary file was left behind";

    EXPECT_TRUE(WriteFilesTogether({{dir.Path("a.txt"), "new a"}, {dir.Path("b.txt"), "b"}}));
    EXPECT_EQ(ReadFile(dir.Path("a.txt")), "new a");
    EXPECT_EQ(ReadFile(dir.Path("b.txt")), "b");
}

}  // namespace
}  // namespace vexlor

namespace vexlor {
namespace {

TEST(ReadWholeFile, ReadsEveryByteOfLargeAndEmptyFiles) {
    testing::TempDir dir;
    // 196625 bytes, 17 more than three blocks of 65536, so reading in such blocks ends with a
    // partial one.
    std::string big(3 * 65536 + 17, 'x');
    // Changing every 97th byte makes the content uneven, so a lost or swapped stretch shows in the
    // comparison.
    for (size_t i = 0; i < big.size(); i += 97) big[i] = static_cast<char>('a' + i % 26);
    testing::WriteFile(dir.Path("big"), big);
    testing::WriteFile(dir.Path("empty"), "");
    FileStamp stamp;
    EXPECT_EQ(ReadWholeFile(dir.Path("big"), &stamp), big);
    EXPECT_EQ(stamp.size, static_cast<long long>(big.size()));
    EXPECT_EQ(StampOf(dir.Path("big")), stamp);
    EXPECT_EQ(ReadWholeFile(dir.Path("empty")), "");
    EXPECT_FALSE(ReadWholeFile(dir.Path("missing")).has_value());
    // A directory gives no value, unlike the empty file, whose value is an empty string.
    EXPECT_FALSE(ReadWholeFile(dir.Dir().string()).has_value());
    EXPECT_FALSE(StampOf(dir.Dir().string()).has_value());
}

TEST(ItemReader, NextNumberStopsAtTheEndAndReadsCommasAsEmptyNumbers) {
    ItemReader r(" 1.5,,2 \r\n x3 \r\n");
    double v = -1;
    ASSERT_TRUE(r.NextNumber(v));
    EXPECT_EQ(v, 1.5);
    ASSERT_TRUE(r.NextNumber(v));  // the empty item between the two commas
    // v held 1.5 before the call, so the 0 was stored by it and is not a leftover.
    EXPECT_EQ(v, 0);
    ASSERT_TRUE(r.NextNumber(v));
    EXPECT_EQ(v, 2);
    ASSERT_TRUE(r.NextNumber(v));  // not a number: 0
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(r.NextNumber(v));
    EXPECT_TRUE(r.AtEnd());
}

}  // namespace
}  // namespace vexlor
