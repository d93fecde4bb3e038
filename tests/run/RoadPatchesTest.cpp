// Road patches: the area cycle with its connector, laying to the visual end,
// the patch-data check, and the rear clean-up of patches and other objects.
#include "RoadFixture.h"
#include "platform/scene/Instantiate.h"
#include "run/DestroyRearObjects.h"

namespace {

class RoadPatches : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        // Area 0 is city, 2 desert and 3 the connector. Flat is a desert patch without length,
        // used to show that such a patch is refused.
        DefinePatch("CityA", 0, 40);
        DefinePatch("CityB", 0, 30);
        DefinePatch("DesertA", 2, 50);
        DefinePatch("Connector", 3, 10);
        DefinePatch("Flat", 2, 0);
    }

    // StartPoint sits at the origin and EndPoint at length, so a patch placed at z covers exactly
    // z to z + length.
    static void DefinePatch(const std::string& name, int area, float length) {
        DefineMarked(
            name,
            R"({"component":"Patch","envArea":)" + std::to_string(area) + R"(},{"component":"DestroyRearObjects"})", 0,
            length);
    }

    // The generator lays its first patches while BuildRun runs, so the patch list and the
    // connector have to be set before it.
    PatchGenerator* Start(std::vector<std::string> patches, bool withConnector = true) {
        StartApplication(TutorialStage::PostTutorial);
        MakeRoadObjects();
        generator = engine::SceneObject::Create("PatchesGroup")->AddComponent<PatchGenerator>();
        for (const std::string& p : patches) generator->allBasePatches.push_back({p});
        if (withConnector) generator->connector = {"Connector"};
        BuildRun();
        return generator;
    }

    // Names of the live patches in the order laid. The instance suffix from the first bracket on
    // is cut off; a name without a bracket is kept whole, as find then returns npos.
    std::vector<std::string> Laid() const {
        std::vector<std::string> names;
        for (engine::Transform* child : generator->transform().Children())
            if (!child->sceneObject().IsDestroyed()) {
                std::string n = child->sceneObject().name();
                names.push_back(n.substr(0, n.find('(')));
            }
        return names;
    }

    PatchGenerator* generator = nullptr;
};

TEST_F(RoadPatches, AreasAlternateWithTheConnectorAfterTwoPatches) {
    Start({"CityA", "CityB", "DesertA"});
    ASSERT_EQ(GameplayManager::patchGenerator, generator);
    // Laid from z = 0 until the end passes 100: 40 + 30 + 10 + 50.
    EXPECT_EQ(Laid(), (std::vector<std::string>{"CityA", "CityB", "Connector", "DesertA"}));
    EXPECT_FLOAT_EQ(generator->currentEndOfPatches, 130);
    // Laying goes on from 130: desert 180, connector 190, CityB 220, CityA 260, connector 270 and
    // desert 320, the first end past 300.
    generator->visualDistance = 300;
    Frames(1);
    // A single desert patch repeats; after a connector the city starts at its second patch.
    EXPECT_EQ(Laid(), (std::vector<std::string>{"CityA", "CityB", "Connector", "DesertA", "DesertA", "Connector",
                                                "CityB", "CityA", "Connector", "DesertA"}));
    // Each patch must start exactly where the one before it ended, without a gap or an overlap.
    float z = 0;
    for (engine::Transform* child : generator->transform().Children()) {
        EXPECT_FLOAT_EQ(child->position().z, z);
        z += child->Find("EndPoint")->position().z - child->Find("StartPoint")->position().z;
    }
    EXPECT_FLOAT_EQ(generator->currentEndOfPatches, z);
}

// Flat is refused for its length, which leaves only a city patch; one area alone cannot make the
// cycle. Moving far on shows that laying does not start later either.
TEST_F(RoadPatches, APatchListWithoutPositiveLengthsOfBothAreasLaysNothingAndLogs) {
    Start({"CityA", "Flat"});
    EXPECT_TRUE(Laid().empty());
    EXPECT_FALSE(generator->IsUsable());
    EXPECT_TRUE(engine::DebugLog::CapturedContains("'Flat' has no positive length"));
    EXPECT_TRUE(engine::DebugLog::CapturedContains("needs a City and a Desert patch"));
    MoveTo(5000);
    Frames(2);
    EXPECT_TRUE(Laid().empty());
}

// A patch without length would not move the end of the road forward, so it is dropped while the
// remaining two areas still form a usable list.
TEST_F(RoadPatches, AZeroLengthPatchIsLeftOutAndTheRoadStillComes) {
    Start({"CityA", "Flat", "DesertA"});
    EXPECT_TRUE(generator->IsUsable());
    for (const std::string& name : Laid()) EXPECT_NE(name, "Flat");
    EXPECT_GE(generator->currentEndOfPatches, 100);
}

// Both areas are valid here; the absent connector alone is enough to refuse the whole list.
TEST_F(RoadPatches, AMissingConnectorIsADataErrorWhenAreasAlternate) {
    Start({"CityA", "DesertA"}, false);
    EXPECT_TRUE(Laid().empty());
    EXPECT_TRUE(engine::DebugLog::CapturedContains("connector"));
}

// The crate ends at 20 + 2 = 22 and stays up to 22 + 13 = 35; the first patch ends at 40 and stays
// up to 40 + 50 = 90. The steps test the last metre kept and the first one lost.
TEST_F(RoadPatches, PatchesStayFiftyMetresPastTheirEndOtherObjectsThirteen) {
    Start({"CityA", "CityB", "DesertA"});
    DefineMarked("Crate", R"({"component":"DestroyRearObjects"})", 0, 2);
    engine::SceneObject* crate = engine::Instantiate(std::string("Crate"), {0, 0, 20}, engine::Quaternion::Identity());
    // Refs turn false when their object is destroyed, so they can be tested after the clean-up,
    // where raw pointers would dangle.
    engine::Ref<engine::SceneObject> crateRef(crate);
    engine::Ref<engine::SceneObject> first(&generator->transform().GetChild(0)->sceneObject());  // ends at 40
    struct Step {
        float z;
        bool crate, patch;
    };
    for (const Step& s : {Step{35, true, true}, Step{36, false, true}, Step{90, false, true}, Step{91, false, false}}) {
        MoveTo(s.z);
        Frames(1);
        EXPECT_EQ(static_cast<bool>(crateRef), s.crate) << s.z;
        EXPECT_EQ(static_cast<bool>(first), s.patch) << s.z;
    }
}

}  // namespace
