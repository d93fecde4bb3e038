/*
 * Runs the chase as a set of countdowns. SetCopChaseStarted loads them, and OnUpdate lowers them
 * by game time and spawns a piece when its timer passes zero, then reloads that timer.
 * Back-sliding cars are instantiated here, while blockades, front-sliding cars and spikes are
 * requested from the road generator. The SWAT timer spawns nothing itself; it decides which
 * back-sliding template is used.
 */
#include "run/CopChase.h"

#include "menus/TutorialManager.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/scene/Instantiate.h"
#include "run/FollowingCop.h"
#include "run/GameController.h"
#include "run/GameplayManager.h"
#include "run/Randomizer.h"

namespace {
bool CaptureLessonStage() {
    GameController* app = GameController::instance;
    return app && app->tutorialManager && app->tutorialManager->GetTutorialStage() == TutorialStage::CaptureCar;
}
}  // namespace

void CopChase::VisitFields(engine::FieldVisitor& v) {
    v.Field("backSlidingCop", backSlidingCop);
    v.Field("backSlidingSwatCop", backSlidingSwatCop);
    v.Field("followingCop", followingCop);
}

void CopChase::OnStart() { CreateFollowingCop(); }

void CopChase::CreateFollowingCop() {
    if (followingCop.empty()) return;
    // At the root: clearing the road's groups never takes the trailing car.
    engine::SceneObject* car = engine::Instantiate(followingCop, nullptr);
    // A template without a FollowingCop component leaves the reference empty, so the next chase
    // start tries again.
    currentFollowingCop.Reset(car ? car->GetComponent<FollowingCop>() : nullptr);
}

void CopChase::SetCopChaseStarted(bool chaseStarted) {
    copChaseStarted = chaseStarted;
    // Stopping leaves the timers at their values; OnUpdate ignores them until the next start.
    if (!chaseStarted) return;
    GameplayManager* run = GameplayManager::instance.Get();
    const bool normalChase = run && run->GetCopChaseState() == CopChaseState::NormalChase;
    // Timers are loaded for a normal chase or when the sports car capture index is above 0. Both
    // conditions need a run manager, so run is not null inside.
    if (normalChase || (run && run->GetSportsCarCaptureIndex() > 0)) {
        frontSlidingCopTimer = kFrontSlidingFirst;
        backSlidingCopTimer = kBackSlidingFirst;
        blockadeTimer = kBlockadeFirst;
        spikesTimer = kSpikesFirst;
        backSlidingSwatCopTimer = kSwatFirst;
        if (run->GetTutorialMode()) {
            // For example 6 s becomes 6000 s, so the timer keeps counting but does not run out in
            // a chase of ordinary length.
            frontSlidingCopTimer = kFrontSlidingFirst * kTutorialDelayFactor;
            backSlidingCopTimer = kBackSlidingFirst * kTutorialDelayFactor;
            blockadeTimer = kBlockadeFirst * kTutorialDelayFactor;
            spikesTimer = kSpikesFirst * kTutorialDelayFactor;
            backSlidingSwatCopTimer = kSwatFirst * kTutorialDelayFactor;
        }
        // The spikes timer is left alone here: it stays at 4 s unless tutorial mode has already
        // pushed it away.
        if (CaptureLessonStage()) {
            // The capture lesson meets spikes only.
            backSlidingSwatCopTimer = kSwatFirst * kTutorialDelayFactor;
            frontSlidingCopTimer = kFrontSlidingFirst * kTutorialDelayFactor;
            blockadeTimer = kBlockadeFirst * kTutorialDelayFactor;
            backSlidingCopTimer = kBackSlidingFirst * kTutorialDelayFactor;
        }
    }
    if (!currentFollowingCop) CreateFollowingCop();
}

void CopChase::OnUpdate() {
    GameplayManager* run = GameplayManager::instance.Get();
    if (!copChaseStarted || !run || run->dead || run->gamePaused || run->almostDead) return;
    const float dt = engine::Time::DeltaTime();
    Randomizer* road = GameplayManager::randomizer.Get();

    // Not reloaded after it runs out, so once SWAT cars appear they stay until another start loads
    // the timer.
    backSlidingSwatCopTimer -= dt;

    backSlidingCopTimer -= dt;
    // Without pauses, cars come about 5, 20 and 35 s into a chase; with the SWAT timer at 30, the
    // third is the first SWAT car.
    if (backSlidingCopTimer < 0) {
        SpawnBackSlidingCop();
        backSlidingCopTimer = kBackSlidingRepeat;
    }
    blockadeTimer -= dt;
    if (blockadeTimer < 0) {
        if (road) road->SpawnBlockade();
        // Reloaded even without a road generator, so a missed request is not made up later.
        blockadeTimer = kBlockadeRepeat;
    }
    frontSlidingCopTimer -= dt;
    if (frontSlidingCopTimer < 0) {
        if (road) road->SpawnFrontSlidingCopCar();
        frontSlidingCopTimer = kFrontSlidingRepeat;
    }
    spikesTimer -= dt;
    if (spikesTimer < 0) {
        if (road) road->SpawnSpikes();
        spikesTimer = kSpikesRepeat;
    }
}

void CopChase::SpawnBackSlidingCop() {
    const engine::TemplateRef& car = backSlidingSwatCopTimer > 0 ? backSlidingCop : backSlidingSwatCop;
    if (!car.empty()) engine::Instantiate(car, nullptr);
}
