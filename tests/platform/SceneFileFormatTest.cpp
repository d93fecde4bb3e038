/*
 * Checks that SceneFileFormat::Format turns JSON into one canonical text and that this text keeps
 * the values the loader would read. Small cases compare exact output, and a walk over the shipped
 * scene files compares each with its formatted form. The number rule rests on ShortestFloatText,
 * tested at the end: a number is written with the fewest digits that still read back as the same
 * float.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/FloatText.h"
#include "platform/TextResources.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneFileFormat.h"

namespace {

using engine::SceneFileFormat;

// Numbers are treated as floats: 0.44799999999999995 and 0.448 are the same float, so the short
// form is written, and likewise -1.2000000476837158 becomes -1.2. Negative zero loses its sign.
struct FormatCase {
    const char* what;
    const char* input;
    const char* canonical;
};

const FormatCase kCases[] = {
    {"vectors on one line, floats shortest",
     R"({"objects":[{"name":"A","position":[0.44799999999999995,-1.2000000476837158,3]}]})",
     "{\n  \"objects\": [\n    {\n      \"name\": \"A\",\n      \"position\": [0.448, -1.2, 3]\n    }\n  ]\n}\n"},
    {"keys keep their written order", R"({"z":1,"a":2})", "{\n  \"z\": 1,\n  \"a\": 2\n}\n"},
    {"curve keys on one line when they fit", R"({"curve":[[0,0],[0.6,1.1],[1,1]]})",
     "{\n  \"curve\": [[0, 0], [0.6, 1.1], [1, 1]]\n}\n"},
    {"whole floats print as whole numbers", R"({"a":5.0,"b":1000000.0,"c":-0.0})",
     "{\n  \"a\": 5,\n  \"b\": 1000000,\n  \"c\": 0\n}\n"},
    {"names and texts as written", R"({"t":["Ab \"c\"","Füße"],"e":[],"o":{}})",
     "{\n  \"t\": [\"Ab \\\"c\\\"\", \"Füße\"],\n  \"e\": [],\n  \"o\": {}\n}\n"},
    {"a list of objects one per line", R"({"l":[{"a":true},{"b":null}]})",
     "{\n  \"l\": [\n    {\n      \"a\": true\n    },\n    {\n      \"b\": null\n    }\n  ]\n}\n"},
};

class SceneFileFormatCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(SceneFileFormatCases, GivesTheCanonicalTextAndIsStable) {
    const FormatCase& c = GetParam();
    const std::string once = SceneFileFormat::Format(c.input, "x.json");
    EXPECT_EQ(once, c.canonical) << c.what;
    // Formatting the result again must change nothing, or a formatted file would never count as
    // canonical.
    EXPECT_EQ(SceneFileFormat::Format(once, "x.json"), once) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Forms, SceneFileFormatCases, ::testing::ValuesIn(kCases));

TEST(SceneFileFormat, LongListsOfListsGoOneElementPerLine) {
    std::string input = R"({"points":[)";
    // On one line these twelve elements would take over 200 characters, unlike the short curve in
    // the table above, so the list is broken up while each inner list stays whole.
    for (int i = 0; i < 12; ++i) input += std::string(i ? "," : "") + "[1.25,2.5,3.75]";
    input += "]}";
    const std::string text = SceneFileFormat::Format(input, "x.json");
    EXPECT_NE(text.find("\n    [1.25, 2.5, 3.75],\n"), std::string::npos) << text;
}

TEST(SceneFileFormat, BadJsonNamesTheFile) {
    try {
        // The text comes from the first argument; the second serves here as the name for the error
        // message, so no such file has to exist.
        SceneFileFormat::Format("{\"a\": ", "scenes/Broken.json");
        FAIL() << "no error";
    } catch (const engine::SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("scenes/Broken.json"), std::string::npos);
    }
}

// Every number of a formatted file reads back as the float (or int) the
// original gave: formatting never changes what the loader builds.
void ExpectSameValues(const nlohmann::json& a, const nlohmann::json& b, const std::string& where) {
    // Numbers are compared before the type check because 5.0 is written as 5, which the JSON
    // library parses as an integer instead of a float. Comparing as float also lets
    // 0.44799999999999995 equal 0.448.
    if (a.is_number() && b.is_number()) {
        EXPECT_EQ(a.get<float>(), b.get<float>()) << where;
        return;
    }
    ASSERT_EQ(a.type(), b.type()) << where;
    if (a.is_object()) {
        // With equal sizes, finding every key of a in b also proves that b has no extra ones; at()
        // throws if a key is missing.
        ASSERT_EQ(a.size(), b.size()) << where;
        for (auto it = a.begin(); it != a.end(); ++it)
            ExpectSameValues(it.value(), b.at(it.key()), where + "/" + it.key());
    } else if (a.is_array()) {
        ASSERT_EQ(a.size(), b.size()) << where;
        for (std::size_t i = 0; i < a.size(); ++i) ExpectSameValues(a[i], b[i], where + "/" + std::to_string(i));
    } else {
        EXPECT_EQ(a, b) << where;
    }
}

TEST(SceneFileFormat, ShippedFilesAreCanonicalAndKeepTheirValues) {
    namespace fs = std::filesystem;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(engine::TextResources::Root()) / "scenes")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Binary mode keeps line endings as they are on disk, so the comparison is byte for byte.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string text = buffer.str();
        const std::string canonical = SceneFileFormat::Format(text, entry.path().string());
        EXPECT_EQ(text, canonical) << entry.path() << " is not in the canonical form: run highway-hopper scene format";
        ExpectSameValues(nlohmann::json::parse(text), nlohmann::json::parse(canonical), entry.path().string());
        ++files;
    }
    // Without this count, an empty or wrong folder would pass with nothing checked.
    EXPECT_GT(files, 10);
}

TEST(FloatText, ShortestTextReadsBackAsTheSameFloat) {
    // Besides everyday values these cover a tiny one, one near the largest float, and a sum that
    // carries rounding error.
    const float values[] = {0.02f, -0.448f, 7.3f, 1e-7f, 3.4e38f, 123456.789f, 0.1f + 0.2f};
    for (float v : values) {
        const std::string text = engine::ShortestFloatText(v);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), v) << text;
    }
    EXPECT_EQ(engine::ShortestFloatText(0.02f), "0.02");
    // Moderately small values are written out in full; the exponent form is left for extreme ones,
    // as in the next line.
    EXPECT_EQ(engine::ShortestFloatText(1e-7f), "0.0000001");
    EXPECT_EQ(engine::ShortestFloatText(1e-20f), "1e-20");
}

}  // namespace
