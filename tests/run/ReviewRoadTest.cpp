// Road rules that the other road tests leave open: the exclusion zone of the
// capture's roadblock, cash piles waiting out a chase, the nitro's lane and
// spacing, obstacles that stay after a hit, the warning icon's blinking and
// the floating cash value's fade.
#include <cmath>

#include "RoadFixture.h"
#include "run/RunLayers.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Instantiate.h"
#include "run/CashMultiplier.h"
#include "run/Collectable.h"
#include "run/Obstacle.h"
#include "run/WTFAngry.h"

namespace {

// Road with one template of each kind and all automatic spawning switched off. A test raises the
// one request it wants, sets the lane frontiers and calls SpawnObstacles for a lane itself.
class ReviewRoad : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        DefineMarked(
            "ReviewRock",
            R"({"component":"Obstacle","obstacleID":1,"healthReduction":1001},)"
            R"({"component":"RandomizerObject","laneIndices":[0,1,2,3],"minNumber":2,"maxNumber":3,"distanceBetween":10})",
            -1, 1, RunLayers::Obstacles);
        // Type 3 has to be the value of CollectableType::CashPile, since Piles() finds the spawned
        // pile by that type.
        DefineMarked("ReviewPile", R"({"component":"Collectable","collectableType":3})", -1, 1);
        DefineMarked("ReviewNitro", R"({"component":"RandomizerObject","minNumber":1,"maxNumber":2})", -1, 1);
        StartApplication(TutorialStage::PostTutorial);
        MakeRoadObjects();
        randomizer = engine::SceneObject::Create("Randomizer")->AddComponent<Randomizer>();
        randomizer->obstacles.push_back({"ReviewRock"});
        randomizer->cashPile = {"ReviewPile"};
        randomizer->nitro = {"ReviewNitro"};
        BuildRun();
        // Nothing falls due by itself while the lanes are driven by hand.
        randomizer->mysteryBoxDistance = randomizer->cashPileDistance = randomizer->cashBagDistance = 1e9f;
        // These resets follow BuildRun, so whatever it did to the distances and flags no longer
        // counts. A test that needs a request sets its flag afterwards.
        randomizer->nitroSpawnDistance = 1e9f;
        randomizer->spawnMysteryBox = randomizer->spawnCashPile = randomizer->spawnCashBag = randomizer->spawnNitro =
            false;
    }

    // Takes one value per lane, in lane order 0 to 3.
    void SetFrontiers(std::vector<float> values) { randomizer->currentObstaclesForwardZ = std::move(values); }

    // Skips objects already marked destroyed, which the search may still return.
    static std::vector<Collectable*> Piles() {
        std::vector<Collectable*> piles;
        for (Collectable* c : engine::Engine::Get().FindObjectsOfType<Collectable>())
            if (c->collectableType == CollectableType::CashPile && !c->sceneObject().IsDestroyed()) piles.push_back(c);
        return piles;
    }

    Randomizer* randomizer = nullptr;
};

// The first two fields set the scene, the next two are the arguments of
// AllowCopChaseObstacleAtDistance, and the last is the answer expected.
struct ZoneCase {
    bool capture;
    bool roadblock;
    float z;
    bool chaseElement;
    bool allowed;
};

class ReviewRoadZone : public ReviewRoad, public ::testing::WithParamInterface<ZoneCase> {};

// With the roadblock at z 1000 the closed zone begins at 950 and ends between 1225 and 1226, which
// fits one and a half times a visual distance of 150.
TEST_P(ReviewRoadZone, NothingIsPlacedFromFiftyBeforeToOneAndAHalfVisualDistancesAfterTheRoadblock) {
    const ZoneCase c = GetParam();
    run->isCarCaptureInProgress = c.capture;
    if (c.roadblock) {
        engine::SceneObject* roadblock = engine::SceneObject::Create("Roadblock");
        roadblock->transform().SetPosition({0, 0, 1000});
        randomizer->copChaseBarrierTransform = &roadblock->transform();
    }
    EXPECT_EQ(randomizer->AllowCopChaseObstacleAtDistance(c.z, c.chaseElement), c.allowed)
        << "capture " << c.capture << " roadblock " << c.roadblock << " z " << c.z << " police " << c.chaseElement;
}

// Outside a capture the roadblock's position has no say: at z 1000 police pieces are refused and
// others allowed. During a capture without a roadblock even a police piece passes. With both, the
// four cases on either side of each edge mix the police flag, so the answer follows z alone.
INSTANTIATE_TEST_SUITE_P(
    Distances, ReviewRoadZone,
    ::testing::Values(ZoneCase{false, true, 1000, false, true}, ZoneCase{false, true, 1000, true, false},
                      ZoneCase{true, false, 1000, true, true}, ZoneCase{true, true, 949, true, true},
                      ZoneCase{true, true, 950, false, false}, ZoneCase{true, true, 1225, true, false},
                      ZoneCase{true, true, 1226, false, true}));

// The uneven frontier of 130 in lane 2 makes the equalizing visible: the other lanes must first
// rise to it and then move on together. Lane 0, the one being stepped, is not compared.
TEST_F(ReviewRoad, APileDueDuringAChaseWaitsEqualizingTheLanesAndComesAfterIt) {
    run->copChaseState = CopChaseState::NormalChase;
    randomizer->spawnCashPile = true;
    SetFrontiers({100, 100, 130, 100});
    randomizer->SpawnObstacles(0);
    EXPECT_TRUE(Piles().empty());
    EXPECT_TRUE(randomizer->spawnCashPile) << "the pile waits for the chase to end";
    const auto& f = randomizer->currentObstaclesForwardZ;
    EXPECT_FLOAT_EQ(f[1], f[2]);
    EXPECT_FLOAT_EQ(f[1], f[3]);
    EXPECT_GT(f[1], 130) << "every step lifts the lanes to the largest frontier";

    // The request flag is not raised again here, so the pile that now appears is the one held back
    // during the chase.
    run->copChaseState = CopChaseState::NotStarted;
    SetFrontiers({100, 100, 100, 100});
    randomizer->SpawnObstacles(1);
    const auto piles = Piles();
    ASSERT_EQ(piles.size(), 1u);
    EXPECT_EQ(piles[0]->transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(piles[0]->transform().position().x, randomizer->laneCenters[1]);
    EXPECT_FALSE(randomizer->spawnCashPile);
}

// Steps lane 3 yet expects the nitro in lane 2, so the lane it lands in does not come from the
// argument.
TEST_F(ReviewRoad, ANitroLandsInTheCentreLaneAtLaneZerosFrontierAndOneRequestIsServed) {
    randomizer->spawnNitro = true;
    randomizer->spawnSpikes = false;
    SetFrontiers({100, 100, 100, 100});
    const std::size_t before = engine::SceneObject::Find("ObstaclesGroup")->transform().childCount();
    randomizer->SpawnObstacles(3);
    EXPECT_FALSE(randomizer->spawnNitro);
    const auto children = engine::SceneObject::Find("ObstaclesGroup")->transform().Children();
    ASSERT_EQ(children.size(), before + 1) << "one nitro, no obstacle with it";
    // Relies on a new child being added at the end of the group.
    engine::Transform* nitro = children.back();
    EXPECT_FLOAT_EQ(nitro->position().x, randomizer->laneCenters[2]) << "capture index 0 uses the centre lane";
    // Gap behind the phantom traffic (no traffic manager): 25 m/s, 8.5 m, at z 100.
    const float gap = (40 * -5 - (8.5f + 100) * 25) / (25 - 40.0f);
    // The gap is -2912.5 / -15, about 194.17, so the nitro should stand near z 295.17.
    EXPECT_NEAR(nitro->position().z, 100 + gap + 1, 1e-3f) << "placed at the frontier, moved back by its StartPoint";
    const float lane3 = randomizer->currentObstaclesForwardZ[3];
    // The spacing may vary by 20, so the frontier of the stepped lane is only checked to lie
    // between about 331.17 and 351.17.
    EXPECT_GE(lane3, 100 + gap + 2 + 30 + 5 - 1e-3f);
    EXPECT_LE(lane3, 100 + gap + 2 + 50 + 5 + 1e-3f);
}

// Effects are counted as children of ParticlesGroup. No frame runs between the hits, so none of
// them can expire before the count.
TEST_F(ReviewRoad, AnObstacleThatStaysShowsItsEffectOnEveryHitAndABrokenOneIgnoresMore) {
    DefineTemplate("ReviewSpark", R"({"name":"ReviewSpark"})");
    engine::SceneObject* wall = engine::SceneObject::Create("Wall");
    auto* fixed = wall->AddComponent<Obstacle>();
    fixed->destructible = false;
    fixed->hitParticles = {"ReviewSpark"};
    engine::SceneObject* particles = engine::SceneObject::Find("ParticlesGroup");
    const std::size_t before = particles->transform().childCount();
    // Both values of the argument are tried, because neither may mark a lasting obstacle as hit or
    // destroy it.
    fixed->GotHit(true);
    fixed->GotHit(false);
    EXPECT_EQ(particles->transform().childCount(), before + 2);
    EXPECT_FALSE(fixed->GetAlreadyHit());
    EXPECT_FALSE(wall->IsDestroyed());

    engine::SceneObject* cone = engine::SceneObject::Create("Cone");
    auto* breakable = cone->AddComponent<Obstacle>();
    breakable->hitParticles = {"ReviewSpark"};
    // This obstacle keeps its default for destructible. The first hit is accepted and sets the
    // already-hit flag, which turns the second away: two effects from the wall and one from the
    // cone make before + 3.
    breakable->GotHit(false);
    breakable->GotHit(true);
    EXPECT_TRUE(breakable->GetAlreadyHit());
    EXPECT_EQ(particles->transform().childCount(), before + 3) << "one accepted hit only";
}

struct IconCase {
    bool alwaysOn;
    int shownFrames;  // of the 2 s of blinking at 50 frames a second
};

class ReviewRoadIcon : public ReviewRoad, public ::testing::WithParamInterface<IconCase> {};

// Visibility is read from the scale: 0 is hidden, above 0.5 is shown. The icon is stepped by hand,
// 100 times 0.02 s, which covers exactly its 2 s of blinking.
TEST_P(ReviewRoadIcon, AnAngryIconBlinksForItsTimeThenHides) {
    const IconCase c = GetParam();
    engine::SceneObject* group = engine::SceneObject::Create("WTFGroup");
    engine::SceneObject* object = engine::SceneObject::Create("Icon");
    auto* icon = object->AddComponent<WTFAngry>();
    icon->myType = WTFAngryType::Angry;
    icon->alwaysON = c.alwaysOn;
    icon->SetTransformToFollow(&group->transform());
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 0) << "hidden at creation";
    icon->StartBlinking();
    int shown = 0;
    for (int i = 0; i < 100; ++i) {
        icon->Step(0.02f);
        if (object->transform().localScale().x > 0.5f) ++shown;
    }
    // The tolerance of 3 absorbs switches that fall just before or after a step.
    EXPECT_NEAR(shown, c.shownFrames, 3);
    // Another 0.2 s carries the icon past its end, so rounding in the summed steps cannot leave it
    // still blinking.
    for (int i = 0; i < 10; ++i) icon->Step(0.02f);
    EXPECT_FALSE(icon->IsBlinking());
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 0) << "hidden after its time";
}

// An ordinary icon shows for half of the 100 steps, an always-on one for all of them.
INSTANTIATE_TEST_SUITE_P(Kinds, ReviewRoadIcon, ::testing::Values(IconCase{false, 50}, IconCase{true, 100}));

TEST_F(ReviewRoad, TheFloatingValueRisesAndIsClearAfterAThirdOfASecond) {
    engine::SceneObject* effect = engine::SceneObject::Create("MultiplierGroup");
    engine::SceneObject* visual = engine::SceneObject::Create("Visual", &effect->transform());
    auto* text = visual->AddComponent<engine::WorldText>();
    // Green is set to 0.5 so that the ending colour can be seen to keep the text's own colour and
    // drop only its alpha to 0.
    text->color = engine::Color{1, 0.5f, 0, 1};
    auto* value = effect->AddComponent<CashMultiplier>();
    // Selects which collected value is shown: for a cash pile it is cashPileCollectedValue, hence
    // "$37" below.
    value->cashType = CollectableType::CashPile;
    Unpause();
    run->gamePaused = true;  // the run keeps its values; the text keeps rising and fading in a pause
    run->cashPileCollectedValue = 37;
    Frames(1);
    EXPECT_EQ(text->text, "$37");
    EXPECT_FLOAT_EQ(value->endingColor.a, 0);
    EXPECT_FLOAT_EQ(value->endingColor.g, 0.5f);
    // Rounds 0.34 s up to whole frames and adds one, so the fade is over whatever the frame
    // length; at 60 frames a second that is 21 + 1 = 22.
    Frames(static_cast<int>(std::ceil(0.34f / kFrame)) + 1);
    EXPECT_FLOAT_EQ(text->color.a, 0);
    EXPECT_GT(effect->transform().localPosition().y, 1);
    EXPECT_LE(effect->transform().localPosition().y, 7);
}

}  // namespace
