// InGameTutorial: one step per lesson state. A step that eases the time scale
// sets its next state first, because the easing remembers the state it
// started in.
#include <string>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "run/GameplayManager.h"
#include "run/RunText.h"
#include "run/Vehicle.h"
#include "run/VehicleManager.h"
#include "run_screens/InGameTutorial.h"
#include "run_screens/IngameMenuController.h"
#include "services/CustomAnalyticsEvent.h"

namespace {
using State = InGameTutState;
using Event = CustomAnalyticsEvent;

// Lesson timers, in seconds of real time.
constexpr float kPauseBetweenLessons = 1;
constexpr float kHoldLesson = 2;  // an unbroken hold longer than this
// The ring is full before the lesson ends: 0.75 s fills half of it, 1.5 s all of it, and the
// lesson needs more than 2 s.
constexpr float kHoldFillFull = 1.5f;
constexpr float kDragLesson = 3.5f;
constexpr float kCarArrival = 1.5f;
constexpr float kCarMessage = 3.5f;
constexpr float kLastCarMessage = 2;
constexpr float kFlashWait = 1;
constexpr float kLastTextWait = 1;

// Where the groups are placed, ahead of the player; how far past its end
// marker the player must be for a group to count as passed.
constexpr float kCashGroupAhead = 260;
// The first group is placed 4.5 s before collecting opens, ahead of the drag lesson; a retry has
// no such lead and its group stands nearer.
constexpr float kCashGroupRetryAhead = 160;
constexpr float kObstaclesAhead = 220;
constexpr float kObstaclesRetryAhead = 190;
constexpr float kPassedMargin = 5;

// Tutorial cars: the lane, a big car for the first jump, small ones after.
constexpr int kTutorialCarLane = 2;
constexpr int kBigCar = 2;
constexpr int kSmallCar = 0;
constexpr float kLastCarPatience = 15;

constexpr float kNormalTimeScale = 1;

float PlayerZ() { return GameplayManager::instance ? GameplayManager::instance->GetPlayerPositionZ() : 0; }

IngameMenuController* Screens() { return GameplayManager::ingameMenuController.Get(); }
}  // namespace

// Runs one state per frame, so a state set by a step takes effect on the next frame, except where
// InitStep calls the following step itself. Empty does nothing; the machine rests there until
// InitialWait sets Init.
void InGameTutorial::Step() {
    switch (inGameTutState) {
        case State::WaitBeforeInit:
            StartSequence(InitialWait(), "InitialWait");
            // Leaving the state at once keeps the next frame from starting the sequence again.
            inGameTutState = State::Empty;
            break;
        case State::Init: InitStep(); break;
        case State::WaitBeforeFirstTouchAndHold: WaitBeforeFirstTouchAndHoldStep(); break;
        case State::FirstTouchAndHold: FirstTouchAndHoldStep(); break;
        case State::WaitBeforeDrag: WaitBeforeDragStep(); break;
        case State::WaitForDrag: WaitForDragStep(); break;
        case State::WaitBeforeCollectingCash: WaitBeforeCollectingCashStep(); break;
        case State::CheckForCollectingCash: CheckForCollectingCashStep(); break;
        case State::WaitBeforeObstacles: WaitBeforeObstaclesStep(); break;
        case State::CashCollectionInit1: CashCollectionInit1Step(); break;
        case State::CashCollectionInit2: CashCollectionInit2Step(); break;
        case State::CheckForObstaclesDodged: CheckForObstaclesDodgedStep(); break;
        case State::ObstaclesDodgeInit1: inGameTutState = State::ObstaclesDodgeInit2; break;
        case State::ObstaclesDodgeInit2: ObstaclesDodgeInit2Step(); break;
        case State::WaitBeforeTouchAndHold: WaitBeforeTouchAndHoldStep(); break;
        case State::WaitAfterHoldOn1: WaitAfterHoldOn1Step(); break;
        case State::WaitBeforeAligningWithCar1: WaitBeforeAligningWithCar1Step(); break;
        case State::Release1: Release1Step(); break;
        case State::WaitForMountableVehicle1: WaitForMountableVehicle1Step(); break;
        case State::TapAndHoldToLand1: TapAndHoldToLand1Step(); break;
        case State::WaitForMounting1: WaitForMounting1Step(); break;
        case State::DisplayCarTypeMessage1: DisplayCarTypeMessageStep(kCarMessage, State::WaitBeforeRelease2); break;
        // Cars are requested one jump ahead: WaitForMounting1Step asks for the second jump's car
        // and this release for the third's. The third release passes false because no jump follows
        // it.
        case State::WaitBeforeRelease2: WaitBeforeReleaseStep(State::WaitForMounting2, true); break;
        case State::WaitForMounting2: WaitForMounting2Step(); break;
        case State::DisplayCarTypeMessage2: DisplayCarTypeMessageStep(kCarMessage, State::WaitBeforeRelease3); break;
        case State::WaitBeforeRelease3: WaitBeforeReleaseStep(State::WaitForMounting3, false); break;
        case State::WaitForMounting3: WaitForMounting3Step(); break;
        case State::DisplayCarTypeMessage3: DisplayCarTypeMessage3Step(); break;
        case State::WaitForMounting5: WaitForMounting5Step(); break;
        case State::End: EndStep(); break;
        case State::WaitForWhiteFlash: WaitForWhiteFlashStep(); break;
        case State::JumpOnSportsCarFailed1:
            // After a rewind the timer arrives here already past 1 s; without this reset the next
            // state's wait would be over in its first frame.
            mainWaitTime = 0;
            inGameTutState = State::JumpOnSportsCarFailed2;
            break;
        case State::JumpOnSportsCarFailed2: JumpOnSportsCarFailed2Step(); break;
        case State::Empty: break;
    }
}

// The first checkpoint also leads here, so this step must restore all that the opening lesson
// relies on: jump and steering off, timer and cash at zero, prompts and jump counter hidden.
void InGameTutorial::InitStep() {
    if (VehicleManager* traffic = GameplayManager::vehicleManager.Get()) traffic->SetInstantiateFromVisualEnd();
    AllowJumpAndSteer(false, false);
    mainWaitTime = 0;
    cashCollected = 0;
    if (GameplayManager::instance) GameplayManager::instance->CashToZero();
    DisableAllTutorialHUDItems();
    if (IngameMenuController* screens = Screens()) screens->SetTutorialJumping(false);
    inGameTutState = State::WaitBeforeFirstTouchAndHold;
    WaitBeforeFirstTouchAndHoldStep();
}

// Turns steering on and leaves jumping off, as InitStep set it. The checkpoint names Init, so a
// rewind during the hold or drag lesson starts again from the first prompt.
void InGameTutorial::WaitBeforeFirstTouchAndHoldStep() {
    if (!Waited(kPauseBetweenLessons)) return;
    AllowSteer();
    DisableAllTutorialHUDItems();
    ShowTouchAndHoldPrompt();
    mainWaitTime = 0;
    Checkpoint(State::Init);
    inGameTutState = State::FirstTouchAndHold;
}

void InGameTutorial::FirstTouchAndHoldStep() {
    // A frame without a touch sets the timer back to zero, so two holds of 1.9 s with a release
    // between them do not pass.
    mainWaitTime = Held() ? mainWaitTime + engine::Time::UnscaledDeltaTime() : 0;
    if (engine::Image* fill = circleFill.Get()) fill->SetFillAmount(mainWaitTime / kHoldFillFull);
    if (mainWaitTime <= kHoldLesson) return;
    DisableAllTutorialHUDItems();
    mainWaitTime = 0;
    RaiseEvent(Event::tutorial_ingame_touch_and_hold_finished);
    inGameTutState = State::WaitBeforeDrag;
}

// The cash group is placed already here, so the player approaches it during the drag lesson. The
// hint starts after the hiding call because Drag colours its images just once, at its start;
// hiding them later would leave them hidden.
void InGameTutorial::WaitBeforeDragStep() {
    if (!Waited(kPauseBetweenLessons)) return;
    AllowSteer();
    DisableAllTutorialHUDItems();
    ShowLowerPrompt("Tutorial_Hold_Drag");
    PlaceGroup(cashGroup, kCashGroupAhead, cashGroupHandle);
    mainWaitTime = 0;
    RestartDragHint();
    inGameTutState = State::WaitForDrag;
}

// The lesson passes on time alone. The Drag sequence runs on, moving a hidden thumb, until
// CheckForObstaclesDodgedStep or a rewind stops it. The checkpoint is CashCollectionInit1 because
// a rewind destroys the cash group and that path places a new one.
void InGameTutorial::WaitForDragStep() {
    if (!Waited(kDragLesson)) return;
    DisableAllTutorialHUDItems();
    SetPromptText("");
    mainWaitTime = 0;
    Checkpoint(State::CashCollectionInit1);
    RaiseEvent(Event::tutorial_ingame_drag_to_steer_finished);
    inGameTutState = State::WaitBeforeCollectingCash;
}

// Jumping is first allowed here. The counter is switched on after DisableAllTutorialHUDItems,
// which hides it, and the count is cleared so that cash picked up earlier does not count towards
// the goal.
void InGameTutorial::WaitBeforeCollectingCashStep() {
    if (!Waited(kPauseBetweenLessons)) return;
    AllowJumpAndSteer(true, true);
    DisableAllTutorialHUDItems();
    SetPromptText(RunText::GetText("Tutorial_Collect_Cash", {std::to_string(kCashGoal)}));
    if (IngameMenuController* screens = Screens()) screens->SetCashGroup(true);
    mainWaitTime = 0;
    cashCollected = 0;
    if (GameplayManager::instance) GameplayManager::instance->CashToZero();
    inGameTutState = State::CheckForCollectingCash;
}

// With the group's end at z 900, a player beyond 905 with less than 300 collected is sent back.
void InGameTutorial::CheckForCollectingCashStep() {
    if (cashCollected >= kCashGoal) {
        DisableAllTutorialHUDItems();
        ShowPrompt("Tutorial_EasyMoney");
        mainWaitTime = 0;
        PlaceGroup(obstaclesGroup, kObstaclesAhead, obstaclesGroupHandle);
        Checkpoint(State::ObstaclesDodgeInit1);
        RaiseEvent(Event::tutorial_ingame_collect_cash_finished);
        inGameTutState = State::WaitBeforeObstacles;
    }
    // Passing the group short of the goal misses the lesson; in the frame of
    // the goal itself that rewinds to the lesson just saved.
    if (cashGroupHandle && PlayerZ() > GroupEnd(cashGroupHandle) + kPassedMargin) StartRewind();
}

void InGameTutorial::WaitBeforeObstaclesStep() {
    if (!Waited(kPauseBetweenLessons)) return;
    DisableAllTutorialHUDItems();
    ShowPrompt("Tutorial_Avoid_Obstacles");
    mainWaitTime = 0;
    inGameTutState = State::CheckForObstaclesDodged;
}

// Clears what the failed try collected; the new group follows one frame later.
void InGameTutorial::CashCollectionInit1Step() {
    cashCollected = 0;
    if (GameplayManager::instance) GameplayManager::instance->CashToZero();
    inGameTutState = State::CashCollectionInit2;
}

void InGameTutorial::CashCollectionInit2Step() {
    PlaceGroup(cashGroup, kCashGroupRetryAhead, cashGroupHandle);
    inGameTutState = State::WaitBeforeCollectingCash;
}

// Getting more than 5 past the end marker is the whole test; a fall on the way comes in through
// TryAgain. The checkpoint is the next lesson's first state, which requests the car anew after a
// rewind has removed the old one.
void InGameTutorial::CheckForObstaclesDodgedStep() {
    if (!obstaclesGroupHandle || PlayerZ() <= GroupEnd(obstaclesGroupHandle) + kPassedMargin) return;
    DisableAllTutorialHUDItems();
    StopSequence("Drag");
    ShowPrompt("Tutorial_YouGotThis");
    mainWaitTime = 0;
    Checkpoint(State::WaitBeforeTouchAndHold);
    RaiseEvent(Event::tutorial_ingame_dodge_obstacles_finished);
    inGameTutState = State::WaitBeforeTouchAndHold;
}

void InGameTutorial::ObstaclesDodgeInit2Step() {
    PlaceGroup(obstaclesGroup, kObstaclesRetryAhead, obstaclesGroupHandle);
    inGameTutState = State::WaitBeforeObstacles;
}

// The lane is set before the car is requested, so GetFrontCarLane already gives it if it is asked
// during the spawn.
void InGameTutorial::WaitBeforeTouchAndHoldStep() {
    if (!Waited(kPauseBetweenLessons)) return;
    mainWaitTime = 0;
    frontCarLane = kTutorialCarLane;
    RequestCar(kBigCar);
    inGameTutState = State::WaitAfterHoldOn1;
}

void InGameTutorial::WaitAfterHoldOn1Step() {
    if (!Waited(kCarArrival)) return;
    DisableAllTutorialHUDItems();
    ShowPrompt("Tutorial_AlignYourCar");
    mainWaitTime = 0;
    if (VehicleManager* traffic = GameplayManager::vehicleManager.Get()) traffic->SetInstantiateFromVisualEnd();
    inGameTutState = State::WaitBeforeAligningWithCar1;
}

// The two branches cannot both run in one frame, because CarAligned is false when no vehicle is
// ridden. Clearing firstTimeCarAligned tells Release1Step that the hint is already up.
void InGameTutorial::WaitBeforeAligningWithCar1Step() {
    if (CarAligned()) {
        DisableAllTutorialHUDItems();
        ShowLowerPrompt("Tutorial_ReleaseToJump");
        mainWaitTime = 0;
        RestartReleaseHint();
        firstTimeCarAligned = false;
        inGameTutState = State::Release1;
    }
    // Jumping off before lining up skips the release lesson.
    if (!Riding()) {
        DisableAllTutorialHUDItems();
        inGameTutState = State::WaitForMountableVehicle1;
    }
}

// The flag starts the hint once per line-up: losing the line sets it, and the next alignment shows
// the hint and clears it. Restarting the animation every frame would hold it in its pressed phase.
// In the frame of the jump CarAligned is false too, so the align prompt is set and then hidden
// again below.
void InGameTutorial::Release1Step() {
    if (!CarAligned()) {
        DisableAllTutorialHUDItems();
        StopSequence("Release");
        ShowPrompt("Tutorial_AlignYourCar");
        firstTimeCarAligned = true;
    } else if (firstTimeCarAligned) {
        DisableAllTutorialHUDItems();
        ShowLowerPrompt("Tutorial_ReleaseToJump");
        RestartReleaseHint();
        firstTimeCarAligned = false;
    }
    if (Held() || Riding()) return;
    // The hint recolours its images in every cycle, so it has to stop or they would reappear after
    // being hidden.
    StopSequence("Release");
    DisableAllTutorialHUDItems();
    inGameTutState = State::WaitForMountableVehicle1;
    EaseTo(kAirborneTimeScale);
    RaiseEvent(Event::tutorial_ingame_release_to_jump_finished);
}

// TapAndHoldToLand1 is not among the states that hold their target, so the easing reaches 0.1,
// stays there for a second and then drifts towards 0.001 while the game waits for a touch. The
// next step's EaseTo ends that drift.
void InGameTutorial::WaitForMountableVehicle1Step() {
    VehicleManager* traffic = GameplayManager::vehicleManager.Get();
    if (!traffic || !traffic->IsVehicleAvailableToMount()) return;
    inGameTutState = State::TapAndHoldToLand1;
    EaseTo(kTargetTimeScale);
    DisableAllTutorialHUDItems();
    ShowTouchAndHoldPrompt();
    AllowSteer();
}

void InGameTutorial::TapAndHoldToLand1Step() {
    if (!Held()) return;
    DisableAllTutorialHUDItems();
    ShowPrompt("Tutorial_HoldOn");
    inGameTutState = State::WaitForMounting1;
    EaseTo(kNormalTimeScale);
    mainWaitTime = 0;
    RaiseEvent(Event::tutorial_ingame_hold_to_land_finished);
}

// The checkpoint names this same state, so a rewind waits until the player rides again, shows the
// count as 0 and requests a fresh car. The next checkpoint comes only in WaitForMounting5Step, so
// failing the third jump repeats the second as well.
void InGameTutorial::WaitForMounting1Step() {
    if (!Riding()) return;
    mainWaitTime = 0;
    DisableAllTutorialHUDItems();
    ShowPrompt("Tutorial_2MoreCars");
    if (IngameMenuController* screens = Screens()) screens->SetTutorialJumping(true);
    ShowJumpCount(0);
    RequestCar(kSmallCar);
    Checkpoint(State::WaitForMounting1);
    inGameTutState = State::DisplayCarTypeMessage1;
}

// Leaves the screen as the step before set it for the given time, then clears it. After the first
// landing that is a prompt; after the second there is none.
void InGameTutorial::DisplayCarTypeMessageStep(float seconds, InGameTutState next) {
    if (!Waited(seconds)) return;
    DisableAllTutorialHUDItems();
    mainWaitTime = 0;
    inGameTutState = next;
    EaseTo(kNormalTimeScale);
}

// Waits until the touch is let go and the vehicle is left, then slows the jump to 0.4.
void InGameTutorial::WaitBeforeReleaseStep(InGameTutState next, bool requestCar) {
    if (Held() || Riding()) return;
    StopSequence("Release");
    DisableAllTutorialHUDItems();
    inGameTutState = next;
    EaseTo(kLaterJumpTimeScale);
    if (requestCar) RequestCar(kSmallCar);
}

void InGameTutorial::WaitForMounting2Step() {
    if (!Riding()) return;
    mainWaitTime = 0;
    DisableAllTutorialHUDItems();
    inGameTutState = State::DisplayCarTypeMessage2;
    EaseTo(kNormalTimeScale);
    ShowJumpCount(1);
    RaiseEvent(Event::tutorial_ingame_jump_on_car_1_finished);
}

// Fetches the vehicle itself instead of asking Riding, because its meter is set below.
void InGameTutorial::WaitForMounting3Step() {
    VehicleManager* traffic = GameplayManager::vehicleManager.Get();
    engine::Transform* ridden = traffic ? traffic->GetMountedVehicle() : nullptr;
    if (!ridden) return;
    mainWaitTime = 0;
    inGameTutState = State::DisplayCarTypeMessage3;
    EaseTo(kNormalTimeScale);
    DisableAllTutorialHUDItems();
    ShowPrompt("Tutorial_NailedIt");
    ShowJumpCount(2);
    if (Vehicle* vehicle = ridden->sceneObject().GetComponent<Vehicle>()) vehicle->SetAngryMeter(kLastCarPatience);
    RaiseEvent(Event::tutorial_ingame_jump_on_car_2_finished);
}

void InGameTutorial::DisplayCarTypeMessage3Step() {
    if (!Waited(kLastCarMessage)) return;
    mainWaitTime = 0;
    inGameTutState = State::WaitForMounting5;
    EaseTo(kNormalTimeScale);
    if (IngameMenuController* screens = Screens()) screens->SetTutorialJumping(false);
}

// Waits for nothing; End follows on the next frame. The checkpoint leads to
// JumpOnSportsCarFailed1, so a rewind from here finishes the tutorial instead of repeating a jump.
void InGameTutorial::WaitForMounting5Step() {
    inGameTutState = State::End;
    EaseTo(kNormalTimeScale);
    Checkpoint(State::JumpOnSportsCarFailed1);
    mainWaitTime = 0;
}

// The scale is set directly, because an easing would end with the group before it reached 1.
void InGameTutorial::EndStep() {
    if (GameplayManager::instance) GameplayManager::instance->InGameTutorialFinished();
    engine::Time::SetTimeScale(1);
    DestroyGroup();
}

// The lesson resumes while the flash is still fading: its alpha falls roughly as e^(-2t), which
// leaves about 0.14 after 1 s and reaches 0.01 near 2.3 s.
void InGameTutorial::WaitForWhiteFlashStep() {
    // The timer runs on into the checkpoint, whose own 1 s wait is then over.
    if (Waited(kFlashWait)) inGameTutState = savedInGameTutState;
}

void InGameTutorial::JumpOnSportsCarFailed2Step() {
    if (!Waited(kLastTextWait)) return;
    SetPromptText("");
    inGameTutState = State::End;
}
