/*
 * Checks how a CSV text is cut into fields and how those fields are laid out in a grid. The
 * parameterised cases pass one line through SplitCsvGrid and compare the cells of its first row;
 * the remaining tests look at the grid's shape over several lines and at the raw fields of
 * SplitCsvLine. The grid is indexed by column and then by line, and has one spare column and one
 * spare line.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/CSVReader.h"

namespace {

struct LineCase {
    const char* name;
    std::string line;
    std::vector<std::string> fields;  // after the quote pairs are undone (grid cells)
};

class SplitLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(SplitLine, GivesTheGridCellsOfOneLine) {
    const LineCase& c = GetParam();
    const CsvGrid grid = CSVReader::SplitCsvGrid(c.line);
    std::vector<std::string> cells;
    // An absent cell is skipped, as in the spare column, whereas an empty field is present and is
    // kept as an empty string.
    for (const auto& column : grid) {
        if (column[0]) cells.push_back(*column[0]);
    }
    EXPECT_EQ(cells, c.fields);
    EXPECT_EQ(grid.size(), c.fields.size() + 1) << "one spare column";
}

// In QuotedEndingInPairBacksOff the first quote of the final pair closes the field a, and the
// quote left over becomes a field of its own.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, SplitLine,
    ::testing::Values(LineCase{"QuotedComma", "a,\"b,c\",d", {"a", "b,c", "d"}},
                      LineCase{"QuotedQuotePair", "\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
                      LineCase{"EmptyMiddle", "a,,b", {"a", "", "b"}}, LineCase{"EmptyFirst", ",a", {"", "a"}},
                      LineCase{"TrailingCommaAddsNothing", "a,b,", {"a", "b"}},
                      LineCase{"CarriageReturnAddsEmptyField", "a,b\r", {"a", "b", ""}},
                      LineCase{"EmptyQuotedIsOneQuote", "\"\",x", {"\"", "x"}},
                      LineCase{"PairUndoneInUnquoted", "x\"\"y", {"x\"y"}},
                      LineCase{"QuoteInsideUnquotedIsPlain", "ab\"c,d", {"ab\"c", "d"}},
                      LineCase{"UnclosedQuoteIsUnquoted", "\"ab,c", {"\"ab", "c"}},
                      LineCase{"TextAfterClosingQuoteIsNextField", "\"ab\"cd,e", {"ab", "cd", "e"}},
                      LineCase{"QuotedEndingInPairBacksOff", "\"a\"\"", {"a", "\""}}, LineCase{"EmptyLine", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SplitGrid, CutsAtLineFeedsAndLeavesSpareCellsAbsent) {
    const CsvGrid grid = CSVReader::SplitCsvGrid("a,b,c\nd\n");
    ASSERT_EQ(grid.size(), 4u);     // widest line 3, plus one
    ASSERT_EQ(grid[0].size(), 4u);  // three lines (the last one empty), plus one
    EXPECT_EQ(grid[2][0], "c");
    EXPECT_EQ(grid[0][1], "d");
    EXPECT_EQ(grid[1][1], std::nullopt);
    EXPECT_EQ(grid[0][2], std::nullopt) << "the empty last line has no fields";
    EXPECT_EQ(grid[3][0], std::nullopt);
    EXPECT_EQ(grid[0][3], std::nullopt);
}

// The enclosing quotes are already gone here, but inner pairs are still doubled; it is the grid
// that halves them.
TEST(SplitLineFields, KeepQuotePairsUntilTheGrid) {
    EXPECT_EQ(CSVReader::SplitCsvLine("x\"\"y,\"a\"\"b\""), (std::vector<std::string>{"x\"\"y", "a\"\"b"}));
}

}  // namespace
