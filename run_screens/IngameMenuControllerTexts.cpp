// IngameMenuController: the HUD texts shown for a moment and the
// captured-car card that slides in after a capture.
#include <cmath>

#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "run/RunText.h"
#include "run_screens/CarCapturedUI.h"
#include "run_screens/IngameMenuController.h"
#include "platform/ObjectRefs.h"

using engine::ObjectRefs;

namespace {
// Seconds a chase text stays up, counted in real time by EvadeTextSequence.
constexpr float kEvadeTextSeconds = 2.2f;
constexpr float kCardShownSeconds = 2;
constexpr float kCardHiddenSeconds = 10;
constexpr float kSlideFraction = 0.25f;
// Each step covers only part of the remaining way, so the card would creep towards the target;
// within this distance it is put exactly on it and the slide ends.
constexpr float kSlideSnap = 0.1f;
}  // namespace

void IngameMenuController::SetCopChaseStartedText(bool shouldEnable) {
    if (!shouldEnable) {
        ObjectRefs::SetActive(copChaseStartedText, false);
        return;
    }
    ObjectRefs::SetText(copChaseStartedText, RunText::GetText("HUD_EvadeCopsText"));
    EvadeText(copChaseStartedText.Get());
}

void IngameMenuController::ShowCopsEvadedText() {
    if (copsEvaded)
        if (engine::Transform* text = copsEvaded->transform().Find("Text"))
            ObjectRefs::SetText(&text->sceneObject(), RunText::GetText("HUD_CopsEvadedText"));
    EvadeText(copsEvaded.Get());
}

void IngameMenuController::EvadeText(engine::SceneObject* textToEnable) {
    StartSequence(EvadeTextSequence(textToEnable), "EvadeText");
}

// The reference is a parameter held by the sequence itself. It is tested again after the wait,
// since the object may be gone by then.
engine::Sequence IngameMenuController::EvadeTextSequence(engine::Ref<engine::SceneObject> textToEnable) {
    if (textToEnable) textToEnable->SetActive(true);
    co_await engine::WaitRealSeconds{kEvadeTextSeconds};
    if (textToEnable) textToEnable->SetActive(false);
}

// Changes x alone and keeps the other coordinates. CardX must read the same kind of position that
// is written here, anchored for a RectTransform and local otherwise, or the slide would step from
// a wrong start.
void IngameMenuController::SetCardX(float x) {
    if (!carCapturedUI) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(carCapturedUI.Get())) {
        engine::Vector2 p = rect->anchoredPosition();
        p.x = x;
        rect->SetAnchoredPosition(p);
        return;
    }
    engine::Vector3 p = carCapturedUI->localPosition();
    p.x = x;
    carCapturedUI->SetLocalPosition(p);
}

namespace {
float CardX(engine::Transform& card) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&card)) return rect->anchoredPosition().x;
    return card.localPosition().x;
}
}  // namespace

void IngameMenuController::ShowCarCapturedUI(int capturedCarID) {
    // Stopped before anything else, so the hide at the end of an earlier capture's sequence cannot
    // switch off the card just shown. A negative ID then leaves the card hidden.
    StopSequence("CarCapturedUISequence");
    if (!carCapturedUI) return;
    carCapturedUI->sceneObject().SetActive(false);
    if (capturedCarID < 0) return;
    carCapturedUI->sceneObject().SetActive(true);
    if (auto* card = carCapturedUI->sceneObject().GetComponent<CarCapturedUI>()) card->UpdateForVehicle(capturedCarID);
    StartSequence(CarCapturedUISequence(), "CarCapturedUISequence");
}

engine::Sequence IngameMenuController::CarCapturedUISequence() {
    // A slide still running would pull the card away from the hidden position set next.
    StopSequence("CarCapturedUISlidingSequence");
    SetCardX(carCapturedUIHiddenPositionX);
    StartSequence(CarCapturedUISlidingSequence(carCapturedUIShownPositionX), "CarCapturedUISlidingSequence");
    co_await engine::WaitSeconds{kCardShownSeconds};
    StartSequence(CarCapturedUISlidingSequence(carCapturedUIHiddenPositionX), "CarCapturedUISlidingSequence");
    co_await engine::WaitSeconds{kCardHiddenSeconds};
    if (carCapturedUI) carCapturedUI->sceneObject().SetActive(false);
}

engine::Sequence IngameMenuController::CarCapturedUISlidingSequence(float targetPositionX) {
    while (carCapturedUI) {
        co_await engine::EndOfFrame{};
        if (!carCapturedUI) break;
        const float x = CardX(*carCapturedUI.Get());
        // Moves a quarter of what is left each frame: from 100 towards 0 the card goes to 75, then
        // 56.25. The steps count frames, not seconds, so a higher frame rate gives a faster slide.
        const float next = x + (targetPositionX - x) * kSlideFraction;
        SetCardX(next);
        if (std::fabs(targetPositionX - next) < kSlideSnap) {
            SetCardX(targetPositionX);
            StopSequence("CarCapturedUISlidingSequence");
            break;
        }
    }
}
