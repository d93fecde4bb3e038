/*
 * Checks the commands that show or test positions, fields, speed, clocks and a second pointer, and
 * the trace that writes one JSON object per frame. Each test loads the fixture scene and sends
 * lines to the driver, or lets RunFile play a whole script, then compares printed text, trace
 * lines or errors. Where motion is needed, a small component moves the Box at a known velocity, so
 * speeds and distances can be worked out by hand. The closing table compares complete error
 * messages.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ScriptDriverFixture.h"
#include "platform/Time.h"
#include "platform/script/ScriptRun.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

// Moves its object at a fixed world velocity, per second of game time.
class Walker : public Component {
public:
    Vector3 velocity;

protected:
    // DeltaTime follows the time scale, so at scale 0 the object stands still, and at 0.5 it
    // covers half the distance in a frame.
    void OnUpdate() override { transform().SetPosition(transform().position() + velocity * Time::DeltaTime()); }
};

class ScriptViewsTest : public ScriptDriverTest {
protected:
    // Needs a loaded fixture, since the Box is used without a check. The component belongs to that
    // Box and is gone after the scene is loaded again.
    Walker* WalkBox(const Vector3& velocity) {
        auto* walker = ScriptDriver::FindPath("Box")->AddComponent<Walker>();
        walker->velocity = velocity;
        return walker;
    }
};

TEST_F(ScriptViewsTest, PrintShowsValuesAsSceneFilesWriteThem) {
    LoadFixture();
    // The "exists" line prints without the word "print" and in the same form. The "dpi" line sets
    // a value and prints nothing, so it has no line in the expected output.
    for (const char* line : {"print position \"Red Box/Top\"", "print rotation \"Main Camera\"", "print scale Box",
                             "print field Canvas/Bar Image.fillAmount", "print field Canvas/Title Text.text",
                             "print field Box MeshRenderer.size", "exists Canvas/Hidden", "print exists Nowhere",
                             "print timescale", "dpi 320", "print frame"})
        ASSERT_EQ(driver.RunLine(line), "") << line;
    // Texts are quoted and vectors stand in brackets, as in a scene file. The frame count can be
    // read here because none of the lines above runs a frame after "print frame".
    EXPECT_EQ(out.str(),
              "position Red Box/Top = [3, 1, 8]\n"
              "rotation Main Camera = [15, 0, 0]\n"
              "scale Box = [1, 1, 1]\n"
              "field Canvas/Bar Image.fillAmount = 0.25\n"
              "field Canvas/Title Text.text = \"Fixture\"\n"
              "field Box MeshRenderer.size = [1, 1, 1]\n"
              "exists Canvas/Hidden = true\n"
              "exists Nowhere = false\n"
              "timescale = 1\n"
              "frame = " +
                  std::to_string(Time::FrameCount()) + "\n");
    EXPECT_EQ(Screen::dpi, 320);
}

TEST_F(ScriptViewsTest, SpeedIsTheLastFrameMotionOverItsGameTime) {
    LoadFixture();
    // The velocity has the length 5, from the square root of 9 + 16.
    WalkBox({3, 0, 4});
    ASSERT_EQ(driver.RunLine("frames 2"), "");
    EXPECT_EQ(driver.RunLine("expect speed Box 5"), "");
    // Red Box has no walker and was not named before the frames ran, yet its speed is known and is
    // 0, not an error.
    EXPECT_EQ(driver.RunLine("expect speed \"Red Box\" 0"), "");
    ASSERT_EQ(driver.RunLine("seconds 0.1"), "");
    EXPECT_EQ(driver.RunLine("expect speed Box 5"), "") << "after seconds as after frames";

    // A frame of 1/60 second now holds 1/120 second of game time, in which the Box moves 5/120.
    // Divided by that game time the speed is still 5; divided by real time it would be 2.5.
    Time::SetTimeScale(0.5f);
    ASSERT_EQ(driver.RunLine("frames 1"), "");
    EXPECT_EQ(driver.RunLine("expect speed Box 5"), "") << "per second of game time";
    // No game time passes in this frame, so the speed cannot be a quotient; it has to read 0.
    Time::SetTimeScale(0);
    ASSERT_EQ(driver.RunLine("frames 1"), "");
    EXPECT_EQ(driver.RunLine("expect speed Box 0"), "");
    Time::SetTimeScale(1);

    // The new Box has not yet been through a frame, so there is no motion to measure. That is
    // reported as an error, which keeps it apart from an object known to stand still.
    ASSERT_EQ(driver.RunLine("load Fixture"), "");
    EXPECT_EQ(driver.RunLine("expect speed Box 0"),
              "no speed at 'Box' yet: it needs a frame run with the object there");
}

TEST_F(ScriptViewsTest, SecondPointerCountsAsATouch) {
    LoadFixture();
    ASSERT_EQ(driver.RunLine("hold 100 100"), "");
    // Each pointer adds one to the touch count and is let go by its own command.
    ASSERT_EQ(driver.RunLine("hold2 300 500"), "");
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(driver.RunLine("hold2 300 500"), "the second pointer is already held");
    // Letting go of the first pointer leaves the second one held, so the count falls to 1 and not
    // to 0.
    ASSERT_EQ(driver.RunLine("release"), "");
    EXPECT_EQ(Input::TouchCount(), 1);
    ASSERT_EQ(driver.RunLine("release2"), "");
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(driver.RunLine("release2"), "the second pointer is not held");
    EXPECT_EQ(playClicks, 0);
}

TEST_F(ScriptViewsTest, TraceWritesAJsonLinePerFrame) {
    LoadFixture();
    std::ostringstream trace;
    // The driver is handed a pointer, so the stream has to live for as long as lines are run.
    driver.SetTraceOutput(&trace);
    WalkBox({0, 0, 6});
    // A trace line carries the count after its frame has run, so the first one is one above the
    // present count.
    const long first = Time::FrameCount() + 1;
    // Two frames, then one each for hold, release and the last command, make five trace lines. The
    // second "trace" adds a path and keeps Box and Nowhere.
    ASSERT_EQ(driver.RunScript("trace Box Nowhere\nframes 2\nhold 10 10\nrelease\ntrace \"Red Box/Top\"\nframes 1"),
              "");
    std::istringstream lines(trace.str());
    std::vector<nlohmann::json> frames;
    for (std::string line; std::getline(lines, line);) frames.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(frames.size(), 5u) << trace.str();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i]["frame"], first + static_cast<long>(i));
        EXPECT_EQ(frames[i]["timeScale"], 1);
        EXPECT_NEAR(frames[i]["paths"]["Box"]["speed"].get<double>(), 6, 1e-3);
        // A traced path that finds no object is written as null and does not stop the script.
        EXPECT_TRUE(frames[i]["paths"]["Nowhere"].is_null());
    }
    // Between five records lie four steps, so the Box has moved 4 * 6 * kFrameTime along z, about
    // 0.4 at 60 frames per second.
    EXPECT_NEAR(
        frames[4]["paths"]["Box"]["position"][2].get<double>() - frames[0]["paths"]["Box"]["position"][2].get<double>(),
        4 * 6 * ScriptDriver::kFrameTime, 1e-4);
    EXPECT_EQ(frames[4]["paths"]["Red Box/Top"], nlohmann::json::parse(R"({"position": [3, 1, 8], "speed": 0,
                                                                           "active": true})"));
    // Record 3 was written before this path was added, so the key is absent, which differs from
    // the null of a path that was traced but not found.
    EXPECT_FALSE(frames[3]["paths"].contains("Red Box/Top"));
    EXPECT_GT(frames[4]["gameTime"].get<double>(), frames[0]["gameTime"].get<double>());
}

TEST_F(ScriptViewsTest, BytesThatAreNotUtf8AreWrittenReplaced) {
    LoadFixture();
    std::ostringstream trace;
    driver.SetTraceOutput(&trace);
    // The byte ff cannot occur in UTF-8, and the JSON library by default throws when asked to
    // write such a string. The output must hold the replacement character U+FFFD instead, in UTF-8
    // the bytes ef bf bd.
    ScriptDriver::FindPath("Canvas/Title")->GetComponent<Text>()->text = "Fix\xffture";
    ASSERT_EQ(driver.RunScript("trace \"Box\xff\"\nframes 1\nprint text Canvas/Title"), "");
    EXPECT_EQ(out.str(), "text Canvas/Title = \"Fix\xef\xbf\xbdture\"\n");
    // Only one frame was run, so the whole trace is a single line and parses as one document.
    const auto line = nlohmann::json::parse(trace.str());
    // The replacement applies to the key as well, and the odd path is simply one that finds
    // nothing.
    EXPECT_TRUE(line["paths"]["Box\xef\xbf\xbd"].is_null()) << trace.str();
}

TEST_F(ScriptViewsTest, TraceFileOfTheHeadlessRun) {
    const std::string path = ::testing::TempDir() + "script-views-trace.jsonl";
    std::ostringstream err;
    ASSERT_EQ(ScriptRun::RunFile(kScripts + "fixture.txt", out, err, path), ScriptRun::kPassed) << err.str();
    std::ifstream in(path);
    int lines = 0;
    // Each line must be a complete JSON value by itself, so the file can be read line by line.
    for (std::string line; std::getline(in, line); ++lines) ASSERT_TRUE(nlohmann::json::accept(line)) << line;
    // This holds because the run counts its frames from zero and writes a line for each of them.
    EXPECT_EQ(lines, Time::FrameCount());
    std::remove(path.c_str());

    // A trace file that cannot be opened gives the same result code as a script that cannot be
    // read; only the message tells them apart.
    EXPECT_EQ(ScriptRun::RunFile(kScripts + "fixture.txt", out, err, ::testing::TempDir() + "no/such/dir/t.jsonl"),
              ScriptRun::kUnreadable);
    EXPECT_NE(err.str().find("cannot write trace"), std::string::npos) << err.str();
}

TEST_F(ScriptViewsTest, AnInactiveObjectMissedByNameIsShownFromItsRoot) {
    LoadFixture();
    // A path that does not begin at a root object is searched for among active objects only. With
    // the label inactive that search fails, while the full path from Canvas still reaches it.
    ScriptDriver::FindPath("Canvas/Play/Label")->SetActive(false);
    EXPECT_EQ(driver.RunLine("expect active Play/Label false"),
              "no object at 'Play/Label' among active objects; it is inactive, and from its root it is "
              "'Canvas/Play/Label'");
    EXPECT_EQ(driver.RunLine("expect active Canvas/Play/Label false"), "");
}

TEST_F(ScriptViewsTest, AScriptNamesTheLineOfAnUnknownPath) {
    LoadFixture();
    // RunScript puts the name and line in front of the driver's own message. The message names the
    // last object the path reached and lists its children.
    EXPECT_EQ(driver.RunScript("frames 1\nprint field Canvas/Nope Text.text\n", "probe.txt"),
              "probe.txt:2: no object at 'Canvas/Nope': 'Canvas' has no child 'Nope'; its children: Title, Bar, Play, "
              "Hidden, Parked, Under, Cover");
}

// Unlike a fragment, a whole message ties these cases to the exact wording and to the fixture's
// objects and their order, so a renamed or added child changes the expected text.
struct ViewCase {
    const char* line;
    const char* error;  // the whole error; "" for success
};

class ScriptViewLines : public ScriptViewsTest, public ::testing::WithParamInterface<ViewCase> {};

// One comparison serves both outcomes, since success is the empty string.
TEST_P(ScriptViewLines, ChecksAndTheirFailures) {
    LoadFixture();
    EXPECT_EQ(driver.RunLine(GetParam().line), GetParam().error) << GetParam().line;
    EXPECT_EQ(playClicks, 0);
}

// Without a tolerance the Box at x 0 does not match 1, while 0.1 with a tolerance of 0.2 does.
// Angles match modulo a full turn, so 360, -330 and 720 equal 0, 30 and 0. Leaving out an axis is
// a usage error; "*" is the way to skip one. The frame clock reads 1 because LoadFixture runs one
// frame. "exists" succeeds on an unknown path and prints false, whereas "expect active" and
// "press" report where the path stopped.
INSTANTIATE_TEST_SUITE_P(
    Views, ScriptViewLines,
    ::testing::Values(
        // World position, rotation and scale; "*" skips an axis.
        ViewCase{"expect position \"Red Box\" 3 0.5 8", ""}, ViewCase{"expect position \"Red Box/Top\" * 1 *", ""},
        ViewCase{"expect position Box 0.1 0.5 4 0.2", ""},
        ViewCase{"expect position Box 1 * 4", "expected position at 'Box' to be [1, *, 4], found [0, 0.5, 4]"},
        ViewCase{"expect position Box 1 2",
                 "usage: expect text PATH TEXT | expect active|exists PATH true|false | "
                 "expect fill|speed PATH VALUE [TOLERANCE] | expect position|rotation|scale "
                 "PATH X Y Z [TOLERANCE] | expect field PATH Component.field VALUE "
                 "[TOLERANCE] | expect timescale|gametime|frame VALUE [TOLERANCE]"},
        ViewCase{"expect rotation \"Red Box\" 0 30 0 0.01", ""},
        ViewCase{"expect rotation \"Red Box\" 360 -330 720 0.01", ""},
        ViewCase{"expect rotation \"Main Camera\" 15 0 0 0.01", ""},
        ViewCase{"expect rotation \"Main Camera\" 15 0 10 0.01",
                 "expected rotation at 'Main Camera' to be [15, 0, 10], found [15, 0, 0]"},
        ViewCase{"expect scale \"Red Box/Top\" 1 1 1", ""},
        ViewCase{"expect scale Box 2 * *", "expected scale at 'Box' to be [2, *, *], found [1, 1, 1]"},
        // Configured fields, by the names scene files use.
        ViewCase{"expect field Canvas/Bar Image.fillAmount 0.25", ""},
        ViewCase{"expect field Canvas/Bar Image.color \"[0.2, 0.85, 0.3, 1]\"", ""},
        ViewCase{"expect field Canvas/Title Text.text Fixture", ""},
        ViewCase{"expect field \"Main Camera\" Camera.fieldOfView 59 1", ""},
        ViewCase{"expect field Box Rigidbody.isKinematic true", ""},
        ViewCase{"expect field Canvas/Title Text.fontSize 20",
                 "expected Text.fontSize at 'Canvas/Title' to be 20, found 24"},
        ViewCase{"expect field Canvas/Title Text.text Play",
                 "expected Text.text at 'Canvas/Title' to be \"Play\", found \"Fixture\""},
        ViewCase{"expect field Canvas/Bar Image.fillAmount full",
                 "'full' is not a value (write it as a scene file does)"},
        ViewCase{"expect field Canvas/Title Button.interactable true",
                 "no component 'Button' at 'Canvas/Title'; it has Text"},
        ViewCase{"print field Box Rigidbody.mass",
                 "Rigidbody at 'Box' has no field 'mass'; its fields: drag, angularDrag, useGravity, isKinematic, "
                 "freezeRotationX, freezeRotationY, freezeRotationZ"},
        ViewCase{"print field Box Rigidbody", "a field is named Component.field, not 'Rigidbody'"},
        // Bytes that are not UTF-8 are shown replaced, never thrown on.
        ViewCase{"expect text Canvas/Title \"\xff\"",
                 "expected text at 'Canvas/Title' to be \"\xef\xbf\xbd\", found \"Fixture\""},
        ViewCase{"expect field Canvas/Title Text.text \"\xff\"",
                 "expected Text.text at 'Canvas/Title' to be \"\xef\xbf\xbd\", found \"Fixture\""},
        // Existence never fails by itself; a wrong expectation does.
        ViewCase{"expect exists Nowhere false", ""}, ViewCase{"expect exists Canvas/Hidden true", ""},
        ViewCase{"expect exists \"Red Box/Top\" false", "expected exists at 'Red Box/Top' to be false, found true"},
        ViewCase{"exists Canvas/Nope/Deeper", ""},
        // The engine's clocks.
        ViewCase{"expect timescale 1", ""},
        ViewCase{"expect timescale 0.5 0.1", "expected timescale to be 0.5, found 1"},
        ViewCase{"expect gametime 0 100", ""}, ViewCase{"expect frame -1", "expected frame to be -1, found 1"},
        ViewCase{"print timescale now",
                 "usage: print text|active|fill|exists|position|rotation|scale|speed PATH | "
                 "field PATH Component.field | timescale | gametime | frame"},
        // Unknown paths name what exists where the path stops.
        ViewCase{"expect active Canvas/Nope true",
                 "no object at 'Canvas/Nope': 'Canvas' has no child 'Nope'; its children: Title, Bar, Play, Hidden, "
                 "Parked, Under, Cover"},
        ViewCase{"print position Canvas/Play/Label/Glyph",
                 "no object at 'Canvas/Play/Label/Glyph': 'Canvas/Play/Label' has no child 'Glyph'; it has no "
                 "children"},
        ViewCase{"press Nope",
                 "no object at 'Nope'; the root objects: Main Camera, Sun, Road, Box, Red Box, EventSystem, Canvas"},
        // Input and density.
        ViewCase{"hold2 1", "usage: hold2 X Y"}, ViewCase{"release2", "the second pointer is not held"},
        ViewCase{"dpi 0", "usage: dpi N (N > 0)"}, ViewCase{"dpi many", "usage: dpi N (N > 0)"},
        ViewCase{"trace", "usage: trace PATH..."}, ViewCase{"trace Box", ""}),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
