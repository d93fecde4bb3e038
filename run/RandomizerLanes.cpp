// Randomizer: the lane calls, the special elements and their placement.
#include <algorithm>
#include <cmath>

#include "data/CashDropValues.h"
#include "data/GameItemsCatalogue.h"
#include "menus/TutorialManager.h"
#include "platform/DebugLog.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "run/Collectable.h"
#include "run/GameController.h"
#include "run/GameplayManager.h"
#include "run/Randomizer.h"
#include "run/RandomizerObject.h"
#include "run/CopChaseStartingBlockade.h"
#include "run/FrontSlidingCop.h"

namespace {
// A missing game controller or tutorial manager counts as not being in the lesson, so PlaceStep
// then uses its ordinary threshold.
bool CaptureLessonStage() {
    GameController* app = GameController::instance;
    return app && app->tutorialManager && app->tutorialManager->GetTutorialStage() == TutorialStage::CaptureCar;
}

// Moves an element back so that its "StartPoint" sits at the placing z; returns its length.
float SeatElement(engine::SceneObject& element) {
    // With StartPoint at local z -2 and EndPoint at 6, an element placed at 100 moves to 102,
    // covers 100 to 108 and returns 8. A missing marker counts as 0. The local offsets are used as
    // world distances, which holds for an unrotated element of scale one.
    engine::Transform& t = element.transform();
    const engine::Transform* start = t.Find("StartPoint");
    const engine::Transform* end = t.Find("EndPoint");
    const float startZ = start ? start->localPosition().z : 0;
    const float endZ = end ? end->localPosition().z : 0;
    const engine::Vector3 p = t.position();
    t.SetPosition({p.x, 0, p.z - startZ});
    return endZ - startZ;
}
}  // namespace

// Gives each lane that is still short of the visible end at most two runs per call, one per pass.
// The second pass measures the frontiers again, so lanes the first pass carried past the end drop
// out.
void Randomizer::GenerateObstaclesTillVisualEnd() {
    EnsureLanes();
    std::vector<int> lanes;
    for (int i = 0; i < kLanes; ++i) lanes.push_back(i);
    for (int pass = 0; pass < 2; ++pass) {
        const float end = PlayerZ() + visualDistance;
        std::erase_if(lanes, [&](int lane) { return currentObstaclesForwardZ[lane] > end; });
        if (lanes.empty()) return;
        laneDone.fill(false);
        std::vector<int> copy = lanes;
        // SpawnObstacles returns the lane it was given, which takes that lane out of the copy. The
        // call limit ends the loop even if a call were to return nothing.
        for (int calls = 0; !copy.empty() && calls < 101; ++calls) {
            int lane;
            // The outermost remaining lanes go first, picked by lane number and not by frontier;
            // the ones between follow in random order.
            if (calls == 0) lane = *std::min_element(copy.begin(), copy.end());
            else if (calls == 1) lane = *std::max_element(copy.begin(), copy.end());
            else lane = copy[engine::Random::Range(0, static_cast<int>(copy.size()))];
            const std::vector<int> filled = SpawnObstacles(lane);
            std::erase_if(copy, [&](int l) { return std::find(filled.begin(), filled.end(), l) != filled.end(); });
        }
    }
}

// A bag or pile held back by a chase keeps its flag and so still counts here.
bool Randomizer::AnySpecialFlag() const {
    return spawnCopChaseStartingBarrier || spawnBlockade || spawnFrontSlidingCopCar || spawnSpikes || spawnMysteryBox ||
           spawnNitro || spawnCashPile || spawnCashBag;
}

// Levels all lanes at the farthest frontier, so that a special element, which may span the road,
// starts beyond what the lanes already hold. Frontiers of 120, 150, 135 and 140 all become 150.
void Randomizer::AdjustCurrentForwardZWhenSpawningNonObstacles() {
    float largest = 0;
    for (float frontier : currentObstaclesForwardZ) largest = std::max(largest, frontier);
    for (float& frontier : currentObstaclesForwardZ) frontier = largest;
}

// Lane 0's frontier is the clock for the periodic extras. The else chain lets at most one fall due
// per call, the mystery box first; another that is also due waits for a later call.
void Randomizer::RunDueChecks() {
    const float f0 = currentObstaclesForwardZ[0];
    const CashDropValues& cash = GameItemsCatalogue::CashValues();
    if (f0 > mysteryBoxDistance) {
        mysteryBoxDistance = f0 + static_cast<float>(engine::Random::Range(10000, 100000));
        spawnMysteryBox = true;
    } else if (f0 > cashPileDistance) {
        // The next due distance moves on even when the draw below fails, and the probability is
        // read at that new distance, not at the current frontier.
        cashPileDistance = f0 + engine::Random::Range(cashPileMinDistance, cashPileMaxDistance);
        spawnCashPile = engine::Random::Value() < cash.GetCashPileProbabilityForDistance(cashPileDistance);
    } else if (f0 > cashBagDistance) {
        cashBagDistance = f0 + engine::Random::Range(cashBagMinDistance, cashBagMaxDistance);
        spawnCashBag = engine::Random::Value() < cash.GetCashBagProbabilityForDistance(cashBagDistance);
    } else if (f0 > nitroSpawnDistance) {
        const bool sportsCarInPlay =
            GameplayManager::instance && GameplayManager::instance->GetSportsCarCaptureIndex() != 0;
        nitroSpawnDistance = f0 + (sportsCarInPlay ? static_cast<float>(engine::Random::Range(70, 100)) : 50.0f);
        spawnNitro = true;
    }
}

// Chooses the rules that set the length and spacing of the coming run. For a roadblock it also
// draws the template and hands it back through chosenBlockade, so that PlaceStep places the one
// whose rules were used.
const RandomizerObject& Randomizer::RulesForRun(float u, engine::TemplateRef& chosenBlockade, int obstacleIndex) const {
    if (spawnCopChaseStartingBarrier) return RandomizerObject::RulesOf(copChaseStartingBarrier);
    if (spawnBlockade) {
        const bool first = engine::Random::Value() > 0.5f;
        // A single entry is used whatever the draw; with an empty list chosenBlockade stays empty
        // and the default rules apply.
        if (!blockades.empty()) chosenBlockade = blockades[first || blockades.size() < 2 ? 0 : 1];
        return RandomizerObject::RulesOf(chosenBlockade);
    }
    if (spawnFrontSlidingCopCar) return RandomizerObject::RulesOf(frontSlidingCopCar);
    // PlaceStep repeats this test on the same u, so the rules and the placed spikes belong to the
    // same side.
    if (spawnSpikes) return RandomizerObject::RulesOf(u > 0.5f ? spikesR : spikesL);
    if (spawnMysteryBox || spawnCashBag) return RandomizerObject::RulesOf(mysteryBoxCommon);
    if (spawnNitro) return RandomizerObject::RulesOf(nitro);
    return RandomizerObject::RulesOf(obstacleIndex >= 0 ? obstacles[obstacleIndex] : engine::TemplateRef{});
}

// Lays one run in a lane: vehicle, gap, elements, then the margin. The lane's frontier is the
// shared cursor that each step moves forward. An invalid lane returns an empty list; a lane
// already past the visible end returns itself, so the caller stops asking for it.
std::vector<int> Randomizer::SpawnObstacles(int lane) {
    EnsureLanes();
    if (lane < 0 || lane >= kLanes) return {};
    GameplayManager* run = GameplayManager::instance.Get();
    const float pz = PlayerZ();
    if (currentObstaclesForwardZ[lane] > pz + visualDistance) return {lane};

    const bool tutorial = run && run->GetTutorialMode();
    const bool headstart = run && run->GetHeadStartMode();
    const bool drawAllows = engine::Random::Value() < forwardProbability;
    // The tutorial ignores both the draw and the obstacle switch and allows obstacles only during
    // a car capture. Headstart then blocks ordinary obstacles but not the special elements.
    const bool allowed = tutorial ? (run && run->GetIsCarCaptureInProgress()) : (drawAllows && shouldObstaclesCome);
    const bool placeObstacles = allowed && !headstart;

    const int obstacleIndex = GetRandomObstacle(lane).first;
    if (obstacleIndex < 0 && !noObstacleLogged[lane]) {
        noObstacleLogged[lane] = true;
        engine::DebugLog::Warning("Randomizer: no obstacle template qualifies for lane " + std::to_string(lane) +
                                  "; none is placed there");
    }
    // Must come before RulesForRun, which reads the flags that may be raised here.
    RunDueChecks();

    const float u = engine::Random::Value();
    engine::TemplateRef chosenBlockade;
    const RandomizerObject& rules = RulesForRun(u, chosenBlockade, obstacleIndex);
    // The upper bound is exclusive, so the default rules of 4 and 10 give 4 to 9 steps.
    const int n = engine::Random::Range(rules.minNumber, rules.maxNumber);

    const auto [v, length] =
        headstart ? std::pair<float, float>{25, 8.5f} : SpawnTrafficVehicle(currentObstaclesForwardZ[lane], lane);
    const float gap = GetNoSpawnDistance(v, length, currentObstaclesForwardZ[lane]);
    const float start = currentObstaclesForwardZ[lane];
    currentObstaclesForwardZ[lane] = std::max(0.0f, start + gap);

    // Cancels the first addition in the loop. With the frontier at 230 and a spacing of 5 it drops
    // to 225, and the first step is back at 230.
    currentObstaclesForwardZ[lane] -= rules.distanceBetween;
    for (int i = 0; i < n; ++i) {
        currentObstaclesForwardZ[lane] += rules.distanceBetween;
        // Checked at each step because a box, bag or pile clears its flag once placed, after which
        // the rest of the run no longer levels the lanes.
        if (AnySpecialFlag()) AdjustCurrentForwardZWhenSpawningNonObstacles();
        engine::SceneObject* element = PlaceStep(lane, u, chosenBlockade, obstacleIndex, rules, placeObstacles);
        if (element) currentObstaclesForwardZ[lane] += SeatElement(*element);
    }

    // These requests stay set through the whole run and are cleared only below, so this test must
    // come before ClearFirstRequestFlag.
    if (spawnCopChaseStartingBarrier || spawnBlockade || spawnFrontSlidingCopCar || spawnSpikes || spawnNitro)
        currentObstaclesForwardZ[lane] +=
            engine::Random::Range(minDistanceBetweenObstacles, maxDistanceBetweenObstacles);
    ClearFirstRequestFlag();

    currentObstaclesForwardZ[lane] += 5;
    laneDone[lane] = true;
    // Receives the frontier from before the vehicle and gap were added, which is why start was
    // saved.
    IncreaseCurrentObstaclesForwardZ({lane}, start);
    return {lane};
}

// Clears only the request that was served, so others wait for later calls. The order must match
// the tests in PlaceStep, or a request could be cleared without having been placed.
void Randomizer::ClearFirstRequestFlag() {
    for (bool* flag :
         {&spawnCopChaseStartingBarrier, &spawnBlockade, &spawnFrontSlidingCopCar, &spawnSpikes, &spawnNitro})
        if (*flag) {
            *flag = false;
            return;
        }
}

engine::SceneObject* Randomizer::PlaceStep(int lane, float u, const engine::TemplateRef& chosenBlockade,
                                           int obstacleIndex, const RandomizerObject& rules, bool placeObstacles) {
    // A reference, so adding to f moves the lane's frontier itself.
    float& f = currentObstaclesForwardZ[lane];
    const float f0 = currentObstaclesForwardZ[0];
    if (spawnCopChaseStartingBarrier) return PlaceCopChaseStartingBarrier(f);
    if (spawnBlockade)
        return AllowCopChaseObstacleAtDistance(f, true) ? Place(chosenBlockade, 0, f, obstaclesGroup.Get()) : nullptr;
    if (spawnFrontSlidingCopCar) {
        const int k = engine::Random::Range(0, 2) == 0 ? 0 : kLanes - 1;
        // A refused element returns null, which leaves the frontier without an element length to
        // add.
        if (!AllowCopChaseObstacleAtDistance(f, true)) return nullptr;
        engine::SceneObject* cop = Place(frontSlidingCopCar, LaneCenter(k), f, copVehiclesGroup.Get());
        if (cop)
            if (FrontSlidingCop* sliding = cop->GetComponent<FrontSlidingCop>()) sliding->SetOrientation(k);
        return cop;
    }
    if (spawnSpikes)
        return AllowCopChaseObstacleAtDistance(f, true)
                   ? Place(u > 0.5f ? spikesR : spikesL, 0, f, obstaclesGroup.Get())
                   : nullptr;
    if (spawnNitro) {
        const bool sportsCarInPlay =
            GameplayManager::instance && GameplayManager::instance->GetSportsCarCaptureIndex() != 0;
        return Place(nitro, LaneCenter(sportsCarInPlay ? lane : 2), f0, obstaclesGroup.Get());
    }

    engine::SceneObject* last = nullptr;
    if (spawnMysteryBox) {
        last = PlaceMysteryBox();
    } else if (spawnCashBag) {
        // During a chase the flag stays set, so the bag is tried again at later steps; the pile
        // below works the same way.
        if (!ChaseRunning()) {
            last = Place(cashBag, LaneCenter(lane), f, nullptr);
            spawnCashBag = false;
        }
    } else if (spawnCashPile) {
        if (!ChaseRunning()) {
            last = Place(cashPile, LaneCenter(lane), f, nullptr);
            spawnCashPile = false;
        }
    }

    if (placeObstacles) {
        // Comes on top of the spacing the caller has already added: at a spacing of 5, obstacle
        // steps lie 10 apart plus the length of the element.
        f += rules.distanceBetween;
        const float draw = engine::Random::Value();
        // 1.1 lies above any draw from 0 to 1, so outside the capture lesson nothing is thinned
        // out; in the lesson about three in ten pass.
        const float threshold = CaptureLessonStage() ? 0.3f : 1.1f;
        if (draw <= threshold && AllowCopChaseObstacleAtDistance(f, false) && obstacleIndex >= 0)
            if (engine::SceneObject* obstacle =
                    Place(obstacles[obstacleIndex], LaneCenter(lane), f, obstaclesGroup.Get()))
                last = obstacle;
    }
    return last;
}

// Uses a random lane, not the calling one, at lane 0's frontier, which the caller has just
// levelled with the others. The flag is cleared even when nothing was created, so a failed box is
// not retried.
engine::SceneObject* Randomizer::PlaceMysteryBox() {
    const int r = engine::Random::Range(0, 101);
    const int lane = engine::Random::Range(0, static_cast<int>(laneCenters.size()));
    const float f0 = currentObstaclesForwardZ[0];
    // With odds of 25 for epic and 5 for rare, a draw of 5 gives rarity 3, 20 gives 2 and 60 gives
    // 1.
    const int rarity = MysteryBoxRarityFor(r, GameItemsCatalogue::CashValues().GetMysteryBoxSpawnProbabilities(f0));
    const engine::TemplateRef& box = rarity == 3 ? mysteryBoxRare : rarity == 2 ? mysteryBoxEpic : mysteryBoxCommon;
    engine::SceneObject* created = Place(box, LaneCenter(lane), f0, nullptr);
    if (created)
        if (Collectable* collectable = created->GetComponent<Collectable>()) collectable->SetMysteryBoxRarity(rarity);
    spawnMysteryBox = false;
    return created;
}

// The request stays set for every step of its run, so an existing barrier ahead of the player is
// what keeps later steps from adding another. One already behind the player does not count.
engine::SceneObject* Randomizer::PlaceCopChaseStartingBarrier(float z) {
    const float pz = PlayerZ();
    bool aheadExists = false;
    if (engine::Transform* group = obstaclesGroup.Get())
        for (CopChaseStartingBlockade* existing :
             group->sceneObject().GetComponentsInChildren<CopChaseStartingBlockade>(true))
            aheadExists = aheadExists || existing->transform().position().z > pz;
    if (aheadExists) return nullptr;
    engine::SceneObject* roadblock = Place(copChaseStartingBarrier, 0, z, obstaclesGroup.Get());
    if (roadblock) copChaseBarrierTransform = &roadblock->transform();
    return roadblock;
}
