/*
 * Checks the string table from its CSV text to the labels on screen. The first part loads small
 * tables and looks at keys, placeholders, duplicates and the log lines for damaged rows. The
 * second part builds scene objects, or instantiates real templates, and runs the functions that
 * write table texts into text widgets found by their path. Both parts load through the same
 * helper, which replaces the resource and then initialises Localization again.
 */
#include <gtest/gtest.h>

#include "support/ObjectPathBuilder.h"
#include "TableFixture.h"
#include "data/Localization.h"
#include "app/EngineSetUp.h"
#include "platform/scene/Instantiate.h"

namespace {

class LocalizationTest : public TableFixture {
protected:
    // The text must be in place before Init, which reads it at once. A second call in the same
    // test replaces the earlier table.
    static void Load(const std::string& text) {
        SetTable("CSVs/AllStrings-EN", text);
        Localization::Init();
    }
};

TEST_F(LocalizationTest, ReadsKeysAndTextsFromTheFirstLineOn) {
    // There is no title line, so the first row already counts. "##" becomes a line break, a key
    // without a comma reads as empty, a row with an empty key cannot be looked up, and cells after
    // the second are ignored.
    Load("First,one\nScore_Text,Score##Best\nEmpty\n\"Quoted,Key\",\"a, b\"\n,orphan text\nWide,x,ignored");
    EXPECT_TRUE(Localization::GetInitCalled());
    EXPECT_EQ(Localization::GetText("First"), "one");
    EXPECT_EQ(Localization::GetText("Score_Text"), "Score\nBest");
    EXPECT_EQ(Localization::GetText("Empty"), "");
    EXPECT_EQ(Localization::GetText("Quoted,Key"), "a, b");
    EXPECT_EQ(Localization::GetText("Wide"), "x");
    EXPECT_EQ(Localization::GetText(""), "");
    // An unknown key gives an empty text and not the key itself, with or without arguments.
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
    // The text is pasted into the CSV line as it is, so quotes around a case's text are CSV quotes
    // and do not appear in the result.
    Load("K," + c.text);
    EXPECT_EQ(Localization::GetText("K", c.arguments), c.expected);
}

// Each argument in turn takes the first placeholder still in the text and replaces every
// occurrence of it. In SameTwice the "1" fills both [x], and "2" finds nothing left. In
// ArgumentHoldingNextPlaceholder "[a] [b]" first becomes "[b] [b]", and then "2" fills both. A
// placeholder runs from a "[" to the nearest "]" and cannot cross a line break, so "[a[b]] x"
// leaves "] x" after the argument.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, Placeholders,
    ::testing::Values(FillCase{"InOrder", "\"[name] has [count] cars\"", {"Rex", "3"}, "Rex has 3 cars"},
                      FillCase{"NamesDoNotMatter", "[b] then [a]", {"1", "2"}, "1 then 2"},
                      FillCase{"SameTwice", "[x] and [x]", {"1", "2"}, "1 and 1"},
                      FillCase{"AcrossLineBreak", "[a##b] [c]", {"1", "2"}, "[a\nb] 1"},
                      FillCase{"ShortestRun", "[a[b]] x", {"1"}, "1] x"},
                      FillCase{"FewerArguments", "[a] [b] [c]", {"1"}, "1 [b] [c]"},
                      FillCase{"NoArguments", "[a]", {}, "[a]"}, FillCase{"ExtraArguments", "[a]", {"1", "2"}, "1"},
                      FillCase{"ArgumentHoldingNextPlaceholder", "[a] [b]", {"[b]", "2"}, "2 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationTest, DuplicateKeyKeepsTheFirstTextAndWarns) {
    Load("K,first\nK,second");
    EXPECT_EQ(Localization::GetText("K"), "first");
    // The line named is that of the repeated key, counted from 1 without a title line.
    EXPECT_TRUE(engine::DebugLog::CapturedContains("\"K\" on line 2"));
}

struct DamagedTable {
    const char* name;
    std::string text;
    const char* logged;  // after the table's name
    const char* key;     // a key that still reads
    const char* value;
};

class DamagedStringTable : public LocalizationTest, public ::testing::WithParamInterface<DamagedTable> {};

TEST_P(DamagedStringTable, IsLoggedWithTheFileAndLine) {
    engine::DebugLog::StartCapture();
    Load(GetParam().text);
    EXPECT_TRUE(
        engine::DebugLog::CapturedContains(std::string("String table \"CSVs/AllStrings-EN\"") + GetParam().logged))
        << GetParam().logged;
    // Damage does not stop the loading: Init still counts as called, and sound rows before or
    // after the faulty one can be read.
    EXPECT_TRUE(Localization::GetInitCalled());
    EXPECT_EQ(Localization::GetText(GetParam().key), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, DamagedStringTable,
    ::testing::Values(
        DamagedTable{"Empty", "", " holds no text", "K", ""},
        DamagedTable{"OnlyBlankLines", "\n\n,\n", " holds no text", "K", ""},
        // Not a key-and-text table at all: no line holds a text.
        DamagedTable{"NoTextColumn", "Key Text\nK\nL", ", line 1: a key without a text (no comma after it)", "K", ""},
        DamagedTable{"KeyWithoutText", "A,one\nB\nC,three", ", line 2: a key without a text", "C", "three"},
        DamagedTable{"StrayQuote", "A,one\nB,\"two, and more\nC,three",
                     ", line 2: a double quote opens a text and is never closed", "C", "three"},
        DamagedTable{"DuplicateKey", "A,one\nA,two", ": key \"A\" on line 2 is already defined", "A", "one"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationTest, OneFaultOnManyLinesIsOneLogLine) {
    engine::DebugLog::StartCapture();
    Load("A\nB\nC\nD,text");
    EXPECT_TRUE(engine::DebugLog::CapturedContains("line 1: a key without a text"));
    EXPECT_TRUE(engine::DebugLog::CapturedContains("(and on 2 more lines)"));
    EXPECT_EQ(engine::DebugLog::Captured().size(), 1u);
}

TEST_F(LocalizationTest, InitReadsTheChangedResource) {
    Load("K,old");
    Load("K,new");
    EXPECT_EQ(Localization::GetText("K"), "new");
}

}  // namespace

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"

namespace {

class ScreenTextsTest : public LocalizationTest {
protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        // The reset comes before the canvas is created, since it is also what clears the scene in
        // the tear-down.
        engine::Engine::Get().Reset();
        canvas = engine::SceneObject::Create("Canvas");
    }
    void TearDown() override {
        engine::Engine::Get().Reset();
        LocalizationTest::TearDown();
    }
    // Creates the objects of a "/"-separated path below the canvas; the last one gets a text widget.
    engine::Text* AddText(const std::string& path) {
        // Returns the widget of the last object, so that a test can read what the fill function
        // wrote to it.
        return BuildObjectPath(*canvas, path)->AddComponent<engine::Text>();
    }
    engine::SceneObject* canvas = nullptr;
};

TEST_F(ScreenTextsTest, MysteryBoxScreenTextsComeFromTheTable) {
    Load(
        "ShopMystery_MysteryBoxRareText,Rare\nShopMystery_MysteryBoxEpicText,Epic\n"
        "ShopMystery_MysteryBoxCommonText,Common\nTutorial_Garagepop_continue,Go on");
    // No object is made for Epic although its key has a text. That row must be logged and passed
    // over, while the others are still filled.
    engine::Text* rare = AddText("Bg/BackGround/MysteryBoxContainer/Rare/text");
    engine::Text* common = AddText("Bg/BackGround/MysteryBoxContainer/Common/text");
    engine::Text* label = AddText("Bg/Continue/text");
    Localization::SetMysteryBoxLocalizationValues(*canvas);
    EXPECT_EQ(rare->text, "Rare");
    EXPECT_EQ(common->text, "Common");
    EXPECT_EQ(label->text, "Go on");
    EXPECT_TRUE(engine::DebugLog::CapturedContains("MysteryBoxContainer/Epic/text")) << "the missing row is reported";
}

TEST_F(ScreenTextsTest, ConsentPopupLabelsAreTheTextsOfTheirButtonsLabels) {
    // Appodeal_Text4 is shown in two places, so one key has to reach both the disagreed details
    // and the not-agreed text.
    Load("Appodeal_Continue,Continue\nAppodeal_Text4,Not chosen for you\nAppodeal_Text2,Learn more");
    engine::Text* proceed = AddText("AppoDealPopup/AgreedDetails/BackButton/Label (1)");
    engine::Text* disagreed = AddText("AppoDealPopup/DisagreedDetails/Details (2)");
    engine::Text* notAgreed = AddText("AppoDealPopup/DealDetails/NotAgreedText");
    engine::Text* learnMore = AddText("AppoDealPopup/DealDetails/LearnMorebutton/Label");
    Localization::SetAppodealLocalizationValues(*canvas);
    EXPECT_EQ(proceed->text, "Continue");
    EXPECT_EQ(disagreed->text, "Not chosen for you");
    EXPECT_EQ(notAgreed->text, "Not chosen for you");
    EXPECT_EQ(learnMore->text, "Learn more");
}

// The shipped screens that the table fills itself: every row finds its text
// widget (nothing is logged) and shows its key's text.
struct ShippedScreen {
    const char* templateName;
    void (*fill)(engine::SceneObject&);
    const char* path;  // a row's object below the screen
    const char* key;
};

class ShippedScreenTexts : public ScreenTextsTest, public ::testing::WithParamInterface<ShippedScreen> {};

TEST_P(ShippedScreenTexts, EveryRowFindsItsTextWidget) {
    const ShippedScreen& c = GetParam();
    // The table holds just this one key. As the log must stay empty further down, a row whose key
    // has no text is not reported; only a missing widget is.
    Load(std::string(c.key) + ",From the table");
    // The template's components are created by their registered names, so the types must be known
    // before it is instantiated.
    RegisterComponentTypes();
    engine::SceneObject* screen = engine::Instantiate(c.templateName);
    ASSERT_NE(screen, nullptr);
    // Capturing starts only here, so that the result of StopCapture covers the fill function and
    // not the loading or the instantiation.
    engine::DebugLog::StartCapture();
    c.fill(*screen);
    EXPECT_TRUE(engine::DebugLog::StopCapture().empty()) << "a row without its text widget is logged";
    engine::Transform* row = screen->transform().Find(c.path);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->sceneObject().GetComponent<engine::Text>()->text, "From the table");
}

// Each case repeats one path and key of its fill function, so a change to that row has to be made
// here too.
INSTANTIATE_TEST_SUITE_P(
    Templates, ShippedScreenTexts,
    ::testing::Values(ShippedScreen{"AppoDealPopup", &Localization::SetAppodealLocalizationValues,
                                    "AppoDealPopup/AgreedDetails/BackButton/Label (1)", "Appodeal_Continue"},
                      ShippedScreen{"MysteryBoxScreen", &Localization::SetMysteryBoxLocalizationValues,
                                    "Bg/Continue/text", "Tutorial_Garagepop_continue"}),
    [](const auto& info) { return std::string(info.param.templateName); });

}  // namespace
