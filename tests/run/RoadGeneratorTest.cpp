// The road generator: lanes filled ahead and cleared behind, the gap behind
// a vehicle, the neighbour stagger, head-starts, lanes without an obstacle
// template and the special elements.
#include <cmath>

#include "RoadFixture.h"
#include "run/RunLayers.h"
#include "run/Collectable.h"
#include "run/DestroyRearObjects.h"
#include "run/Obstacle.h"

namespace {

// How far ahead of the player, in metres, the tests expect lanes and coins to be laid. With the
// player at 400, a lane's frontier must lie beyond 550.
constexpr float kVisual = 150;

// Gives the road generator small templates whose rules the tests can reckon with, and drives it
// either by walking the player or by calling its spawn methods directly with the frontiers set by
// hand.
class RoadGenerator : public RoadFixture {
protected:
    void SetUp() override {
        // The base SetUp clears the text overrides and the template cache, so it has to run before
        // the definitions below or they would be lost.
        RoadFixture::SetUp();
        // Allowed on all four lanes, so no lane lacks a candidate. The upper number is exclusive:
        // 2 and 4 give rows of two or three rocks, 10 m apart, which the head-start test counts
        // on.
        DefineMarked(
            "TestRock",
            R"({"component":"Obstacle","obstacleID":1,"healthReduction":1001},)"
            R"({"component":"RandomizerObject","laneIndices":[0,1,2,3],"minNumber":2,"maxNumber":4,"distanceBetween":10},)"
            R"({"component":"DestroyRearObjects"})",
            -1, 1, RunLayers::Obstacles);
        // Lane 3 is left out of the indices on purpose: a run with only this template has nothing
        // to place there.
        DefineMarked("TestCone",
                     R"({"component":"Obstacle","obstacleID":2,"healthReduction":0.1},)"
                     R"({"component":"RandomizerObject","laneIndices":[0,1,2],"minNumber":1,"maxNumber":2},)"
                     R"({"component":"DestroyRearObjects"})",
                     -0.5f, 0.5f, RunLayers::Obstacles);
        DefineMarked("TestCoin", R"({"component":"Collectable"},{"component":"DestroyRearObjects"})", 0, 0.5f);
        // The three names differ by rarity so that a spawned box can be traced back to the list it
        // was drawn from.
        for (const char* box : {"TestBoxCommon", "TestBoxEpic", "TestBoxRare"})
            DefineMarked(
                box,
                R"({"component":"Collectable","collectableType":1},{"component":"RandomizerObject","minNumber":1,"maxNumber":2})",
                -1, 1);
    }

    Randomizer* AddRandomizer(std::vector<std::string> obstacleNames) {
        randomizer = engine::SceneObject::Create("Randomizer")->AddComponent<Randomizer>();
        for (const std::string& name : obstacleNames) randomizer->obstacles.push_back({name});
        randomizer->coins = {"TestCoin"};
        randomizer->mysteryBoxCommon = {"TestBoxCommon"};
        randomizer->mysteryBoxEpic = {"TestBoxEpic"};
        randomizer->mysteryBoxRare = {"TestBoxRare"};
        return randomizer;
    }

    // The randomizer and its lists must exist before BuildRun, which registers it with the
    // GameplayManager. StartRun of the base class builds the run too early for that, so its steps
    // are repeated here with the randomizer put in between.
    void Start(std::vector<std::string> obstacleNames = {"TestRock"}) {
        StartApplication(TutorialStage::PostTutorial);
        MakeRoadObjects();
        AddRandomizer(std::move(obstacleNames));
        BuildRun();
    }

    // Live obstacles only: children already marked destroyed are skipped, so they count neither as
    // placed nor as left behind. ObstaclesGroup must exist, so call Start first.
    std::vector<engine::Transform*> Obstacles() const {
        std::vector<engine::Transform*> result;
        for (engine::Transform* child : engine::SceneObject::Find("ObstaclesGroup")->transform().Children())
            if (!child->sceneObject().IsDestroyed()) result.push_back(child);
        return result;
    }

    // Null until AddRandomizer has run; the component belongs to its scene object.
    Randomizer* randomizer = nullptr;
};

// Checks the same rules at the start, after a medium and after a long walk. Walking in steps of 10
// m gives the generator frames to fill and clear on the way, which a single jump would not.
TEST_F(RoadGenerator, EveryLaneIsFilledToTheVisualEndAndClearedBehind) {
    Start();
    ASSERT_EQ(GameplayManager::randomizer, randomizer);
    for (float z : {0.0f, 400.0f, 1200.0f}) {
        WalkTo(z, 10);
        Frames(1);
        for (int lane = 0; lane < Randomizer::kLanes; ++lane)
            EXPECT_GT(randomizer->currentObstaclesForwardZ[lane], z + kVisual) << "lane " << lane << " at " << z;
        EXPECT_GE(randomizer->currentCashForwardZ, z + kVisual) << z;
        const auto obstacles = Obstacles();
        EXPECT_FALSE(obstacles.empty()) << z;
        for (engine::Transform* o : obstacles) {
            // An obstacle is measured by its EndPoint, not its origin: a rock at 390 ends at 391
            // and may stay until the player is more than the margin past 391.
            const float end = o->Find("EndPoint")->position().z;
            EXPECT_GE(end + DestroyRearObjects::kObjectMargin, z) << "left behind at " << z;
            bool onCentre = false;
            for (float c : randomizer->laneCenters) onCentre = onCentre || std::fabs(o->position().x - c) < 1e-3f;
            EXPECT_TRUE(onCentre) << o->position().x;
        }
    }
}

// Starts all lanes level at 100, so any change of a frontier comes from the spawn call alone.
// Filling an outer lane moves its one neighbour by at least 30 and less than 50 m. The push varies
// within that range, hence several rounds.
TEST_F(RoadGenerator, NeighboursOfAFilledLaneArePushedBeyondItsVehicle) {
    Start();
    randomizer->ShouldObstaclesCome(false);
    for (int round = 0; round < 5; ++round) {
        randomizer->currentObstaclesForwardZ = {100, 100, 100, 100};
        randomizer->laneDone.fill(false);
        randomizer->SpawnObstacles(0);
        EXPECT_GE(randomizer->currentObstaclesForwardZ[1], 130);
        EXPECT_LT(randomizer->currentObstaclesForwardZ[1], 150);
        EXPECT_EQ(randomizer->currentObstaclesForwardZ[2], 100);
        const float lane1 = randomizer->currentObstaclesForwardZ[1];
        randomizer->SpawnObstacles(3);
        EXPECT_GE(randomizer->currentObstaclesForwardZ[2], 130);
        EXPECT_LT(randomizer->currentObstaclesForwardZ[2], 150);
        EXPECT_EQ(randomizer->currentObstaclesForwardZ[1], lane1) << "lane 1 is not a neighbour of lane 3";
    }
}

// One call of GetNoSpawnDistance. The expected values fit v * (z - playerZ + length + 5) / (40 -
// v) + 5, with v capped at 30 and a negative result raised to 0; 40 is the player's speed.
struct GapCase {
    float v, length, z, playerZ, expected;
};

class RoadGap : public RoadGenerator, public ::testing::WithParamInterface<GapCase> {};

TEST_P(RoadGap, IsTheCatchUpDistanceAndNeverNegativeOrUnbounded) {
    Start();
    const GapCase c = GetParam();
    MoveTo(c.playerZ);
    const float gap = randomizer->GetNoSpawnDistance(c.v, c.length, c.z);
    EXPECT_NEAR(gap, c.expected, 1e-3f);
    EXPECT_TRUE(std::isfinite(gap));
    EXPECT_GE(gap, 0);
}

// For v = 15 this gives 15 * 113.5 / 25 + 5 = 73.1, and for v = 30 it gives 30 * 113.5 / 10 + 5 =
// 345.5. The cap keeps the divisor at 10 or more, so 40 and 90 give the same 345.5 instead of a
// division by zero or a negative gap. At z = -300 the sum falls below zero and 0 comes back.
INSTANTIATE_TEST_SUITE_P(Speeds, RoadGap,
                         ::testing::Values(GapCase{15, 8.5f, 100, 0, 73.1f},   // slower than the player
                                           GapCase{0, 8.5f, 100, 0, 5},        // a standing vehicle
                                           GapCase{30, 8.5f, 100, 0, 345.5f},  // the fastest counted speed
                                           GapCase{40, 8.5f, 100, 0, 345.5f},  // as fast as the player
                                           GapCase{90, 8.5f, 100, 0, 345.5f},  // faster than the player
                                           GapCase{15, 8.5f, -300, 0, 0}));    // far behind the player

// During a head-start the lane still advances as if a vehicle and its rocks had been placed, so
// the frontier is the only trace of the spawn.
TEST_F(RoadGenerator, AHeadStartPlacesNoVehicleAndNoObstacleButKeepsThePhantomGap) {
    Start();
    run->headstartMode = true;
    randomizer->ShouldObstaclesCome(true);
    const std::size_t before = Obstacles().size();
    randomizer->currentObstaclesForwardZ = {100, 1000, 1000, 1000};
    randomizer->laneDone.fill(false);
    randomizer->SpawnObstacles(0);
    EXPECT_EQ(Obstacles().size(), before);
    // Speed 25 and length 8.5 stand for the phantom vehicle. Asking after the spawn gives the gap
    // the spawn used, because no frame has run and the player has not moved.
    const float gap = randomizer->GetNoSpawnDistance(25, 8.5f, 100);
    // Two to three rock steps of 10 m, less the first, then 5 m.
    const float f = randomizer->currentObstaclesForwardZ[0];
    EXPECT_GE(f, 100 + gap + 10 + 5 - 1e-3f);
    EXPECT_LE(f, 100 + gap + 20 + 5 + 1e-3f);
}

// Lane 3 is tried again and again on the way to 600, yet the warning may appear once only. Its
// frontier must still move on, so that the lane does not stay stuck at its first failure.
TEST_F(RoadGenerator, ALaneWithoutAQualifyingTemplateGetsNoObstacleAndIsLoggedOnce) {
    Start({"TestCone"});
    WalkTo(600, 10);
    for (engine::Transform* o : Obstacles()) EXPECT_NE(o->position().x, randomizer->laneCenters[3]);
    int warnings = 0;
    for (const std::string& line : engine::DebugLog::Captured())
        if (line.find("no obstacle template qualifies for lane 3") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
    EXPECT_GT(randomizer->currentObstaclesForwardZ[3], 600 + kVisual);
}

// A roll r, the odds as common, epic and rare in x, y and z, and the rarity expected: 1 common, 2
// epic, 3 rare.
struct RarityCase {
    int r;
    engine::Vector3 odds;
    int rarity;
};

class RoadBoxRarity : public ::testing::TestWithParam<RarityCase> {};

// The roll is compared with each stored percentage by itself, the rarest first: up to 5 is rare,
// up to 30 is epic, the rest common. Sums would put the epic limit at 35 and make 31 epic, but it
// is common.
TEST_P(RoadBoxRarity, FollowsTheStoredPercentagesNotTheirSums) {
    const RarityCase c = GetParam();
    EXPECT_EQ(Randomizer::MysteryBoxRarityFor(c.r, c.odds), c.rarity);
}

// With all odds at zero a roll of 0 is still rare, since the limits are inclusive; a roll of 1 is
// past both and falls through to common.
INSTANTIATE_TEST_SUITE_P(Thresholds, RoadBoxRarity,
                         ::testing::Values(RarityCase{0, {65, 30, 5}, 3}, RarityCase{5, {65, 30, 5}, 3},
                                           RarityCase{6, {65, 30, 5}, 2}, RarityCase{30, {65, 30, 5}, 2},
                                           RarityCase{31, {65, 30, 5}, 1}, RarityCase{100, {65, 30, 5}, 1},
                                           RarityCase{0, {0, 0, 0}, 3}, RarityCase{1, {0, 0, 0}, 1}));

TEST_F(RoadGenerator, ADueMysteryBoxLandsOnALaneWithoutParentAndCarriesItsRarity) {
    Start();
    // Brings the next box to 120 m, well inside the 150 m filled ahead during the walk to 100, so
    // exactly one becomes due.
    randomizer->mysteryBoxDistance = 120;
    WalkTo(100, 10);
    std::vector<Collectable*> boxes;
    // Boxes hang under no group, so they are searched for by component; coins are Collectables too
    // and are sorted out by type.
    for (Collectable* c : engine::Engine::Get().FindObjectsOfType<Collectable>())
        if (c->collectableType == CollectableType::MysteryBox) boxes.push_back(c);
    ASSERT_EQ(boxes.size(), 1u);
    Collectable* box = boxes[0];
    EXPECT_EQ(box->transform().parent(), nullptr);
    const std::string name = box->sceneObject().name();
    // Instance names carry a suffix after the template name, so only the start is compared.
    const int expected = name.starts_with("TestBoxRare") ? 3 : name.starts_with("TestBoxEpic") ? 2 : 1;
    EXPECT_EQ(box->mysteryBoxRarity, expected);
    EXPECT_FALSE(randomizer->spawnMysteryBox);
    // Once placed, the next box is put far off, so the walk cannot bring a second one.
    EXPECT_GE(randomizer->mysteryBoxDistance, 10000);
}

TEST_F(RoadGenerator, CoinsSitOnLanesOrMidwayAndNoneAppearDuringAChase) {
    Start();
    Frames(1);
    const auto coins = engine::SceneObject::Find("CashGroup")->transform().Children();
    ASSERT_FALSE(coins.empty());
    const auto& c = randomizer->laneCenters;
    for (engine::Transform* coin : coins) {
        const float x = coin->position().x;
        bool placed = false;
        for (std::size_t i = 0; i < c.size(); ++i) {
            placed = placed || std::fabs(x - c[i]) < 1e-3f;
            // Midway means the mean of two adjacent centres: lanes at 2 and 6 also allow a coin at
            // 4. The last lane has no right neighbour, hence the index check.
            if (i + 1 < c.size()) placed = placed || std::fabs(x - (c[i] + c[i + 1]) / 2) < 1e-3f;
        }
        EXPECT_TRUE(placed) << x;
    }
    run->copChaseState = CopChaseState::NormalChase;
    // Every coin laid before the chase lies short of this frontier, so a coin at or beyond it
    // would have been laid during the chase. The frontier itself must keep moving, or the lanes
    // would be filled with late coins afterwards.
    const float frontier = randomizer->currentCashForwardZ;
    WalkTo(500, 10);
    for (engine::Transform* coin : engine::SceneObject::Find("CashGroup")->transform().Children())
        EXPECT_LT(coin->position().z, frontier);
    EXPECT_GT(randomizer->currentCashForwardZ, 500 + kVisual);
}

}  // namespace
