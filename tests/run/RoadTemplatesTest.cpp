// The shipped road templates load, carry their markers and rules, and keep
// the generator's invariant: every lane has a qualifying obstacle.
#include "RoadFixture.h"
#include "run/Collectable.h"
#include "run/RunLayers.h"
#include "run/Obstacle.h"
#include "run/RandomizerObject.h"

namespace {

class RoadTemplates : public RoadFixture {
protected:
    // Reads the template's prototype without placing an instance in the scene. An unknown name
    // gives null, so callers can report it by name. The base SetUp has cleared the overrides, so
    // the names resolve to the shipped templates.
    static engine::SceneObject* Prototype(const std::string& name) {
        const engine::TemplateData* data = engine::Templates::Find(name);
        return data ? data->Prototype() : nullptr;
    }
};

TEST_F(RoadTemplates, EveryRoadTemplateBuilds) {
    for (const char* name : {"RoadPatchCityA",     "RoadPatchCityB",  "RoadPatchDesertA",     "RoadPatchDesertB",
                             "RoadPatchConnector", "ObstacleRock",    "ObstacleSinkHole",     "ObstacleBarrier",
                             "ObstacleCones",      "SpikeStripLeft",  "SpikeStripRight",      "CashNote",
                             "CashPile",           "CashBag",         "MysteryBoxCommon",     "MysteryBoxEpic",
                             "MysteryBoxRare",     "Nitro",           "CashCollectFx",        "MysteryBoxCollectFx",
                             "NitroCollectFx",     "ObstacleHitDust", "ObstacleHitSplinters", "VehicleImpactFx",
                             "DamageSmokeFire",    "ForcedJumpPivot"})
        EXPECT_NE(Prototype(name), nullptr) << name;
}

// The generator refuses a patch without positive length, and refuses the whole list when an area
// is left without a patch, so a single bad length here could leave the run without a road.
TEST_F(RoadTemplates, PatchesHavePositiveLengthsInBothAreas) {
    for (const char* name :
         {"RoadPatchCityA", "RoadPatchCityB", "RoadPatchDesertA", "RoadPatchDesertB", "RoadPatchConnector"})
        EXPECT_GT(PatchGenerator::TemplateLength({name}), 0) << name;
}

// Lethal means a health reduction above 1000. Both spike strips share one id, as they are the same
// obstacle for two sides.
TEST_F(RoadTemplates, ObstaclesAreOnTheObstacleLayerWithTheirIds) {
    struct Expect {
        const char* name;
        int id;
        bool lethal;
    };
    for (const Expect& e :
         {Expect{"ObstacleRock", 1, true}, Expect{"ObstacleSinkHole", 3, true}, Expect{"ObstacleBarrier", 5, false},
          Expect{"ObstacleCones", 2, false}, Expect{"SpikeStripLeft", 4, false}, Expect{"SpikeStripRight", 4, false}}) {
        engine::SceneObject* p = Prototype(e.name);
        ASSERT_NE(p, nullptr) << e.name;
        EXPECT_EQ(p->layer(), RunLayers::Obstacles) << e.name;
        const Obstacle* o = p->GetComponent<Obstacle>();
        ASSERT_NE(o, nullptr) << e.name;
        EXPECT_EQ(o->GetObstacleID(), e.id) << e.name;
        // Compares the outcome of the test with the flag, so a harmless obstacle raised above 1000
        // fails just as a lethal one lowered to 1000 does.
        EXPECT_EQ(o->GetHealthReduction() > 1000, e.lethal) << e.name;
    }
}

// A lane is served only by a template that allows it, sits on the lane centre and covers a single
// lane; all three must hold for the same template. If none does, the generator leaves the lane
// without obstacles and logs a warning.
TEST_F(RoadTemplates, EveryLaneHasAQualifyingObstacle) {
    for (int lane = 0; lane < 4; ++lane) {
        bool found = false;
        for (const char* name : {"ObstacleRock", "ObstacleSinkHole", "ObstacleBarrier", "ObstacleCones"}) {
            const RandomizerObject& r = RandomizerObject::RulesOf({name});
            found = found || (r.IsLaneAvailable(lane) && r.laneCenterObstacle && r.numLanesCovered == 1);
        }
        EXPECT_TRUE(found) << lane;
    }
}

// Checks the type stored in each template, since a wrong one would still load and build. The child
// named Visual must exist as well, and for the cash effect it is looked up by path below
// MultiplierGroup.
TEST_F(RoadTemplates, PickUpsCarryTheirKindAndCashEffectsTheFloatingValue) {
    struct Expect {
        const char* name;
        CollectableType type;
    };
    for (const Expect& e :
         {Expect{"CashNote", CollectableType::Cash}, Expect{"CashPile", CollectableType::CashPile},
          Expect{"CashBag", CollectableType::CashBag}, Expect{"MysteryBoxRare", CollectableType::MysteryBox}}) {
        const Collectable* c = Prototype(e.name)->GetComponent<Collectable>();
        ASSERT_NE(c, nullptr) << e.name;
        EXPECT_EQ(c->collectableType, e.type) << e.name;
        EXPECT_NE(Prototype(e.name)->transform().Find("Visual"), nullptr) << e.name;
    }
    EXPECT_NE(Prototype("CashCollectFx")->transform().Find("MultiplierGroup/Visual"), nullptr);
}

}  // namespace
