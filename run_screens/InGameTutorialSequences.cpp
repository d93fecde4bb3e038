// InGameTutorial: the timed sequences (the first wait, the rewind with its
// white flash, the time-scale easing, the two hint animations), the resume
// after a pause and the line-up test. Sequence times are real time unless
// they say otherwise; each step runs at the end of a frame.
#include <cmath>

#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "run/GameplayManager.h"
#include "run/VehicleManager.h"
#include "run_screens/InGameTutorial.h"

namespace {
using State = InGameTutState;
using engine::Mathf::Lerp;

constexpr float kInitialWait = 0.2f;  // game time

// Rewind: the flash fades by this rate times the frame time, and ends below the last alpha.
constexpr float kFlashFadeRate = 2;
constexpr float kFlashGone = 0.01f;

// Time-scale easing: the speeds towards the target, the hold at it, and the
// slow drift towards standing still that follows in the states that wait for a touch.
constexpr float kEaseSpeed = 2;
constexpr float kFastEaseSpeed = 10;
constexpr float kStandStill = InGameTutorial::kStandStillTimeScale;
constexpr float kHoldAtTarget = 1;
constexpr float kDriftSpeed = 0.5f;

// Drag hint: the thumb's height, its swing to each side and the swing rate (radians per second).
constexpr float kThumbY = -220;
constexpr float kThumbSwing = 40;
constexpr float kSwingRate = 2;

// Release hint: the pressed phase, the released phase, the thumb's growth and the circle's fade rate.
constexpr float kPressedSeconds = 0.3f;
constexpr float kReleasedSeconds = 1;
constexpr float kReleasedScale = 1.5f;
constexpr float kCircleFadeRate = 4;

// Line-up test: the farthest tutorial car, the aim point ahead of it, the
// aim and side tolerances and how straight the ridden vehicle must point.
constexpr float kAlignMaxDistance = 25;
constexpr float kAimAheadOfCar = 18;
constexpr float kAimToleranceDegrees = 5;
constexpr float kMaxSideOffset = 7;
constexpr float kStraightToleranceDegrees = 4;

constexpr engine::Color kWhite = engine::Color::White();
constexpr engine::Color kHiddenWhite{1, 1, 1, 0};

// The states in which an easing stays at its target instead of drifting on
// towards standing still.
bool HoldsItsTarget(State state) {
    switch (state) {
        case State::WaitAfterHoldOn1:
        case State::WaitBeforeAligningWithCar1:
        case State::WaitForMountableVehicle1:
        case State::WaitForMounting2:
        case State::WaitForMounting3:
        case State::DisplayCarTypeMessage3:
        case State::WaitForMounting5:
        case State::End: return true;
        default: return false;
    }
}

// Unsigned angle between two vectors in degrees; 0 when either is zero.
float AngleBetween(engine::Vector2 a, engine::Vector2 b) {
    const float lengths = a.Magnitude() * b.Magnitude();
    if (lengths < 1e-9f) return 0;
    const float cosine = engine::Mathf::Clamp((a.x * b.x + a.y * b.y) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * engine::Mathf::Rad2Deg;
}

void SetColor(const engine::Ref<engine::Image>& image, const engine::Color& color) {
    if (engine::Image* target = image.Get()) target->color = color;
}

float FrameTime() { return engine::Time::UnscaledDeltaTime(); }
}  // namespace

engine::Sequence InGameTutorial::InitialWait() {
    co_await engine::WaitSeconds{kInitialWait};
    inGameTutState = State::Init;
}

void InGameTutorial::StartRewind() {
    // A rewind during a rewind starts it over, flash and all.
    StopSequence("GetBackToPreviousState");
    StartSequence(GetBackToPreviousState(0), "GetBackToPreviousState");
}

engine::Sequence InGameTutorial::GetBackToPreviousState(float distance) {
    if (engine::Transform* group = cashGroupHandle.Get()) engine::SceneObject::Destroy(&group->sceneObject());
    if (engine::Transform* group = obstaclesGroupHandle.Get()) engine::SceneObject::Destroy(&group->sceneObject());
    if (VehicleManager* traffic = GameplayManager::vehicleManager.Get()) traffic->DestroyTutorialFrontCars();
    if (engine::Image* flash = whiteFlash.Get()) flash->color = kWhite;
    float alpha = 1;
    // The revive of a player who rides no vehicle resumes play through
    // ResumeFromPause; what that restores is undone below.
    if (GameplayManager* run = GameplayManager::instance.Get())
        run->MakePlayerBack(distance, savedDistance, savedScore);
    StopSequence("Drag");
    StopSequence("Release");
    StopSequence("ChangeTimeScale");
    engine::Time::SetTimeScale(1);
    DisableAllTutorialHUDItems();
    if (savedInGameTutState != State::JumpOnSportsCarFailed1) SetPromptText("Try Again!");
    mainWaitTime = 0;
    inGameTutState = State::WaitForWhiteFlash;

    while (alpha > kFlashGone) {
        SetAlpha(whiteFlash.Get(), alpha);
        alpha = Lerp(alpha, 0, kFlashFadeRate * FrameTime());
        co_await engine::EndOfFrame{};
    }
    SetAlpha(whiteFlash.Get(), 0);
}

engine::Sequence InGameTutorial::ChangeTimeScale(float finalTimeScale) {
    const State startedIn = inGameTutState;
    float from = engine::Time::TimeScale();
    float t = 0;
    const float speed = finalTimeScale <= kStandStill ? kFastEaseSpeed : kEaseSpeed;
    co_await engine::EndOfFrame{};
    while (true) {
        engine::Time::SetTimeScale(Lerp(from, finalTimeScale, t));
        t += FrameTime() * speed;
        if (t >= 1) break;
        co_await engine::EndOfFrame{};
    }
    engine::Time::SetTimeScale(finalTimeScale);
    co_await engine::WaitRealSeconds{kHoldAtTarget};

    from = engine::Time::TimeScale();
    t = 0;
    if (finalTimeScale == 1 || inGameTutState != startedIn || HoldsItsTarget(inGameTutState)) co_return;
    while (true) {
        co_await engine::EndOfFrame{};
        if (inGameTutState != startedIn) co_return;
        engine::Time::SetTimeScale(Lerp(from, kStandStill, t));
        t += FrameTime() * kDriftSpeed;
    }
}

void InGameTutorial::ResumeFromPause() {
    // The first call is the run's set-up, as the tutorial run starts.
    if (firstTime) {
        firstTime = false;
        return;
    }
    switch (inGameTutState) {
        case State::Release1:
        case State::WaitBeforeRelease2:
        case State::WaitBeforeRelease3: engine::Time::SetTimeScale(kStandStill); break;
        case State::WaitForMountableVehicle1: engine::Time::SetTimeScale(kAirborneTimeScale); break;
        case State::TapAndHoldToLand1: engine::Time::SetTimeScale(kTargetTimeScale); break;
        default: engine::Time::SetTimeScale(1); break;
    }
    switch (inGameTutState) {
        case State::WaitForDrag: RestartDragHint(); break;
        case State::Release1:
        case State::WaitBeforeRelease2:
        case State::WaitBeforeRelease3: RestartReleaseHint(); break;
        default: break;
    }
}

void InGameTutorial::RestartDragHint() {
    StopSequence("Drag");
    StartSequence(Drag(), "Drag");
}

void InGameTutorial::RestartReleaseHint() {
    StopSequence("Release");
    StartSequence(Release(), "Release");
}

engine::Sequence InGameTutorial::Drag() {
    SetColor(ellipse, kWhite);
    SetColor(thumb, kWhite);
    if (engine::RectTransform* thumbs = thumbGroup.Get()) {
        thumbs->SetAnchoredPosition({0, kThumbY});
        thumbs->SetLocalScale(engine::Vector3::One());
    }
    float s = 0;
    while (true) {
        co_await engine::EndOfFrame{};
        if (engine::RectTransform* thumbs = thumbGroup.Get())
            thumbs->SetAnchoredPosition({kThumbSwing * std::sin(s), kThumbY});
        s += kSwingRate * FrameTime();
    }
}

engine::Sequence InGameTutorial::Release() {
    const engine::Vector3 released{kReleasedScale, kReleasedScale, kReleasedScale};
    while (true) {
        co_await engine::EndOfFrame{};
        SetColor(circle, kWhite);
        SetColor(thumb, kWhite);
        SetColor(thumbReleased, kHiddenWhite);
        if (engine::RectTransform* thumbs = thumbGroup.Get()) thumbs->SetLocalScale(engine::Vector3::One());
        float timer = 0;
        do {
            co_await engine::EndOfFrame{};
            timer += FrameTime();
        } while (timer <= kPressedSeconds);
        SetColor(thumb, kHiddenWhite);
        SetColor(thumbReleased, kWhite);
        if (engine::RectTransform* thumbs = thumbGroup.Get()) thumbs->SetLocalScale(engine::Vector3::One());
        timer = 0;
        do {
            co_await engine::EndOfFrame{};
            timer += FrameTime();
            if (engine::RectTransform* thumbs = thumbGroup.Get())
                thumbs->SetLocalScale(engine::Vector3::Lerp(engine::Vector3::One(), released, timer));
            SetColor(circle, engine::Color::Lerp(kWhite, kHiddenWhite, kCircleFadeRate * timer));
        } while (timer <= kReleasedSeconds);
    }
}

bool InGameTutorial::CarAligned() const {
    VehicleManager* traffic = GameplayManager::vehicleManager.Get();
    engine::Transform* ridden = traffic ? traffic->GetMountedVehicle() : nullptr;
    engine::Transform* front = traffic ? traffic->GetTutorialCarInFront() : nullptr;
    if (!ridden || !front) return false;
    const engine::Vector3 m = ridden->position();
    const engine::Vector3 f = front->position();
    if (engine::Vector3::Distance(m, f) > kAlignMaxDistance) return false;
    const engine::Vector3 forward = ridden->forward();
    const engine::Vector2 heading{forward.x, forward.z};
    if (!(AngleBetween(heading, {f.x - m.x, f.z + kAimAheadOfCar - m.z}) < kAimToleranceDegrees)) return false;
    if (!(std::fabs(f.x - m.x) < kMaxSideOffset)) return false;
    return AngleBetween(heading, {0, 1}) < kStraightToleranceDegrees;
}
