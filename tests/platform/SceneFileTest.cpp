/*
 * Builds scenes from JSON text and checks the resulting objects, their components and field
 * values, as well as the errors for faulty input. Tests hand in their text through SetScene and
 * SetTemplate and then call SceneFiles::Build, or register the scene and load it through the
 * engine. A failed build must return false, name the file and the place of the fault, and leave
 * the engine as it was. The table at the end holds one faulty scene per kind of error.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "platform/DebugLog.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneFiles.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"

using namespace engine;
using namespace scene_test;

namespace {

class SceneFileTest : public SceneTest {};

TEST_F(SceneFileTest, ReadsEveryKindOfField) {
    // The template has to exist before the build, because the spawn fields below name it and an
    // unknown template name is an error.
    SetTemplate("Smoke", R"({"components": []})");
    SetScene("Kinds", R"({"objects": [
      {"name": "A", "layer": 10, "tag": "Player", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
       "components": [{"component": "TestMover", "laneCount": 3, "laneWidth": 1.5, "flag": true, "label": "x",
         "size": [5, 6], "offset": [7, 8, 9], "turn": [90, 0, 0], "tint": [0.5, 0.25, 0], "curve": [[0, 0], [2, 4, 0, 0]],
         "spawn": "Smoke", "target": ".", "counts": [1, 2, 3], "weights": [0.5, 2], "names": ["p", "q"],
         "points": [[1, 0, 0]], "colors": [[1, 0, 0, 0.5]], "spawns": ["Smoke", null], "marks": [".", null],
         "handler": "Test.Click", "peer": null}, {"component": "TestMover", "enabled": false}]}
    ]})");
    std::string error;
    ASSERT_TRUE(SceneFiles::Build("Kinds", &error)) << error;
    SceneObject* a = SceneObject::Find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->layer(), 10);
    EXPECT_EQ(a->tag, "Player");
    EXPECT_EQ(a->transform().localPosition(), Vector3(1, 2, 3));
    // A turn of 90 degrees about y takes forward from +z to +x. It is compared with a tolerance
    // because the rotation goes through trigonometry.
    Vector3 f = a->transform().forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
    EXPECT_EQ(a->transform().localScale(), Vector3(2, 2, 2));
    auto movers = a->GetComponents<TestMover>();
    ASSERT_EQ(movers.size(), 2u);
    TestMover& m = *movers[0];
    EXPECT_EQ(m.laneCount, 3);
    EXPECT_FLOAT_EQ(m.laneWidth, 1.5f);
    EXPECT_TRUE(m.flag);
    EXPECT_EQ(m.label, "x");
    EXPECT_EQ(m.size, Vector2(5, 6));
    EXPECT_EQ(m.offset, Vector3(7, 8, 9));
    // A pitch of 90 degrees about x turns forward straight down, so y is -1.
    EXPECT_NEAR((m.turn * Vector3::Forward()).y, -1, 1e-5) << "Euler degrees";
    EXPECT_EQ(m.tint, Color(0.5f, 0.25f, 0, 1)) << "alpha defaults to 1";
    // A curve key may hold two numbers or four. Time 2 is exactly the second key, so the result is
    // its value 4 whatever the curve does in between.
    EXPECT_FLOAT_EQ(m.curve.Evaluate(2), 4);
    EXPECT_EQ(m.spawn.name, "Smoke");
    // The path "." means the object that holds the component. Here the field refers to a
    // transform, while the same path in marks below gives the object itself.
    EXPECT_EQ(m.target.Get(), &a->transform());
    EXPECT_EQ(m.counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m.weights, (std::vector<float>{0.5f, 2}));
    EXPECT_EQ(m.names, (std::vector<std::string>{"p", "q"}));
    EXPECT_EQ(m.points, (std::vector<Vector3>{{1, 0, 0}}));
    EXPECT_EQ(m.colors, (std::vector<Color>{{1, 0, 0, 0.5f}}));
    // A null in a list keeps its place as an empty reference, so the list stays two long.
    EXPECT_EQ(m.spawns, (std::vector<TemplateRef>{{"Smoke"}, {}}));
    ASSERT_EQ(m.marks.size(), 2u);
    EXPECT_EQ(m.marks[0].Get(), a);
    EXPECT_EQ(m.marks[1].Get(), nullptr);
    EXPECT_EQ(m.handler, "Test.Click");
    EXPECT_FALSE(movers[1]->enabled());
    // Exactly one creation for each listed component. The error cases below rely on the same
    // counter staying at 0.
    EXPECT_EQ(TestMover::creations, 2);
}

TEST_F(SceneFileTest, RegisteredSceneLoadsThroughTheEngine) {
    SetScene("Small", R"({"objects": [{"name": "Only", "components": [{"component": "TestMarker", "id": 4}]}]})");
    SceneFiles::Register("Small");
    // Stands in the engine before the load, to show that loading a scene removes the objects of
    // the previous one.
    SceneObject::Create("Leftover");
    ASSERT_TRUE(Engine::Get().LoadSceneNow("Small"));
    EXPECT_EQ(SceneObject::Find("Leftover"), nullptr);
    ASSERT_NE(SceneObject::Find("Only"), nullptr);
    EXPECT_EQ(SceneObject::Find("Only")->GetComponent<TestMarker>()->id, 4);
}

TEST_F(SceneFileTest, EveryFileInTheScenesFolderIsRegistered) {
    std::vector<std::string> names = SceneFiles::RegisterAll();
    // Checking for one known name makes sure the loop below does not pass on an empty list.
    EXPECT_NE(std::find(names.begin(), names.end(), "Fixture"), names.end());
    for (const std::string& name : names) EXPECT_TRUE(Engine::Get().HasScene(name)) << name;
}

TEST_F(SceneFileTest, UiObjectsGetRectTransformsAndCheckedHandlers) {
    // The UI component names must be known before the build, or the scene would fail with an
    // unknown component.
    RegisterUiComponents();
    SetScene("Ui", R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"component": "Canvas"}], "children": [
      {"name": "Go", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "sizeDelta": [80, 30], "anchoredPosition": [50, -40]},
       "scale": [1.5, 1.5, 1], "components": [{"component": "Image"}, {"component": "Button", "handler": "Test.Click"}],
       "children": [{"name": "Label", "rect": {}, "components": [{"component": "Text", "text": "Go!"}]}]}]}]})");
    std::string error;
    ASSERT_TRUE(SceneFiles::Build("Ui", &error)) << error;
    SceneObject* go = SceneObject::Find("Canvas/Go");
    // The "rect" key makes the object's transform a RectTransform, so the cast fails if the key
    // was ignored. The plain "scale" key still applies to such an object.
    auto* rect = dynamic_cast<RectTransform*>(&go->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchorMin(), Vector2(0, 1));
    EXPECT_EQ(rect->sizeDelta(), Vector2(80, 30));
    EXPECT_EQ(rect->anchoredPosition(), Vector2(50, -40));
    EXPECT_EQ(rect->localScale(), Vector3(1.5f, 1.5f, 1));
    EXPECT_EQ(go->GetComponent<Button>()->handler, "Test.Click");

    // The copy is placed under the same parent as the original and must bring along its rect
    // values and its children.
    SceneObject* copy = Instantiate(go, go->transform().parent());
    auto* copyRect = dynamic_cast<RectTransform*>(&copy->transform());
    ASSERT_NE(copyRect, nullptr) << "a copy of a UI object gets a rect transform";
    EXPECT_EQ(copyRect->sizeDelta(), Vector2(80, 30));
    EXPECT_EQ(copyRect->anchoredPosition(), Vector2(50, -40));
    // The label is looked up beneath the copy, so the original's label cannot answer for it.
    EXPECT_EQ(copy->transform().Find("Label")->sceneObject().GetComponent<Text>()->text, "Go!");

    SetScene("BadUi", R"({"objects": [{"name": "Canvas", "rect": {}, "children": [
      {"name": "B", "rect": {}, "components": [{"component": "Button", "handler": "Nope.Handler"}]}]}]})");
    EXPECT_FALSE(SceneFiles::Build("BadUi", &error));
    // Messages run from the outside in: file, object path, component, then the fault.
    EXPECT_NE(error.find("scenes/BadUi.json: Canvas/B: Button: unknown handler 'Nope.Handler'"), std::string::npos)
        << error;
}

// The label becomes part of the test name, so it must be unique and hold only letters, digits or
// underscores. A null scene means that no scene text is set at all.
struct ErrorCase {
    const char* label;
    const char* scene;
    const char* message;  // fragment the error must hold
};

class SceneFileErrors : public SceneTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(SceneFileErrors, FailWithAClearMessageAndLeaveNothing) {
    const ErrorCase& c = GetParam();
    // All three templates are set for each case, though only some scenes use them: one that
    // contains itself, one with text where a whole number belongs, and one sound template with a
    // single child.
    SetTemplate("Self", R"({"children": [{"template": "Self"}]})");
    SetTemplate("BadPart", R"({"name": "BadPart", "components": [{"component": "TestMover", "laneCount": "four"}]})");
    SetTemplate("Plain", R"({"name": "Plain", "children": [{"name": "C"}]})");
    // Skipped for the NoFile case, so that "Bad" has no text and the build reports a missing scene
    // file.
    if (c.scene) SetScene("Bad", c.scene);
    // An object that was there before, so the count can show both additions and removals. It is
    // marked to outlive a scene load.
    SceneObject::DontDestroyOnLoad(SceneObject::Create("Kept"));
    std::size_t before = Engine::Get().ObjectCount();
    std::string error;
    DebugLog::StartCapture();
    EXPECT_FALSE(SceneFiles::Build("Bad", &error));
    // Capture ends before the checks, so it covers only what the failing build logs.
    DebugLog::StopCapture();
    EXPECT_NE(error.find(c.message), std::string::npos) << "error: " << error << "\nwanted: " << c.message;
    // A search with rfind from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(error.rfind("scenes/", 0), 0u) << "names the file first: " << error;
    EXPECT_EQ(Engine::Get().ObjectCount(), before) << "a failed load leaves nothing behind";
    // Holds even where the fault lies deep in a child or a template, so faults have to be found
    // before the first component is created.
    EXPECT_EQ(TestMover::creations, 0) << "no component of a failed load is created";
    // Runs one frame so that anything the failed build had left queued would show up here.
    Engine::Get().RunFrames(1, 1.0f / 60);
}

// Names are matched exactly: "lanecount" is not laneCount, and the key "postion" is misspelled on
// purpose. Values are not bent to fit either, so 2.5 is refused for a whole number instead of
// being rounded. A fault inside a template is reported under the template's file, as with BadPart,
// while an override that misses its child is reported under the scene that wrote it. A path to a
// missing object and a path to an object lacking the component, as with "/A", give different
// messages.
INSTANTIATE_TEST_SUITE_P(
    SceneFile, SceneFileErrors,
    ::testing::Values(
        ErrorCase{"UnknownComponent",
                  R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"component": "Nope"}]}]}]})",
                  "scenes/Bad.json: A/B: unknown component 'Nope'"},
        ErrorCase{"UnknownField",
                  R"({"objects": [{"name": "A", "components": [{"component": "TestMover", "lanecount": 3}]}]})",
                  "scenes/Bad.json: A: TestMover: unknown field 'lanecount'"},
        ErrorCase{"UnknownHandler",
                  R"({"objects": [{"name": "A", "components": [{"component": "TestMover", "handler": "No.Such"}]}]})",
                  "A: TestMover: unknown handler 'No.Such'"},
        ErrorCase{"BadJson", R"({"objects": [{"name": "A",]})", "scenes/Bad.json: bad JSON"},
        ErrorCase{"NotAnObject", R"([1, 2])", "a scene file holds an object"},
        ErrorCase{"WrongKind",
                  R"({"objects": [{"name": "A", "components": [{"component": "TestMover", "laneCount": 2.5}]}]})",
                  "A: TestMover: field 'laneCount': expected a whole number"},
        ErrorCase{"WrongVector", R"({"objects": [{"name": "A", "position": [1, 2]}]})",
                  "A: position: expected [x, y, z]"},
        ErrorCase{"UnknownObjectKey", R"({"objects": [{"name": "A", "postion": [1, 2, 3]}]})",
                  "A: unknown key 'postion'"},
        ErrorCase{"MissingName", R"({"objects": [{"name": "A", "children": [{"layer": 3}]}]})",
                  "A: object without a \"name\""},
        ErrorCase{"NoSuchPath",
                  R"({"objects": [{"name": "A", "components": [{"component": "TestMover", "target": "Nowhere"}]}]})",
                  "A: TestMover: field 'target': no object at 'Nowhere'"},
        ErrorCase{
            "PathWithoutComponent",
            R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"component": "TestMover", "peer": "/A"}]}]})",
            "B: TestMover: field 'peer': object '/A' has no component"},
        ErrorCase{"UnknownTemplateObject", R"({"objects": [{"name": "A", "children": [{"template": "Ghost"}]}]})",
                  "no such template 'Ghost'"},
        ErrorCase{"UnknownTemplateField",
                  R"({"objects": [{"name": "A", "components": [{"component": "TestMover", "spawns": ["Ghost"]}]}]})",
                  "field 'spawns': unknown template 'Ghost'"},
        ErrorCase{"TemplateContainsItself", R"({"objects": [{"template": "Self"}]})",
                  "template 'Self' contains itself"},
        ErrorCase{"FaultInsideTemplate", R"({"objects": [{"name": "A", "children": [{"template": "BadPart"}]}]})",
                  "scenes/templates/BadPart.json: BadPart: TestMover: field 'laneCount'"},
        ErrorCase{"OverrideOfMissingChild",
                  R"({"objects": [{"template": "Plain", "overrides": {"Missing": {"active": false}}}]})",
                  "scenes/Bad.json: Plain: no child 'Missing' to override"},
        ErrorCase{"ComponentWithoutType", R"({"objects": [{"name": "A", "components": [{"laneCount": 3}]}]})",
                  "a component must be an object naming its \"component\" type"},
        ErrorCase{"RectOnPlainObject", R"({"objects": [{"template": "Plain", "rect": {}}]})",
                  "Plain: 'rect' given for an object without a rect transform"},
        ErrorCase{"NoFile", nullptr, "scenes/Bad.json: no such scene file"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.label); });

}  // namespace
