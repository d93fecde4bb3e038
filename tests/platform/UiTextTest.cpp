/*
 * Checks the text helpers of the UI, which need no engine or canvas. Numbers are written with
 * thousands commas and read back, and bad input must be refused. Markup is split into runs that
 * carry their own style, or stripped to plain text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/ui/NumberFormat.h"
#include "platform/ui/RichText.h"

using namespace engine;

namespace {

// The two texts differ for zero alone, which the second form shows as nothing.
struct FormatCase {
    long long value;
    const char* grouped;
    const char* orEmpty;
};

class Thousands : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Thousands, GroupsAndReadsBack) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatThousands(c.value), c.grouped);
    EXPECT_EQ(FormatThousandsOrEmpty(c.value), c.orEmpty);
    long long back = 0;
    ASSERT_TRUE(ParseThousands(c.grouped, &back));
    EXPECT_EQ(back, c.value);
}

// LLONG_MIN is here because its positive value does not fit in a long long, so negating it first
// would overflow, in writing as well as in reading.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Thousands,
    ::testing::Values(FormatCase{0, "0", ""}, FormatCase{7, "7", "7"}, FormatCase{999, "999", "999"},
                      FormatCase{1000, "1,000", "1,000"}, FormatCase{12345, "12,345", "12,345"},
                      FormatCase{1234567, "1,234,567", "1,234,567"}, FormatCase{-1234, "-1,234", "-1,234"},
                      FormatCase{LLONG_MIN, "-9,223,372,036,854,775,808", "-9,223,372,036,854,775,808"}));

TEST(Thousands, RejectsWhatIsNotANumber) {
    long long out = 42;
    // The row of twenty nines is well formed but too large for a long long, and must fail rather
    // than wrap.
    for (const char* bad : {"", " ", "abc", ",1", "1,", "1,,000", "12a", "99999999999999999999", "--1"})
        EXPECT_FALSE(ParseThousands(bad, &out)) << bad;
    // A failed parse leaves the output as it was.
    EXPECT_EQ(out, 42);
    // Outer spaces are ignored and the commas may be left out.
    EXPECT_TRUE(ParseThousands(" 1300 ", &out));
    EXPECT_EQ(out, 1300);
}

TEST(RichTextRuns, IconsColoursAndLiteralTags) {
    auto runs = RichText::Parse("<sprite=0>1,500 <color=#FF000080>Hot</color> <b>deal</b> <size=3>x");
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].sprite, 0);
    EXPECT_EQ(runs[1].text, "1,500 ");
    EXPECT_FALSE(runs[1].hasColor);
    EXPECT_EQ(runs[2].text, "Hot");
    ASSERT_TRUE(runs[2].hasColor);
    EXPECT_NEAR(runs[2].color.r, 1, 1e-6);
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_NEAR(runs[2].color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(runs[3].text, " ");
    EXPECT_TRUE(runs[4].bold);
    EXPECT_EQ(runs[4].text, "deal");
    EXPECT_EQ(runs[5].text, " <size=3>x");  // unknown tags stay as they are
    EXPECT_EQ(RichText::Strip("<sprite=0>25\nnext <color=red>line</color>"), "25\nnext line");
    // A closing tag that was never opened and a tag without its end are both kept letter for
    // letter.
    EXPECT_EQ(RichText::Strip("a</color><b"), "a</color><b");  // unbalanced markup is plain text
}

}  // namespace
