/*
 * Checks how objects are built from JSON templates and copied while live. The fixture feeds two
 * templates in as text overrides, the tests call Instantiate, SceneFiles::Build or Templates::Get,
 * and then compare field values, references and the creation counter of TestMover with what the
 * JSON says. One helper verifies that a Car's references stay inside that Car, and several tests
 * run it on more than one copy. The counter and the created... fields tell what had already
 * happened by the time OnCreate ran. The last test replaces the asset root with a temporary
 * directory to watch when the disk is asked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "SceneTestSupport.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/SceneFiles.h"

using namespace engine;
using namespace scene_test;

namespace {

// The root mover leaves out laneWidth, so its code default must show, while the mover on Body sets
// it to 2. Reference paths without a leading slash start at the object that holds the component,
// and "." is that object itself. Body is inactive, which lets the tests tell created components
// from merely built ones.
const char* kCar = R"({
  "name": "Car",
  "layer": 9,
  "components": [
    {"component": "TestMover", "laneCount": 6, "label": "car", "spawn": "Smoke",
     "target": "EndPoint", "peer": "Body", "marks": ["EndPoint", "."]}
  ],
  "children": [
    {"name": "EndPoint", "position": [0, 0, 4.5]},
    {"name": "Body", "active": false, "components": [{"component": "TestMover", "laneWidth": 2}]}
  ]
})";

// It has no name and no children. The disk test also writes this text into its template files, so
// it has to stay a valid template by itself.
const char* kSmoke = R"({"components": [{"component": "TestMarker", "id": 7}]})";

class SceneTemplateTest : public SceneTest {
protected:
    // The base SetUp has to run first: it clears the text overrides and the template cache, so
    // templates set before it would be lost.
    void SetUp() override {
        SceneTest::SetUp();
        SetTemplate("Car", kCar);
        SetTemplate("Smoke", kSmoke);
    }
    // Gives null when the path finds nothing. Most callers dereference the result at once, so a
    // missing child ends the test process instead of failing one check.
    static SceneObject* Child(SceneObject* o, const char* path) {
        Transform* t = o->transform().Find(path);
        return t ? &t->sceneObject() : nullptr;
    }
    // The references of a Car copy point into that copy.
    static void ExpectRefsInside(SceneObject* car) {
        // The ASSERT lines leave only this helper, and the calling test goes on after a failure
        // here.
        auto* mover = car->GetComponent<TestMover>();
        ASSERT_NE(mover, nullptr);
        // Each reference is compared by address with the object of the expected type: a Transform
        // for target, a TestMover for peer and whole objects for marks. Equal values in another
        // copy of Car would not pass.
        EXPECT_EQ(mover->target.Get(), &Child(car, "EndPoint")->transform());
        EXPECT_EQ(mover->peer.Get(), Child(car, "Body")->GetComponent<TestMover>());
        ASSERT_EQ(mover->marks.size(), 2u);
        EXPECT_EQ(mover->marks[0].Get(), Child(car, "EndPoint"));
        EXPECT_EQ(mover->marks[1].Get(), car);
    }
};

TEST_F(SceneTemplateTest, InstantiateKeepsConfiguredValuesChildrenAndName) {
    SceneObject* car = Instantiate("Car", Vector3(1, 0, 10), Quaternion::Identity());
    ASSERT_NE(car, nullptr);
    // The copy's name is the template's name with "(Clone)" added.
    EXPECT_EQ(car->name(), "Car(Clone)");
    EXPECT_EQ(car->layer(), 9);
    auto* mover = car->GetComponent<TestMover>();
    EXPECT_EQ(mover->laneCount, 6);
    EXPECT_FLOAT_EQ(mover->laneWidth, 7.3f) << "an absent field keeps its code default";
    EXPECT_EQ(mover->label, "car");
    EXPECT_EQ(mover->spawn.name, "Smoke");
    // The created... fields are written in OnCreate alone, so these three checks prove an order:
    // values, placement and references must all be in place before OnCreate runs.
    EXPECT_EQ(mover->createdLaneCount, 6) << "OnCreate sees configured values";
    EXPECT_EQ(mover->createdPosition, Vector3(1, 0, 10)) << "OnCreate sees the placement";
    EXPECT_EQ(mover->createdTarget, &Child(car, "EndPoint")->transform()) << "and bound references";
    ExpectRefsInside(car);

    ASSERT_EQ(car->transform().childCount(), 2);
    // The child's local z of 4.5 is added to the root's 10, as the rotation is the identity and
    // the scale is untouched: 14.5.
    EXPECT_EQ(Child(car, "EndPoint")->transform().position(), Vector3(1, 0, 14.5f));
    SceneObject* body = Child(car, "Body");
    EXPECT_FALSE(body->activeSelf());
    EXPECT_FLOAT_EQ(body->GetComponent<TestMover>()->laneWidth, 2);
    // Two movers exist, one on the root and one on Body, yet only the root's has run OnCreate.
    EXPECT_EQ(TestMover::creations, 1) << "the inactive child is not created";

    // This copy hangs below the first one, so two objects named EndPoint and two named Body now
    // share a tree. Both cars are checked to show that the new copy bound to its own children and
    // left the first car's references alone.
    SceneObject* second = Instantiate(TemplateRef{"Car"}, &car->transform());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->transform().parent(), &car->transform());
    ExpectRefsInside(second);
    ExpectRefsInside(car);
}

TEST_F(SceneTemplateTest, UnknownOrBrokenTemplateGivesNullAndLeavesNothing) {
    // The unregistered component sits on a child, so the failure comes below the root, and a tree
    // left half built would show in the object count.
    SetTemplate("Broken", R"({"name": "Broken", "children": [{"name": "X", "components": [{"component": "Nope"}]}]})");
    // Taken after the templates are set and before the first attempt, so all three failures
    // together must leave the count where it was.
    std::size_t before = Engine::Get().ObjectCount();
    EXPECT_EQ(Instantiate("Ghost"), nullptr);
    EXPECT_EQ(Instantiate("Broken"), nullptr);
    EXPECT_EQ(Instantiate(TemplateRef{}), nullptr);
    EXPECT_EQ(Engine::Get().ObjectCount(), before);
}

TEST_F(SceneTemplateTest, LiveCopyCarriesRunTimeValuesAndRemapsInnerReferences) {
    SceneObject* outside = SceneObject::Create("Outside");
    // The mover comes from the registry by name, as it does for scene files, and arrives as a base
    // pointer, hence the cast.
    auto* outsideMover = static_cast<TestMover*>(outside->AddComponentInstance(ComponentRegistry::Create("TestMover")));
    SceneObject* car = Instantiate("Car");
    auto* mover = car->GetComponent<TestMover>();
    // The values set from here on differ from the code defaults and from the Car template, so a
    // copy rebuilt from the template instead of the live object would fail the checks below.
    mover->laneCount = 9;
    mover->flag = true;
    mover->size = {3, 4};
    mover->offset = {1, 2, 3};
    mover->turn = Quaternion::Euler(0, 30, 0);
    mover->tint = {0.1f, 0.2f, 0.3f, 0.4f};
    mover->curve = AnimationCurve::Linear(0, 0, 1, 5);
    mover->counts = {1, 2};
    mover->weights = {0.5f};
    mover->names = {"a", "b"};
    mover->points = {{1, 1, 1}};
    mover->colors = {Color::Red()};
    mover->spawns = {TemplateRef{"Smoke"}};
    // In the template peer points at Body, inside the car. It now points outside, while target and
    // marks still point inside, so one copy shows both treatments of a reference.
    mover->peer = outsideMover;
    car->transform().SetLocalScale({2, 2, 2});
    // The component's enabled flag and the object's active flag are set to opposite values, to
    // show that each is copied separately.
    Child(car, "Body")->GetComponent<TestMover>()->SetEnabled(false);
    Child(car, "Body")->SetActive(true);

    SceneObject* copy = Instantiate(car, Vector3(0, 0, 50), Quaternion::Identity());
    ASSERT_NE(copy, nullptr);
    // The source is itself a copy named "Car(Clone)", and the suffix is added again rather than
    // replaced.
    EXPECT_EQ(copy->name(), "Car(Clone)(Clone)");
    EXPECT_EQ(copy->layer(), 9);
    EXPECT_EQ(copy->transform().position(), Vector3(0, 0, 50));
    EXPECT_EQ(copy->transform().localScale(), Vector3(2, 2, 2));
    auto* c = copy->GetComponent<TestMover>();
    EXPECT_EQ(c->laneCount, 9);
    // VisitFields leaves createdLaneCount out and the source still holds 6 there, so a 9 can only
    // come from the copy's own OnCreate reading the value already carried over.
    EXPECT_EQ(c->createdLaneCount, 9);
    EXPECT_TRUE(c->flag);
    EXPECT_EQ(c->size, Vector2(3, 4));
    EXPECT_EQ(c->offset, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(c->turn.y, mover->turn.y);
    EXPECT_FLOAT_EQ(c->turn.w, mover->turn.w);
    EXPECT_EQ(c->tint, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_FLOAT_EQ(c->curve.Evaluate(1), 5);
    EXPECT_EQ(c->counts, (std::vector<int>{1, 2}));
    EXPECT_EQ(c->weights, (std::vector<float>{0.5f}));
    EXPECT_EQ(c->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(c->points.size(), 1u);
    EXPECT_EQ(c->colors, (std::vector<Color>{Color::Red()}));
    EXPECT_EQ(c->spawns, (std::vector<TemplateRef>{{"Smoke"}}));
    EXPECT_EQ(c->peer.Get(), outsideMover) << "a reference out of the copied subtree keeps its target";
    // References into the copied subtree move to the matching object of the copy, and "." becomes
    // the copy's root.
    EXPECT_EQ(c->target.Get(), &Child(copy, "EndPoint")->transform());
    EXPECT_EQ(c->marks[1].Get(), copy);
    SceneObject* body = Child(copy, "Body");
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->activeSelf());
    EXPECT_FALSE(body->GetComponent<TestMover>()->enabled());
}

TEST_F(SceneTemplateTest, CopyPlacedUnderItsOwnOriginIsMadeOnce) {
    SceneObject* car = Instantiate("Car");
    // The new parent is the object being copied. If the copy were attached before the children had
    // been walked, it could be taken for one of them and be copied into itself. The copy must have
    // the two template children, and the car those two plus the copy.
    SceneObject* copy = Instantiate(car, &car->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().childCount(), 2);
    EXPECT_EQ(car->transform().childCount(), 3);
}

TEST_F(SceneTemplateTest, PrototypeIsReadableButNeverLive) {
    // The same reference is used before and after the scene load below, so the template data has
    // to stay at its address.
    const TemplateData& data = Templates::Get("Car");
    ASSERT_TRUE(data.valid());
    auto* mover = data.GetComponent<TestMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->laneCount, 6);
    // The prototype's references are bound within the prototype, just as in a copy.
    EXPECT_EQ(mover->target.Get(), &data.Prototype()->transform().Find("EndPoint")->transform());
    EXPECT_EQ(data.Prototype(), data.Prototype()) << "built once";
    // The prototype is fully built and readable, but OnCreate has not run, a search by name does
    // not find it, and it is not among the engine's root objects.
    EXPECT_EQ(TestMover::creations, 0);
    EXPECT_EQ(SceneObject::Find("Car"), nullptr);
    for (Transform* root : Engine::Get().RootTransforms()) EXPECT_NE(&root->sceneObject(), data.Prototype());

    // The builder reports success and makes nothing, so the load does no more than replace the
    // current scene.
    Engine::Get().RegisterScene("Empty", [](const std::string&) { return true; });
    ASSERT_TRUE(Engine::Get().LoadSceneNow("Empty"));
    // The mover is read again below, so this is an ASSERT: after a mismatch the old pointer could
    // no longer be used.
    ASSERT_EQ(data.GetComponent<TestMover>(), mover) << "survives scene loads";
    // Two frames give a live component time to start; the prototype's must still not have started.
    Engine::Get().RunFrames(2, 1.0f / 60);
    EXPECT_FALSE(mover->HasStarted());

    // This takes the overload for objects, not the one for template names, and must give the same
    // result: an active copy with a single "(Clone)", whose root mover is the first to be created
    // in this test.
    SceneObject* copy = Instantiate(data.Prototype());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeSelf()) << "a copy of the prototype is a copy of the template";
    EXPECT_EQ(copy->name(), "Car(Clone)");
    EXPECT_EQ(TestMover::creations, 1);

    // An unknown name gives data that is not valid and has a null prototype, so callers can ask
    // without checking for existence first.
    EXPECT_FALSE(Templates::Get("Ghost").valid());
    EXPECT_EQ(Templates::Get("Ghost").Prototype(), nullptr);
}

TEST_F(SceneTemplateTest, SceneObjectsFromTemplatesTakeOverrides) {
    // Hero changes its template in three ways: "components" alters the mover already on the root,
    // "overrides" reaches a template child by path, and "children" adds a new one. The second Car
    // takes no changes. Watcher's paths with a leading slash start at the scene's root objects,
    // and one of them leads into an object that came from a template.
    SetScene("Road", R"({"objects": [
      {"name": "World", "children": [
        {"template": "Car", "name": "Hero", "position": [0, 0, 3],
         "components": [{"component": "TestMover", "laneCount": 8}],
         "overrides": {"Body": {"active": true, "components": [{"component": "TestMover", "label": "body"}]}},
         "children": [{"name": "Extra", "components": [{"component": "TestMarker", "id": 3}]}]},
        {"template": "Car"}
      ]},
      {"name": "Hidden", "active": false, "components": [{"component": "TestMarker", "id": 5}]},
      {"name": "Watcher", "components": [
        {"component": "TestMover", "target": "/World/Hero/EndPoint", "peer": "/World/Hero", "marks": ["/Hidden", "."]}]}
    ]})");
    std::string error;
    ASSERT_TRUE(SceneFiles::Build("Road", &error)) << error;
    SceneObject* hero = SceneObject::Find("World/Hero");
    ASSERT_NE(hero, nullptr);
    auto* mover = hero->GetComponent<TestMover>();
    EXPECT_EQ(mover->laneCount, 8);
    // The override is applied before OnCreate, which therefore sees 8 and not the template's 6.
    EXPECT_EQ(mover->createdLaneCount, 8);
    EXPECT_EQ(mover->label, "car") << "values the override leaves alone come from the template";
    EXPECT_EQ(hero->transform().localPosition(), Vector3(0, 0, 3));
    ExpectRefsInside(hero);
    SceneObject* body = Child(hero, "Body");
    EXPECT_TRUE(body->activeSelf());
    EXPECT_EQ(body->GetComponent<TestMover>()->label, "body");
    // The override names only the label, so the width of 2 from the template must survive it.
    EXPECT_FLOAT_EQ(body->GetComponent<TestMover>()->laneWidth, 2);
    // Added children follow those of the template: EndPoint is 0, Body is 1 and Extra is 2.
    EXPECT_EQ(hero->transform().GetChild(2)->sceneObject().name(), "Extra");
    EXPECT_NE(SceneObject::Find("World/Car"), nullptr) << "a template object without a name keeps the template's";

    auto* watcher = SceneObject::Find("Watcher")->GetComponent<TestMover>();
    EXPECT_EQ(watcher->target.Get(), &Child(hero, "EndPoint")->transform());
    EXPECT_EQ(watcher->peer.Get(), mover);
    EXPECT_EQ(watcher->marks[0].Get()->name(), "Hidden") << "\"/\" paths reach inactive objects";
    EXPECT_EQ(watcher->marks[1].Get()->name(), "Watcher");
    EXPECT_EQ(TestMover::creations, 4);  // Hero, Hero/Body, Car, Watcher (Car/Body is inactive)
}

TEST_F(SceneTemplateTest, NestedTemplatesKeepTheirReferencesApart) {
    // Both cars contain an EndPoint and a Body, so a path looked up from the convoy's root, or
    // bound once for both, would mix them up. The template has no "name" and takes the one it was
    // asked for by.
    SetTemplate("Convoy",
                R"({"children": [{"template": "Car", "name": "Lead"}, {"template": "Car", "name": "Tail"}]})");
    SceneObject* convoy = Instantiate("Convoy");
    ASSERT_NE(convoy, nullptr);
    EXPECT_EQ(convoy->name(), "Convoy(Clone)");
    ExpectRefsInside(Child(convoy, "Lead"));
    ExpectRefsInside(Child(convoy, "Tail"));
}

TEST_F(SceneTemplateTest, CopiesComeFromThePrototypeAndLookUpScenePathsAfresh) {
    SceneObject* car = Instantiate("Car");
    car->GetComponent<TestMover>()->laneCount = 99;
    SceneObject* next = Instantiate("Car");
    EXPECT_EQ(next->GetComponent<TestMover>()->laneCount, 6) << "a copy does not carry another copy's changes";
    EXPECT_EQ(Templates::Get("Car").GetComponent<TestMover>()->laneCount, 6);
    ExpectRefsInside(next);

    // The leading slash makes this a scene path, which cannot be bound once in the prototype
    // because its target lives in the scene.
    SetTemplate("Follower", R"({"components": [{"component": "TestMover", "target": "/Leader"}]})");
    SceneObject* first = SceneObject::Create("Leader");
    SceneObject* a = Instantiate("Follower");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetComponent<TestMover>()->target.Get(), &first->transform());
    // The first Leader has to be gone before the second is made, so that the name has just one
    // owner when b looks it up. A reference kept from the first lookup would fail the check on b.
    SceneObject::DestroyImmediate(first);
    SceneObject* second = SceneObject::Create("Leader");
    SceneObject* b = Instantiate("Follower");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetComponent<TestMover>()->target.Get(), &second->transform()) << "each copy looks the path up";

    SetTemplate("Sleeper", R"({"active": false, "components": [{"component": "TestMover"}]})");
    // Earlier copies have already raised the counter, so the test compares with its value at this
    // point instead of with 0.
    const int creations = TestMover::creations;
    SceneObject* sleeper = Instantiate("Sleeper");
    ASSERT_NE(sleeper, nullptr);
    EXPECT_FALSE(sleeper->activeSelf()) << "a copy's root takes the template's own flag";
    EXPECT_EQ(TestMover::creations, creations);
}

TEST_F(SceneTemplateTest, WhetherATemplateExistsIsAskedOfTheDiskOnce) {
    // The process id keeps test processes that run at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("hh-templates-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes" / "templates");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the next line looks for it.
    auto write = [&](const char* name) { std::ofstream(dir / "scenes" / "templates" / name) << kSmoke; };
    write("Here.json");
    // Templates are looked for in scenes/templates below this root. TearDown puts the former root
    // back.
    TextResources::SetRoot(dir.string());
    EXPECT_TRUE(Templates::Exists("Here"));
    EXPECT_FALSE(Templates::Exists("Later"));
    // The two files swap places on disk, so a fresh look would now reverse both answers given
    // above.
    std::filesystem::remove(dir / "scenes" / "templates" / "Here.json");
    write("Later.json");
    EXPECT_TRUE(Templates::Exists("Here")) << "the first answer holds";
    EXPECT_FALSE(Templates::Exists("Later")) << "a missing template too";
    // Instantiate follows the remembered answer too and gives null although the file is there by
    // now.
    EXPECT_EQ(Instantiate("Later"), nullptr);
    SetTemplate("Other", kSmoke);  // the resources change: the disk is asked again
    EXPECT_FALSE(Templates::Exists("Here"));
    EXPECT_TRUE(Templates::Exists("Later"));
    EXPECT_NE(Instantiate("Later"), nullptr);
    // The test uses EXPECT throughout, so a failed check still reaches this cleanup.
    std::filesystem::remove_all(dir);
}

}  // namespace
