/*
 * Sends events to an analytics sink and reads its file back to check the exact JSON of each line.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/PersistentData.h"
#include "platform/services/JsonLineAnalyticsSink.h"

namespace {

class JsonLineAnalyticsSinkTest : public ::testing::Test {
protected:
    // Clears before as well as after, so lines left by an interrupted run are not counted.
    void SetUp() override { sink.Clear(); }
    void TearDown() override { sink.Clear(); }
    engine::JsonLineAnalyticsSink sink{"sink-test.jsonl"};
};

TEST_F(JsonLineAnalyticsSinkTest, AppendsOneLinePerEventWithTypedValues) {
    EXPECT_EQ(sink.FilePath(), engine::PersistentData::Path() + "/sink-test.jsonl");
    // The C++ type of each value picks the "type" text, hence the explicit casts. 1 << 40 is
    // 1099511627776, which does not fit into 32 bits.
    sink.Send("first", {{"a", std::int32_t{-3}},
                        {"b", std::int64_t{1} << 40},
                        {"c", 2.5f},
                        {"d", 0.25},
                        {"e", std::string("x")},
                        {"f", std::monostate{}}});
    sink.Send("second", {});
    const auto lines = sink.ReadLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[0].dump(),
        R"({"event":"first","params":[{"key":"a","type":"int32","value":-3},{"key":"b","type":"int64","value":1099511627776},)"
        R"({"key":"c","type":"float","value":2.5},{"key":"d","type":"double","value":0.25},{"key":"e","type":"text","value":"x"},)"
        R"({"key":"f","type":"none","value":null}]})");
    EXPECT_EQ(lines[1].dump(), R"({"event":"second","params":[]})");
}

TEST_F(JsonLineAnalyticsSinkTest, ATextThatIsNotUtf8StillMakesALine) {
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    sink.Send("bad", {{"url", std::string("a\xff"
                                          "b")}});
    const auto lines = sink.ReadLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "bad");
    // The invalid byte 0xFF comes back as EF BF BD, the UTF-8 form of the replacement character
    // U+FFFD.
    EXPECT_EQ(lines[0]["params"][0]["value"],
              "a\xEF\xBF\xBD"
              "b");
}

}  // namespace
