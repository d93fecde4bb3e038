// A capture chase of the shipped run scene at the capture lesson, played
// through the script driver as a player would: the finger steers towards a
// glowing car, jumps and catches it; the chase starts with its siren and texts;
// the finger keeps steering clear of traffic, obstacles and spikes until the
// roadblock breaks; then the card, the end of the lesson's run and the car in
// the saved garage.
#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/GameState.h"
#include "data/SportsCarInventory.h"
#include "platform/physics/Collider.h"
#include "platform/physics/OrientedBox.h"
#include "run/AudioManager.h"
#include "run/Character.h"
#include "run/CheckForObjectsInFront.h"
#include "run/InputController.h"
#include "run/Obstacle.h"
#include "run/RunText.h"
#include "run/SoundEffect.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"
#include "run_screens/ShippedRunFixture.h"

namespace {

class ShippedCaptureChase : public ShippedRun {
protected:
    // One driver for the whole test: the finger stays down between lines.
    void Drive(const std::string& lines) {
        const std::string error = driver.RunScript(lines, "drive");
        ASSERT_EQ(error, "") << out.str();
    }

    struct Span {
        float x0, x1, z0, z1;
        float speed;  // forward speed in metres per second
    };
    // What the ridden car must not touch: traffic, obstacles that cost health,
    // spikes and police cars (the roadblock's barriers break harmlessly).
    static std::vector<Span> Hazards(const Vehicle* ignored) {
        std::vector<Span> spans;
        VehicleManager* traffic = GameplayManager::vehicleManager.Get();
        auto add = [&](engine::SceneObject& root, float speed) {
            for (engine::Collider* c : root.GetComponentsInChildren<engine::Collider>()) {
                if (c->GetComponent<CheckForObjectsInFront>()) continue;
                const Obstacle* o = c->sceneObject().GetComponentInParent<Obstacle>();
                if (o && o->GetHealthReduction() == 0 && o->obstacleType == ObstacleType::normal) continue;
                const engine::OrientedBox box = c->WorldBox();
                const engine::Vector3 h = box.AxisAlignedHalfExtents();
                spans.push_back(
                    {box.centre.x - h.x, box.centre.x + h.x, box.centre.z - h.z, box.centre.z + h.z, speed});
            }
        };
        for (engine::Transform* t : traffic->CurrentVehicles())
            if (t != traffic->GetMountedVehicle() && Vehicle::Of(t) != ignored)
                add(t->sceneObject(), Vehicle::Of(t)->GetCurrentSpeed());
        for (const char* group : {"ObstaclesGroup", "CopVehiclesGroup"})
            if (engine::SceneObject* g = engine::SceneObject::Find(group))
                for (engine::Transform* child : g->transform().Children()) add(child->sceneObject(), 0);
        return spans;
    }

    // Seconds until the ridden car meets a hazard (kHorizon when it does not)
    // if it heads for firstX now and for secondX from switchAt on: a simple
    // model of its steering, the hazards moving on at their speeds.
    static constexpr float kHorizon = 4, kStep = 0.05f, kClearAfterLanding = 2;
    static float TimeToContact(const engine::Vector3& at, float speed, const std::vector<Span>& hazards, float firstX,
                               float secondX, float switchAt) {
        constexpr float kHalfWidth = 1.5f, kHalfLength = 2.6f, kSteerGain = 3, kSideways = 0.55f;
        float x = at.x, z = at.z;
        for (float t = 0; t < kHorizon; t += kStep) {
            const float target = t < switchAt ? firstX : secondX;
            x += std::clamp((target - x) * kSteerGain, -kSideways * speed, kSideways * speed) * kStep;
            z += speed * kStep;
            for (const Span& h : hazards) {
                const float moved = h.speed * (t + kStep);
                if (h.x1 >= x - kHalfWidth && h.x0 <= x + kHalfWidth && h.z1 + moved >= z - kHalfLength &&
                    h.z0 + moved <= z + kHalfLength)
                    return t;
            }
        }
        return kHorizon;
    }

    // The lane centre the ridden car should head for now: the first step of the
    // two-lane plan that keeps it clear longest; with a goal, the goal's lane
    // whenever the car can reach the goal there untouched.
    float SafestLane(const Vehicle& ridden, const Vehicle* goal = nullptr) {
        std::vector<Span> hazards = Hazards(goal);
        const engine::Vector3 at = ridden.transform().position();
        std::erase_if(hazards, [&](const Span& h) { return h.z1 < at.z - 6 || h.z0 > at.z + 200; });
        const float speed = std::max(ridden.GetCurrentSpeed() * GameplayManager::instance->GetGameSpeed(), 1.0f);
        float lanes[4];
        for (int i = 0; i < 4; ++i) lanes[i] = GameplayManager::vehicleManager->GetLaneCenter(static_cast<float>(i));
        if (goal) {
            const float gx = goal->transform().position().x;
            const float toGoal =
                (goal->transform().position().z - at.z) / std::max(speed - goal->GetCurrentSpeed(), 0.5f);
            if (TimeToContact(at, speed, hazards, gx, gx, kHorizon) >= std::min(kHorizon, toGoal))
                return steeringFor = gx;
        }
        float bestX = at.x, best = -1;
        for (float first : lanes) {
            float score = 0;
            for (float second : lanes)
                for (float switchAt : {0.6f, 1.2f, 2.0f, kHorizon})
                    score = std::max(score, TimeToContact(at, speed, hazards, first, second, switchAt));
            score -= 0.02f * std::fabs(first - at.x);
            if (std::fabs(first - steeringFor) < 0.5f) score += 0.05f;  // keep to a choice once made
            if (score > best) {
                best = score;
                bestX = first;
            }
        }
        lastClear = best;
        return steeringFor = bestX;
    }

    // Holds the finger off its starting point so that the ridden car heads for targetX.
    void SteerTowards(float targetX) {
        engine::Transform* ridden = GameplayManager::vehicleManager->GetMountedVehicle();
        if (!ridden) return;
        const InputController* input = GameplayManager::inputController.Get();
        const float heading = std::clamp((targetX - ridden->position().x) * 6, -35.0f, 35.0f);
        const float offset = heading / 35 * input->limitInInches * input->dpi;
        std::ostringstream line;
        line << "drag " << offset - fingerOffset << " 0 1";
        Drive(line.str());
        fingerOffset = offset;
    }

    // Steers clear for up to `seconds` of frames, or until `done` holds.
    template <class F> bool SteerClear(float seconds, F&& done) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            engine::Transform* ridden = GameplayManager::vehicleManager->GetMountedVehicle();
            if (ridden) SteerTowards(SafestLane(*Vehicle::Of(ridden)));
            else Frames(1);
        }
        return done();
    }

    // The nearest car ahead (glowing, when asked) whose own lane is clear for a
    // while: the one to land on.
    static Vehicle* CarAhead(bool glowing) {
        const float z = GameplayManager::instance->GetPlayerPositionZ();
        Vehicle* nearest = nullptr;
        for (engine::Transform* t : GameplayManager::vehicleManager->CurrentVehicles()) {
            Vehicle* v = Vehicle::Of(t);
            if (!v || (glowing && !v->IsSportsCar()) || !v->IsMountable() || t->position().z < z + 10) continue;
            if (nearest && t->position().z >= nearest->transform().position().z) continue;
            const engine::Vector3 at = t->position();
            if (TimeToContact(at, v->GetMountedSpeed(), Hazards(v), at.x, at.x, kHorizon) < kClearAfterLanding)
                continue;
            nearest = v;
        }
        return nearest;
    }

    // Rides on until the player lands on a glowing car: steers into its lane
    // and jumps for it; hops to another car when the ridden one turns angry or
    // has no way out.
    bool CatchAGlowingCar(float seconds) {
        VehicleManager* traffic = GameplayManager::vehicleManager.Get();
        for (int frame = 0; frame < static_cast<int>(seconds * 60);) {
            Vehicle* ridden = Vehicle::Of(traffic->GetMountedVehicle());
            if (!ridden) {
                Frames(1);
                ++frame;
                continue;
            }
            // An angry car is left for the next car ahead, a glowing one if there is one.
            const bool leaving = ridden->angryLimitCrossedCount > 0 || lastClear < kBoxedIn;
            Vehicle* goal = CarAhead(true);
            if (!goal && leaving) goal = CarAhead(false);
            const engine::Vector3 p = ridden->transform().position();
            const bool aligned = goal && std::fabs(goal->transform().position().x - p.x) < 0.5f &&
                                 goal->transform().position().z - p.z < 30;
            SteerTowards(SafestLane(*ridden, goal));
            ++frame;
            if (!aligned && !(leaving && lastClear < kBoxedIn)) continue;
            if (aligned && goal->IsSportsCar()) Drive("expect active Canvas/HUD/CarCaptureTutorialGroup/Text true");
            if (JumpAndCatch(goal)) return true;
            frame += 60;
        }
        return false;
    }

    // Jumps off and touches again once the ring is on the goal, or on any car
    // when the goal is out of reach; true when the player landed on a glowing car.
    bool JumpAndCatch(Vehicle* goal) {
        VehicleManager* traffic = GameplayManager::vehicleManager.Get();
        Drive("release");
        fingerOffset = 0;
        engine::Ref<Vehicle> wanted(goal);
        bool touched = false;
        for (int i = 0; i < 150 && !touched; ++i) {
            Frames(1);
            engine::Transform* under = traffic->availableToMount.Get();
            if (!under) continue;
            const bool onGoal = wanted && under == &wanted->transform();
            const bool goalMissed = !wanted || wanted->transform().position().z < run->GetPlayerPositionZ() || i > 60;
            if (onGoal || goalMissed) {
                Drive("hold 270 700");
                touched = true;
            }
        }
        if (!touched) return false;
        for (int i = 0; i < 120 && GameplayManager::character->playerState != PlayerState::Mounted; ++i) Frames(1);
        const Vehicle* mounted = Vehicle::Of(traffic->GetMountedVehicle());
        return mounted && mounted->IsSportsCar();
    }

    // The siren sounds on: its start clip or its loop, not its closing clip.
    static bool SirenSounding() {
        const SoundEffect* effect = AudioManager::instance ? AudioManager::instance->FindEffect("CopSiren") : nullptr;
        return effect && effect->source && effect->source->isPlaying() && effect->clips.size() == 3 &&
               effect->source->clip != effect->clips[2];
    }

    std::ostringstream out;
    engine::ScriptDriver driver{out};
    float fingerOffset = 0;
    float steeringFor = 1e9f;    // the lane centre chosen last
    float lastClear = kHorizon;  // seconds the chosen plan keeps the car clear
    static constexpr float kBoxedIn = 0.6f;
};

TEST_F(ShippedCaptureChase, FromLandingOnTheGlowingCarToTheCardAndTheGarage) {
    StoreStage(TutorialStage::CaptureCar);
    ASSERT_TRUE(engine::Engine::Get().LoadSceneNow("StartUp"));
    // The lesson's collection is open in the garage.
    const SportsCarDataPtr lessonCar = InventoryManager::SportsCars()->GetCarForID(0);
    lessonCar->status = CarStatus::Unlocked;
    lessonCar->collectionCount = 0;
    InventoryManager::SportsCars()->SaveToGameState();
    GameController::instance->LoadGameplay(false);
    engine::Engine::Get().RunSeconds(0.3f, kFrame);
    run = GameplayManager::instance.Get();
    menus = GameplayManager::ingameMenuController.Get();
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(run->isCarCaptureTutorial);

    Drive("press Canvas/HeadstartScreen/PlayButton\nseconds 3.5\nhold 270 700\nframes 1");

    // Steer into the lane of the next glowing car, then jump off and catch it,
    // hopping to other cars on the way when the ridden one turns angry or is boxed in.
    ASSERT_TRUE(CatchAGlowingCar(30)) << "no glowing car was caught";
    VehicleManager* traffic = GameplayManager::vehicleManager.Get();
    const Vehicle* glowing = Vehicle::Of(traffic->GetMountedVehicle());
    EXPECT_EQ(glowing->GetVehicleID(), 0);

    // The chase: the siren, the chase-started text, the police display in its chase look.
    EXPECT_EQ(run->GetCopChaseState(), CopChaseState::NormalChase);
    EXPECT_TRUE(SirenSounding());
    Drive("expect active Canvas/HUD/CopChaseStarted true\nexpect fill Canvas/HUD/PoliceBarGroup/HeatMeter 1");
    EXPECT_EQ(TextAt("Canvas/HUD/CopChaseStarted"), RunText::GetText("HUD_EvadeCopsText"));

    // Spikes come as the lesson's director says until the time is up and the roadblock breaks.
    std::set<const engine::SceneObject*> strips;
    ASSERT_TRUE(SteerClear(40, [&] {
        if (engine::SceneObject* g = engine::SceneObject::Find("ObstaclesGroup"))
            for (engine::Transform* child : g->transform().Children())
                if (child->sceneObject().name().rfind("SpikeStrip", 0) == 0) strips.insert(&child->sceneObject());
        return run->GetCarCelebrations() || run->almostDead;
    }));
    ASSERT_FALSE(run->almostDead) << "the car was wrecked: " << run->GetDeathReason();
    EXPECT_GE(strips.size(), 1u);
    EXPECT_EQ(run->capturedVehicleIDs, std::vector<int>{0});
    Drive("expect active Canvas/CarCapturedUI true");
    EXPECT_EQ(TextAt("Canvas/CarCapturedUI/Name"), lessonCar->name);
    Drive("frames 30");  // the car breaks through the barriers
    EXPECT_NE(engine::SceneObject::Find("BrokenBarrier(Clone)"), nullptr);
    Drive("seconds 0.7\nexpect active Canvas/HUD/CopsEvaded true");
    EXPECT_EQ(run->GetCopChaseState(), CopChaseState::NotStarted);
    EXPECT_FALSE(SirenSounding());

    // The lesson's run ends after the celebration; the car is in the saved garage.
    Drive("seconds 3.5");
    EXPECT_TRUE(run->dead);
    EXPECT_EQ(lessonCar->collectionCount, 1);
    const std::shared_ptr<GameState> saved = GameStateManager::LoadSavedStateFromDisk();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->SportsCars()->GetCarForID(0)->collectionCount, 1);
    // From the death screen to the garage, which moves the lesson on.
    Drive("release\nexpect active Canvas/DeathScreen true\npress Canvas/DeathScreen/TutorialGroup/GarageButton");
    EXPECT_EQ(GameController::instance->tutorialManager->GetTutorialStage(), TutorialStage::CompleteMission);
}

}  // namespace
