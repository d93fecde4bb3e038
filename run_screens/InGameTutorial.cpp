// InGameTutorial: set-up, the frame's hand-over to the lesson steps, the HUD
// reset and the helpers the steps share.
#include "run_screens/InGameTutorial.h"

#include <string>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "run/GameplayManager.h"
#include "run/InputController.h"
#include "run/RunText.h"
#include "run/VehicleManager.h"
#include "run_screens/IngameMenuController.h"
#include "run_screens/TutorialCashGroup.h"
#include "services/AnalyticsManager.h"
#include "services/CustomAnalyticsEvent.h"

namespace {
// Prompt layout: the usual line, the lower line, the touch-and-hold line.
constexpr float kPromptY = 27.6f;
constexpr float kPromptFontSize = 13;
constexpr float kLowerPromptY = -70;
constexpr float kTouchAndHoldFontSize = 26;

// White with zero alpha, so raising the alpha or setting white is enough to show an image again.
constexpr engine::Color kHidden{1, 1, 1, 0};
}  // namespace

void InGameTutorial::VisitFields(engine::FieldVisitor& v) {
    v.Field("cashGroup", cashGroup);
    v.Field("whiteFlash", whiteFlash);
    v.Field("obstaclesGroup", obstaclesGroup);
}

// The mode is read once into tutorialRun, which OnUpdate tests first, so any other run never
// reaches Step.
void InGameTutorial::OnStart() {
    GameplayManager* run = GameplayManager::instance.Get();
    tutorialRun = run && run->GetTutorialMode();
    if (!tutorialRun) {
        inGameTutState = InGameTutState::Empty;
        return;
    }
    FindChildren();
    DisableAllTutorialHUDItems();
    inGameTutState = InGameTutState::WaitBeforeInit;
    AllowJumpAndSteer(false, false);
}

// A missing child leaves a null reference. The code that shows, hides or moves the children tests
// for it, so an incomplete group loses a picture but the lessons go on.
void InGameTutorial::FindChildren() {
    const auto image = [this](const char* path) -> engine::Image* {
        engine::Transform* child = transform().Find(path);
        return child ? child->sceneObject().GetComponent<engine::Image>() : nullptr;
    };
    engine::Transform* prompt = transform().Find("Text");
    text = prompt ? prompt->sceneObject().GetComponent<engine::Text>() : nullptr;
    circle = image("Circle");
    circleFill = image("CircleFill");
    ellipse = image("Ellipse");
    engine::Transform* thumbs = transform().Find("ThumbGroup");
    thumbGroup = thumbs ? dynamic_cast<engine::RectTransform*>(thumbs) : nullptr;
    thumb = image("ThumbGroup/Thumb");
    thumbReleased = image("ThumbGroup/ThumbReleased");
    pictures[0] = image("Ostrich");
    pictures[1] = image("Bull");
    pictures[2] = image("Elephant");
}

// While the game is paused no step runs, so the lesson timers stand still although they count real
// time. On death the time scale is reset before the group goes, because a lesson may have left it
// near 0.001.
void InGameTutorial::OnUpdate() {
    GameplayManager* run = GameplayManager::instance.Get();
    if (!tutorialRun || !run || run->gamePaused) return;
    if (run->dead) {
        engine::Time::SetTimeScale(1);
        DisableAllTutorialHUDItems();
        DestroyGroup();
        return;
    }
    Step();
}

// Adds to the count that CheckForCollectingCashStep compares with kCashGoal. Overshooting passes
// too: 290 plus a note of 20 gives 310.
void InGameTutorial::CashCollected(int cashValue) {
    cashCollected += cashValue;
    // The counter shows the lesson's own count: the run's cash counts each
    // note twice and would read the goal halfway through the lesson.
    if (IngameMenuController* screens = GameplayManager::ingameMenuController.Get())
        screens->SetCoinsHUD(cashCollected);
}

void InGameTutorial::TryAgain() { StartRewind(); }

void InGameTutorial::SetAlpha(engine::Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

// Besides hiding, this restores the usual font size, prompt position and thumb scale, so a step
// calls it before it shows its own prompt, not after. It stops no sequence: a running Release hint
// would colour its images again, so that one must be stopped by name.
void InGameTutorial::DisableAllTutorialHUDItems() {
    for (engine::Image* image : {ellipse.Get(), circle.Get(), thumb.Get(), thumbReleased.Get(), pictures[0].Get(),
                                 pictures[1].Get(), pictures[2].Get()})
        if (image) image->color = kHidden;
    if (engine::Image* fill = circleFill.Get()) fill->SetFillAmount(0);
    if (engine::Text* prompt = text.Get()) {
        prompt->text.clear();
        prompt->fontSize = kPromptFontSize;
        if (engine::RectTransform* rect = prompt->rectTransform()) rect->SetAnchoredPosition({0, kPromptY});
    }
    if (engine::RectTransform* thumbs = thumbGroup.Get()) {
        thumbs->SetLocalScale(engine::Vector3::One());
        // Only x returns to the centre; the height set by the Drag hint is kept.
        thumbs->SetAnchoredPosition({0, thumbs->anchoredPosition().y});
    }
    if (IngameMenuController* screens = GameplayManager::ingameMenuController.Get()) screens->SetCashGroup(false);
}

// Adds one frame per call, so a state calls it once a frame, and mainWaitTime must be reset
// between waits unless the time is meant to carry over. It counts real time because at time scale
// 0.001 one second of game time would last 1000 real seconds.
bool InGameTutorial::Waited(float seconds) {
    mainWaitTime += engine::Time::UnscaledDeltaTime();
    return mainWaitTime > seconds;
}

void InGameTutorial::SetPromptText(const std::string& value) {
    if (engine::Text* prompt = text.Get()) prompt->text = value;
}

void InGameTutorial::ShowPrompt(const char* key) { SetPromptText(RunText::GetText(key)); }

void InGameTutorial::ShowLowerPrompt(const char* key) {
    ShowPrompt(key);
    if (engine::Text* prompt = text.Get())
        if (engine::RectTransform* rect = prompt->rectTransform()) rect->SetAnchoredPosition({0, kLowerPromptY});
}

void InGameTutorial::ShowTouchAndHoldPrompt() {
    for (engine::Image* image : {circle.Get(), thumb.Get()})
        if (image) image->color = engine::Color::White();
    ShowLowerPrompt("Tutorial_TouchAndHold");
    if (engine::Text* prompt = text.Get()) prompt->fontSize = kTouchAndHoldFontSize;
}

void InGameTutorial::AllowJumpAndSteer(bool jump, bool steer) {
    if (InputController* input = GameplayManager::inputController.Get()) {
        input->SetJump(jump);
        input->SetDragging(steer);
    }
}

// Leaves jumping as it was, unlike AllowJumpAndSteer, which sets both.
void InGameTutorial::AllowSteer() {
    if (InputController* input = GameplayManager::inputController.Get()) input->SetDragging(true);
}

// The state passed in is the one a rewind re-enters. It is often a set-up state rather than the
// current one, so that it can rebuild what the rewind destroyed. Distance and score go back to the
// run through MakePlayerBack.
void InGameTutorial::Checkpoint(InGameTutState state) {
    savedInGameTutState = state;
    if (GameplayManager* run = GameplayManager::instance.Get()) {
        savedDistance = run->GetPlayerPositionZ();
        savedScore = run->GetFloatCurrentScore();
    }
}

// With the player at z 500 and 260 ahead, the group stands at z 760. The rewind destroys the group
// through this handle and the passing tests read it; it is null when placing fails.
void InGameTutorial::PlaceGroup(const engine::TemplateRef& group, float ahead, engine::Ref<engine::Transform>& handle) {
    const float z = GameplayManager::instance ? GameplayManager::instance->GetPlayerPositionZ() : 0;
    // Placed as it is made, so that its end marker is read where the group stands.
    engine::SceneObject* placed = engine::Instantiate(group, {0, 0, z + ahead}, engine::Quaternion::Identity());
    handle = placed ? &placed->transform() : nullptr;
}

// Needs a live handle, because without a marker it falls back to the handle's own position;
// callers test the handle first.
float InGameTutorial::GroupEnd(const engine::Ref<engine::Transform>& handle) const {
    const TutorialCashGroup* marker = handle ? handle->sceneObject().GetComponent<TutorialCashGroup>() : nullptr;
    return marker ? marker->GetFinalPosition() : handle->position().z;
}

void InGameTutorial::RequestCar(int kind) {
    VehicleManager* traffic = GameplayManager::vehicleManager.Get();
    if (!traffic) return;
    traffic->SetInstantiateFromVisualEnd();
    traffic->SetTutorialCarType(kind);
    traffic->SpawnTutorialCar();
}

// Two easings at once would both write the time scale each frame, so the running one is stopped
// first. The new one starts from whatever scale that one left.
void InGameTutorial::EaseTo(float timeScale) {
    StopSequence("ChangeTimeScale");
    StartSequence(ChangeTimeScale(timeScale), "ChangeTimeScale");
}

void InGameTutorial::RaiseEvent(CustomAnalyticsEvent event) const {
    GameplayManager* run = GameplayManager::instance.Get();
    if (!run || !run->GetStartedFromMenu() || !AnalyticsManager::instance) return;
    AnalyticsManager::instance->LogCustomEvent(ToString(event), {});
}

void InGameTutorial::ShowJumpCount(int count) {
    if (IngameMenuController* screens = GameplayManager::ingameMenuController.Get())
        screens->SetTutorialNumJumping(count);
}

bool InGameTutorial::Held() const { return engine::Input::PointerHeld(); }

bool InGameTutorial::Riding() const {
    return GameplayManager::vehicleManager && GameplayManager::vehicleManager->GetMountedVehicle();
}

// Nothing may follow this call in a step, since the component and its sequences go with the group.
void InGameTutorial::DestroyGroup() { engine::SceneObject::Destroy(&sceneObject()); }
