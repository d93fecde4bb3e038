#pragma once
// The first-run tutorial run, on the run scene's tutorial group
// "Canvas/TutorialGroup" (the run manager's `tutGroup`). A lesson state
// machine teaches, one lesson after the other: touch and hold, drag to steer,
// collect 300 cash, dodge obstacles, line up behind a car, release to jump,
// touch and hold to land, and two more jumps; then it ends the run, and the
// death screen follows with its way to the garage.
//
// It prompts through its own children (found by path at set-up; the names
// bind): "Text", "Circle", "CircleFill", "Ellipse", "ThumbGroup" with
// "ThumbGroup/Thumb" and "ThumbGroup/ThumbReleased", and the car pictures
// "Ostrich", "Bull" and "Elephant", which it keeps hidden. It places the cash
// and obstacles groups (templates ending in a TutorialCashGroup marker) on the
// road, asks the traffic manager for tutorial cars, saves checkpoints and, on
// every fall, rewinds to the last one behind a white flash. It owns the global
// time scale of the tutorial run; the run manager only sets it to 1.
//
// Lifecycle: set up after the run manager, whose tutorial mode it reads; in
// any other run it stays Empty and touches nothing (the run manager removes
// the group). The run manager's set-up makes the first ResumeFromPause call
// before this component's set-up. Destroying the group (at the end, or once
// the run is dead) ends every sequence. Main loop only; the run manager's
// calls (CashCollected, TryAgain, GetFrontCarLane, ResumeFromPause) may come
// from any callback of the frame loop.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "run_screens/InGameTutState.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine
enum class CustomAnalyticsEvent;

class InGameTutorial : public engine::Component {
public:
    // The lesson's cash goal.
    static constexpr int kCashGoal = 300;
    // Time scales of the jump lessons: airborne after the first jump, a
    // landing target under the ring, the two later jumps, and the near
    // standstill while the tutorial waits for a touch or a release.
    static constexpr float kAirborneTimeScale = 0.6f;
    static constexpr float kTargetTimeScale = 0.1f;
    static constexpr float kLaterJumpTimeScale = 0.4f;
    static constexpr float kStandStillTimeScale = 0.001f;

    // Scene values.
    engine::TemplateRef cashGroup;
    engine::ObjectRef<engine::Image> whiteFlash;
    engine::TemplateRef obstaclesGroup;

    void VisitFields(engine::FieldVisitor& v) override;

    // Calls of the run manager.
    void CashCollected(int cashValue);
    void TryAgain();
    int GetFrontCarLane() const { return frontCarLane; }
    // Play resumes (also the run's set-up and a rewind's revive): the state's
    // time scale and hint come back.
    void ResumeFromPause();

    // Timed sequences, started by these names on this component
    // (InGameTutorialSequences.cpp): the 0.2 s of game time before the first
    // lesson; the rewind to the last checkpoint behind the white flash; the
    // easing of the time scale towards a target (the lessons stop the running
    // one, by name "ChangeTimeScale", before they start the next); the two
    // hint animations, which loop until stopped.
    engine::Sequence InitialWait();
    engine::Sequence GetBackToPreviousState(float distance);
    engine::Sequence ChangeTimeScale(float finalTimeScale);
    engine::Sequence Drag();
    engine::Sequence Release();

    // The ridden vehicle is lined up behind the last tutorial car.
    bool CarAligned() const;
    // Every prompt and hint hidden, the HUD cash counter hidden.
    void DisableAllTutorialHUDItems();

    InGameTutState GetState() const { return inGameTutState; }
    int GetCashCollected() const { return cashCollected; }
    InGameTutState GetSavedState() const { return savedInGameTutState; }
    // Tests start a lesson in a given state.
    void SetStateForTests(InGameTutState state) { inGameTutState = state; }

protected:
    int SetUpOrder() const override { return 100; }  // after the run manager
    void OnStart() override;
    void OnUpdate() override;

private:
    // One step per state (InGameTutorialLessons.cpp).
    void Step();
    void InitStep();
    void WaitBeforeFirstTouchAndHoldStep();
    void FirstTouchAndHoldStep();
    void WaitBeforeDragStep();
    void WaitForDragStep();
    void WaitBeforeCollectingCashStep();
    void CheckForCollectingCashStep();
    void WaitBeforeObstaclesStep();
    void CashCollectionInit1Step();
    void CashCollectionInit2Step();
    void CheckForObstaclesDodgedStep();
    void ObstaclesDodgeInit2Step();
    void WaitBeforeTouchAndHoldStep();
    void WaitAfterHoldOn1Step();
    void WaitBeforeAligningWithCar1Step();
    void Release1Step();
    void WaitForMountableVehicle1Step();
    void TapAndHoldToLand1Step();
    void WaitForMounting1Step();
    void DisplayCarTypeMessageStep(float seconds, InGameTutState next);
    void WaitBeforeReleaseStep(InGameTutState next, bool requestCar);
    void WaitForMounting2Step();
    void WaitForMounting3Step();
    void DisplayCarTypeMessage3Step();
    void WaitForMounting5Step();
    void EndStep();
    void WaitForWhiteFlashStep();
    void JumpOnSportsCarFailed2Step();

    // Lesson helpers (InGameTutorial.cpp).
    bool Waited(float seconds);
    void ShowPrompt(const char* key);
    void ShowLowerPrompt(const char* key);
    void ShowTouchAndHoldPrompt();
    void SetPromptText(const std::string& text);
    void AllowJumpAndSteer(bool jump, bool steer);
    void AllowSteer();
    void Checkpoint(InGameTutState state);
    void PlaceGroup(const engine::TemplateRef& group, float ahead, engine::Ref<engine::Transform>& handle);
    float GroupEnd(const engine::Ref<engine::Transform>& handle) const;
    void RequestCar(int kind);
    void EaseTo(float timeScale);
    void RaiseEvent(CustomAnalyticsEvent event) const;
    void ShowJumpCount(int count);
    bool Held() const;
    bool Riding() const;
    void DestroyGroup();

    void StartRewind();
    void RestartDragHint();
    void RestartReleaseHint();

    void FindChildren();
    static void SetAlpha(engine::Image* image, float alpha);

    InGameTutState inGameTutState = InGameTutState::Empty;
    float mainWaitTime = 0;
    int cashCollected = 0;
    engine::Ref<engine::Transform> cashGroupHandle;
    engine::Ref<engine::Transform> obstaclesGroupHandle;
    InGameTutState savedInGameTutState = InGameTutState::WaitBeforeInit;
    float savedDistance = 0;
    float savedScore = 0;
    bool firstTimeCarAligned = true;
    bool firstTime = true;
    int frontCarLane = 2;
    bool tutorialRun = false;

    // The group's children.
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> circle;
    engine::Ref<engine::Image> circleFill;
    engine::Ref<engine::Image> ellipse;
    engine::Ref<engine::RectTransform> thumbGroup;
    engine::Ref<engine::Image> thumb;
    engine::Ref<engine::Image> thumbReleased;
    engine::Ref<engine::Image> pictures[3];
};
