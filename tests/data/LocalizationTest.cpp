#include <gtest/gtest.h>

#include "TableFixture.h"
#include "data/Localization.h"

namespace {

class LocalizationTest : public TableFixture {
protected:
    static void Load(const std::string& text) {
        SetTable("CSVs/AllStrings-EN", text);
        Localization::Init();
    }
};

TEST_F(LocalizationTest, ReadsKeysAndTextsFromTheFirstLineOn) {
    Load("First,one\nScore_Text,Score##Best\nEmpty\n\"Quoted,Key\",\"a, b\"\n,orphan text\nWide,x,ignored");
    EXPECT_TRUE(Localization::GetInitCalled());
    EXPECT_EQ(Localization::GetText("First"), "one");
    EXPECT_EQ(Localization::GetText("Score_Text"), "Score\nBest");
    EXPECT_EQ(Localization::GetText("Empty"), "");
    EXPECT_EQ(Localization::GetText("Quoted,Key"), "a, b");
    EXPECT_EQ(Localization::GetText("Wide"), "x");
    EXPECT_EQ(Localization::GetText(""), "");
    EXPECT_EQ(Localization::GetText("Nope"), "");
    EXPECT_EQ(Localization::GetText("Nope", {"x"}), "");
}

struct FillCase {
    const char* name;
    std::string text;
    std::vector<std::string> arguments;
    std::string expected;
};

class Placeholders : public LocalizationTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(Placeholders, AreFilledInOrder) {
    const FillCase& c = GetParam();
    Load("K," + c.text);
    EXPECT_EQ(Localization::GetText("K", c.arguments), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, Placeholders,
    ::testing::Values(
        FillCase{"InOrder", "\"[name] has [count] cars\"", {"Rex", "3"}, "Rex has 3 cars"},
        FillCase{"NamesDoNotMatter", "[b] then [a]", {"1", "2"}, "1 then 2"},
        FillCase{"SameTwice", "[x] and [x]", {"1", "2"}, "1 and 1"},
        FillCase{"AcrossLineBreak", "[a##b] [c]", {"1", "2"}, "[a\nb] 1"},
        FillCase{"ShortestRun", "[a[b]] x", {"1"}, "1] x"},
        FillCase{"FewerArguments", "[a] [b] [c]", {"1"}, "1 [b] [c]"},
        FillCase{"NoArguments", "[a]", {}, "[a]"},
        FillCase{"ExtraArguments", "[a]", {"1", "2"}, "1"},
        FillCase{"ArgumentHoldingNextPlaceholder", "[a] [b]", {"[b]", "2"}, "2 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationTest, DuplicateKeyKeepsTheFirstTextAndWarns) {
    Load("K,first\nK,second");
    EXPECT_EQ(Localization::GetText("K"), "first");
    EXPECT_TRUE(engine::DebugLog::CapturedContains("\"K\" on line 2"));
}

TEST_F(LocalizationTest, InitReadsTheChangedResource) {
    Load("K,old");
    Load("K,new");
    EXPECT_EQ(Localization::GetText("K"), "new");
}

}  // namespace
