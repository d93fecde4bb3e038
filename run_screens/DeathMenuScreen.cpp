/*
 * Fills the death screen from the current run and animates its two totals. SetScreen is the entry
 * point: it settles whether the doubler is still offered, restarts the count through
 * SetScoreAndCash, then sets badges, mission count and tutorial group. The doubling path,
 * CashDoubled, plays a timed effect and ends in SetScreen again, so the second pass counts on from
 * the totals already shown. The flag cashDoubled links the two paths, since it hides the offer and
 * shortens the wait before the count.
 */
#include "run_screens/DeathMenuScreen.h"

#include "data/InventoryManager.h"
#include "data/Localization.h"
#include "data/ProgressManager.h"
#include "menus/TutorialManager.h"
#include "platform/Engine.h"
#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/Animator.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/NumberFormat.h"
#include "run/GameController.h"
#include "run/GameplayManager.h"
#include "run_screens/IngameMenuController.h"
#include "run_screens/ScreenChildren.h"
#include "services/AdPluginManager.h"

namespace {

const char* const kCashValue = "ScoreGroup/CashGroup/Value";
const char* const kScoreValue = "ScoreGroup/ScoreGroup/Value";

void SetBadge(const engine::ObjectRef<engine::Transform>& badge, bool active) {
    if (badge) badge->sceneObject().SetActive(active);
}

// False when the scene has no ad manager, which SetScreen treats like having no advert to show.
bool AdvertAvailable() {
    AdPluginManager* ads = engine::Engine::Get().FindObjectOfType<AdPluginManager>();
    return ads && ads->IsAdAvailable();
}

// Falls back to PostTutorial when there is no game controller or tutorial manager, so the tutorial
// group is not opened by mistake.
TutorialStage CurrentStage() {
    const TutorialManager* tutorial = GameController::instance ? GameController::instance->tutorialManager : nullptr;
    return tutorial ? tutorial->GetTutorialStage() : TutorialStage::PostTutorial;
}

void HideCurrencyBar() {
    if (GameplayManager::ingameMenuController) GameplayManager::ingameMenuController->SetHUDGroup(false);
}

}  // namespace

void DeathMenuScreen::VisitFields(engine::FieldVisitor& v) {
    v.Field("cashDoubledParticles", cashDoubledParticles);
    v.Field("garageButtonUpgradeBadge", garageButtonUpgradeBadge);
    v.Field("garageButtonCollectCashBadge", garageButtonCollectCashBadge);
    v.Field("tutorialGarageButtonUpgradeBadge", tutorialGarageButtonUpgradeBadge);
    v.Field("tutorialGarageButtonCollectCashBadge", tutorialGarageButtonCollectCashBadge);
}

// Can be called again while the screen is open. Nothing in this class sets cashDoubled back to
// false, so an offer once withdrawn stays withdrawn on later calls.
void DeathMenuScreen::SetScreen() {
    engine::SceneObject& screen = sceneObject();
    GameplayManager* run = GameplayManager::instance.Get();
    if (!run || run->numCashCollected < 1) cashDoubled = true;
    // Advert availability matters only without a run or for a run started from the menu; any other
    // run that collected cash keeps the offer without this check.
    if ((!run || run->GetStartedFromMenu()) && !AdvertAvailable()) cashDoubled = true;
    SetScoreAndCash();
    ScreenChildren::SetActive(screen, "DoublerGroup", !cashDoubled);
    for (const char* group :
         {"CarNotAvailableGroup", "CarCaptureInProgressGroup", "CarCapturedGroup", "GarageRaceGroup"})
        ScreenChildren::SetActive(screen, group, false);

    // Both flags stay false without a car collection, and the badges are then switched off
    // explicitly instead of keeping an earlier state.
    bool upgrade = false;
    bool collect = false;
    if (const auto& cars = InventoryManager::SportsCars()) {
        cars->UpdateRacesProgress();
        upgrade = cars->IsUpgradeAvailable();
        collect = cars->IsCollectStateActive();
    }
    SetBadge(garageButtonUpgradeBadge, upgrade);
    SetBadge(tutorialGarageButtonUpgradeBadge, upgrade);
    SetBadge(garageButtonCollectCashBadge, collect);
    SetBadge(tutorialGarageButtonCollectCashBadge, collect);

    // The count stops at three missions, so the text stays within "0/3" to "3/3"; two completed
    // missions give "2/3".
    ScreenChildren::SetText(screen, "ScoreGroup/MissionsButtonGroup/Value",
                            std::to_string(GetNumMissionsReadyForClaim()) + "/3");
    SetTutorialGroup();
}

// Picks one way on, either the garage or the play button. A run continued from tutorial mode is
// tested first and wins over the CaptureCar stage. When neither applies, the group and the
// currency bar are left untouched.
void DeathMenuScreen::SetTutorialGroup() {
    engine::SceneObject& screen = sceneObject();
    GameplayManager* run = GameplayManager::instance.Get();
    auto show = [&](bool garage, const char* textKey) {
        HideCurrencyBar();
        ScreenChildren::SetActive(screen, "TutorialGroup", true);
        ScreenChildren::SetActive(screen, "TutorialGroup/GarageButton", garage);
        ScreenChildren::SetActive(screen, "TutorialGroup/PlayButton", !garage);
        ScreenChildren::SetText(screen, "TutorialGroup/Text", Localization::GetText(textKey));
    };
    if (run && run->GetGameContinuedFromTutorialMode()) {
        show(true, "Tutorial_SpendCashInGarage");
    } else if (CurrentStage() == TutorialStage::CaptureCar) {
        // One captured vehicle is enough to point to the garage; with none, or without a run, the
        // player is sent to play again.
        const bool captured = run && run->GetCapturedVehiclesCount() >= 1;
        show(captured, captured ? "Tutorial_CheckNewCar" : "Tutorial_StealThatCar");
    }
}

// Looks at the first three active missions only and skips empty slots; returns 0 without a
// missions manager.
int DeathMenuScreen::GetNumMissionsReadyForClaim() const {
    const auto& missions = ProgressManager::MissionsManager();
    if (!missions) return 0;
    const auto& active = missions->ActiveMissions();
    int ready = 0;
    for (std::size_t i = 0; i < active.size() && i < 3; ++i)
        if (active[i] && active[i]->status == MissionStatus::Completed) ++ready;
    return ready;
}

void DeathMenuScreen::ShowValue(const char* path, int value) {
    ScreenChildren::SetText(sceneObject(), path, engine::FormatThousands(value));
}

// The old targets become the new starting values before the run is read. On the first call the
// count starts at 0; if cash then goes from 200 to 400, the next call counts from 200 to 400 while
// an unchanged score stands still. Without a run the totals keep their last values.
void DeathMenuScreen::SetScoreAndCash() {
    previousScore = score;
    previousCashCollected = cashCollected;
    ShowValue(kCashValue, previousCashCollected);
    ShowValue(kScoreValue, previousScore);
    if (GameplayManager* run = GameplayManager::instance.Get()) {
        score = run->currentScore;
        cashCollected = run->numCashCollected;
    }
    // A count still in progress is stopped first, otherwise two sequences would write to the same
    // texts.
    StopSequence("LerpScoreCash");
    StartSequence(LerpScoreCash(), "LerpScoreCash");
}

// Counts cash first and score second. Progress grows by 2.5 per second, so each count takes about
// 0.4 s; from 0 to 200 cash, t = 0.5 shows 100.
engine::Sequence DeathMenuScreen::LerpScoreCash() {
    co_await engine::WaitSeconds{cashDoubled ? 0.2f : 1.0f};
    // The cash loop is skipped when there is no cash, but the pauses before and after it remain.
    for (float t = 0; t <= 1 && cashCollected > 0;) {
        ShowValue(kCashValue, static_cast<int>(engine::Mathf::LerpUnclamped(static_cast<float>(previousCashCollected),
                                                                            static_cast<float>(cashCollected), t)));
        t += 2.5f * engine::Time::DeltaTime();
        co_await engine::EndOfFrame{};
    }
    // The loop ends once t passes 1, usually without having drawn t = 1 exactly, so the final
    // value is written here.
    ShowValue(kCashValue, cashCollected);
    co_await engine::WaitSeconds{0.2f};
    for (float t = 0; t <= 1;) {
        ShowValue(kScoreValue, static_cast<int>(engine::Mathf::LerpUnclamped(static_cast<float>(previousScore),
                                                                             static_cast<float>(score), t)));
        t += 2.5f * engine::Time::DeltaTime();
        co_await engine::EndOfFrame{};
    }
    ShowValue(kScoreValue, score);
}

void DeathMenuScreen::CashDoubled() { StartSequence(CashDoubleEffect(), "CashDoubleEffect"); }

void DeathMenuScreen::RemoveCashDoubler() {
    cashDoubled = true;
    SetScreen();
}

// Timeline: the 2X mark and animation at once, particles and the call to the run manager after
// 0.65 s, the new count 0.3 s later. The cash is not multiplied here; SetScreen reads whatever
// total the run holds by then.
engine::Sequence DeathMenuScreen::CashDoubleEffect() {
    engine::SceneObject& screen = sceneObject();
    ScreenChildren::SetActive(screen, "ScoreGroup/CashGroup/2X", true);
    if (auto* animator = screen.GetComponent<engine::Animator>()) animator->SetTrigger("2x");
    co_await engine::WaitSeconds{0.65f};
    if (!cashDoubledParticles.empty())
        if (engine::SceneObject* value = ScreenChildren::Child(screen, kCashValue))
            engine::Instantiate(cashDoubledParticles, value->transform().position() + engine::Vector3{-0.5f, 0, -5},
                                engine::Quaternion::Identity());
    if (GameplayManager::instance) GameplayManager::instance->WaitForActualCashDoubleAfterEffect();
    co_await engine::WaitSeconds{0.3f};
    // Set before SetScreen, so that the doubler group is hidden and the count waits 0.2 s instead
    // of 1 s.
    cashDoubled = true;
    SetScreen();
}
