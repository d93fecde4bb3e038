/*
 * Drives the fixture scene with script commands and checks their effects on frames, input, clicks
 * and printed text. RunLine gives an empty string for success and otherwise the error text, while
 * RunScript stops at the first error and puts the script's name and line in front. Tests that need
 * objects call LoadFixture first, which also runs one frame and starts counting clicks on the Play
 * button. A table of single lines at the end covers expectations and error messages.
 */
#include "ScriptDriverFixture.h"

#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/script/ScriptRun.h"

using namespace engine;

namespace {

// RunFile is called without the fixture's driver; the tests see it through its result code and the
// two streams.
TEST_F(ScriptDriverTest, FixtureScriptPassesAndFailingScriptFails) {
    std::ostringstream err;
    EXPECT_EQ(ScriptRun::RunFile(kScripts + "fixture.txt", out, err), ScriptRun::kPassed) << err.str();
    EXPECT_NE(out.str().find("text Canvas/Play/Label = \"Play\""), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("fill Canvas/Bar = 0.25"), std::string::npos) << out.str();

    // A new stream keeps messages of the passing run out of the checks on the failing ones.
    std::ostringstream err2;
    EXPECT_EQ(ScriptRun::RunFile(kScripts + "fixture-fails.txt", out, err2), ScriptRun::kFailed);
    EXPECT_NE(err2.str().find("fixture-fails.txt:4: cannot press 'Canvas/Hidden'"), std::string::npos) << err2.str();
    EXPECT_EQ(ScriptRun::RunFile(kScripts + "no-such-script.txt", out, err2), ScriptRun::kUnreadable);
    // On Linux a directory can be opened as a file stream and only reading it fails, so a reader
    // that checks just the opening would see an empty script and pass it.
    EXPECT_EQ(ScriptRun::RunFile(kScripts, out, err2), ScriptRun::kUnreadable) << "a directory is not an empty script";
    EXPECT_NE(err2.str().find("cannot read script '" + kScripts + "'"), std::string::npos) << err2.str();
}

TEST_F(ScriptDriverTest, FramesAndSecondsAdvanceFixedFrames) {
    // Counts are compared with this start value, so the test does not depend on frames run before
    // it.
    long start = Time::FrameCount();
    ASSERT_EQ(driver.RunLine("frames 3"), "");
    EXPECT_EQ(Time::FrameCount(), start + 3);
    ASSERT_EQ(driver.RunLine("seconds 0.5"), "");
    // Half a second at 60 frames per second is 30 frames, on top of the 3 already run: 33.
    EXPECT_EQ(Time::FrameCount(), start + 33);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60);
}

TEST_F(ScriptDriverTest, PressClicksAButtonAPlayerCouldHit) {
    LoadFixture();
    ASSERT_EQ(driver.RunLine("press Canvas/Play"), "");
    EXPECT_EQ(playClicks, 1);
}

TEST_F(ScriptDriverTest, PointerCommandsFeedInputFrameByFrame) {
    LoadFixture();
    // The point is halfway across the 540 wide screen and lies on the Play button, as the click
    // after the release confirms. The press is still reported once the command has returned, so
    // the tests can read the input state of its last frame.
    ASSERT_EQ(driver.RunLine("hold 270 720"), "");
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_TRUE(Input::PointerPressed());
    ASSERT_EQ(driver.RunLine("release"), "");
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(playClicks, 1) << "down and up on the Play button click it";

    // This point is away from Play. The drag adds its offsets to it, 100 + 40 and 100 - 20, which
    // gives (140, 80), and the release there must not add a click.
    ASSERT_EQ(driver.RunLine("hold 100 100"), "");
    ASSERT_EQ(driver.RunLine("drag 40 -20 4"), "");
    EXPECT_EQ(Input::PointerPosition(), Vector2(140, 80));
    EXPECT_TRUE(Input::PointerHeld());
    ASSERT_EQ(driver.RunLine("release"), "");
    EXPECT_EQ(playClicks, 1);

    ASSERT_EQ(driver.RunLine("back"), "");
    // The back press lasts for one frame: it is visible after the command and gone after the next
    // frame.
    EXPECT_TRUE(Input::BackPressed());
    ASSERT_EQ(driver.RunLine("frames 1"), "");
    EXPECT_FALSE(Input::BackPressed());
}

TEST_F(ScriptDriverTest, PrintWritesWhatTheSceneShows) {
    LoadFixture();
    ASSERT_EQ(driver.RunLine("print text Canvas/Title"), "");
    ASSERT_EQ(driver.RunLine("print active Canvas/Hidden"), "");
    ASSERT_EQ(driver.RunLine("print fill Canvas/Bar"), "");
    // The whole output is compared, so this also shows that loading the scene and running frames
    // print nothing.
    EXPECT_EQ(out.str(), "text Canvas/Title = \"Fixture\"\nactive Canvas/Hidden = false\nfill Canvas/Bar = 0.25\n");
}

TEST_F(ScriptDriverTest, ScriptStopsAtTheFirstFailingLine) {
    LoadFixture();
    long start = Time::FrameCount();
    std::string error = driver.RunScript("frames 1\n\n# comment\nbogus 1\nframes 5\n", "t.txt");
    EXPECT_EQ(error, "t.txt:4: unknown command 'bogus'");
    EXPECT_EQ(Time::FrameCount(), start + 1);
    // With Windows line endings the carriage return must be dropped, or the last word would be
    // "true\r" and not be understood.
    EXPECT_EQ(driver.RunScript("frames 1\r\nexpect active Box true\r\n"), "");
}

// One script line and what it should report, run against a freshly loaded fixture.
struct LineCase {
    const char* line;
    const char* error;  // fragment the error must hold; "" for success
};

class ScriptDriverLines : public ScriptDriverTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ScriptDriverLines, ChecksAndFailures) {
    LoadFixture();
    std::string error = driver.RunLine(GetParam().line);
    // Success needs its own branch: an empty fragment is found in any string, so the search below
    // would pass whatever error came back.
    if (*GetParam().error == '\0') {
        EXPECT_EQ(error, "") << GetParam().line;
    } else {
        EXPECT_NE(error.find(GetParam().error), std::string::npos) << GetParam().line << "\nerror: " << error;
    }
    // No line in the table may click Play, and that includes the presses that are refused.
    EXPECT_EQ(playClicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Script, ScriptDriverLines,
    ::testing::Values(LineCase{"expect text Canvas/Title Fixture", ""},
                      LineCase{"expect text \"Canvas/Title\" \"Wrong\"",
                               "expected text at 'Canvas/Title' to be \"Wrong\", found \"Fixture\""},
                      LineCase{"expect active Canvas/Hidden false", ""},
                      LineCase{"expect active Canvas/Hidden/Label true", "found false"},
                      LineCase{"expect active /Canvas true", ""}, LineCase{"expect fill Canvas/Bar 0.25", ""},
                      LineCase{"expect fill Canvas/Bar 0.5", "expected fill at 'Canvas/Bar' to be 0.5, found 0.25"},
                      LineCase{"expect fill Canvas/Bar 0.3 0.1", ""},
                      LineCase{"expect fill Canvas/Title 1", "no image at 'Canvas/Title'"},
                      LineCase{"expect text Box x", "no text at 'Box'"},
                      LineCase{"expect colour Box 1", "unknown value 'colour' (text, active, fill, exists"},
                      LineCase{"expect active Nowhere true", "no object at 'Nowhere'"},
                      LineCase{"expect active Box maybe", "usage: expect"},
                      LineCase{"press Canvas/Hidden", "cannot press 'Canvas/Hidden': 'Canvas/Hidden' is inactive"},
                      LineCase{"press Canvas/Parked", "is off the screen"},
                      LineCase{"press Canvas/Under", "is covered by 'Canvas/Cover'"},
                      LineCase{"press Canvas/Title", "no button or toggle at 'Canvas/Title'"},
                      LineCase{"press Nowhere", "no object at 'Nowhere'"}, LineCase{"jump 3", "unknown command 'jump'"},
                      LineCase{"frames x", "usage: frames N"}, LineCase{"frames -1", "usage: frames N"},
                      LineCase{"seconds", "usage: seconds S"}, LineCase{"release", "the pointer is not held"},
                      LineCase{"drag 1 1", "drag needs a held pointer"}, LineCase{"hold 1", "usage: hold X Y"},
                      LineCase{"load Nowhere", "no scene 'Nowhere'"},
                      LineCase{"print text \"Canvas/Title", "unterminated quote"}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
