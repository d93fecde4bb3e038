/*
 * Runs a cycle of waiting, shaking and settling for one picture. OnUpdate counts down and calls
 * StartEffect, which starts EffectSequence and the smoke; the sequence moves the picture frame by
 * frame, then draws a new countdown. effectInProgress holds the countdown still in between. The
 * shake is measured from originalPosition, which OnCreate must have recorded first.
 */
#include "menus/ActiveRaceEffect.h"

#include <cmath>

#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr const char* kEffectSequence = "EffectSequence";

// The vertical world span (bottom, top) of a rectangle.
void VerticalSpan(const engine::RectTransform& rect, float& bottom, float& top) {
    const auto corners = rect.GetWorldCorners();
    bottom = corners[0].y;
    top = corners[1].y;
}
}  // namespace

void ActiveRaceEffect::VisitFields(engine::FieldVisitor& v) { v.Field("smokeTemplate", smokeTemplate); }

float ActiveRaceEffect::NewCountdown() { return engine::Random::Cosmetic().Range(kCountdownMin, kCountdownMax); }

void ActiveRaceEffect::OnCreate() {
    selfRectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    if (selfRectTransform) originalPosition = selfRectTransform->anchoredPosition();
}

void ActiveRaceEffect::OnEnable() {
    // Stopped before the reset below, so an old sequence cannot move the picture or lower the flag
    // later.
    StopAllSequences();
    // A shake cut short by the picture's deactivation leaves it off its place.
    if (effectInProgress) PlacePicture(originalPosition);
    countdownTimer = NewCountdown();
    effectInProgress = false;
}

void ActiveRaceEffect::EnableEffect(bool givenStatus) {
    effectAllowed = givenStatus;
    // Restarts the wait even when the status is unchanged, so repeated calls put the next shake
    // off.
    countdownTimer = NewCountdown();
}

void ActiveRaceEffect::OnUpdate() {
    if (!effectAllowed || effectInProgress) return;
    countdownTimer -= engine::Time::DeltaTime();
    if (countdownTimer < 0) StartEffect();
}

void ActiveRaceEffect::PlacePicture(const engine::Vector2& position) {
    if (selfRectTransform) selfRectTransform->SetAnchoredPosition(position);
}

void ActiveRaceEffect::StartEffect() {
    effectInProgress = true;
    // The old sequence must end before the picture is put back, or two could move it at once.
    StopSequence(kEffectSequence);
    PlacePicture(originalPosition);
    StartSequence(EffectSequence(), kEffectSequence);
    TriggerSmoke();
}

engine::Sequence ActiveRaceEffect::EffectSequence() {
    engine::RandomStream& random = engine::Random::Cosmetic();
    const float duration = random.Range(kShakeDurationMin, kShakeDurationMax);
    const int swings = random.Range(kSwingsMin, kSwingsMax);
    const float amplitude = random.Range(kAmplitudeMin, kAmplitudeMax);
    const engine::Vector2 diagonal{-1, 1};

    float elapsed = 0;
    // The step limit ends the loop if delta time stays zero and elapsed never advances.
    for (int steps = kShakeStepLimit; elapsed / duration < 1 && steps >= 0; --steps) {
        // The swings are radians over the whole shake, not full cycles. With amplitude 2 and 3
        // swings, halfway gives 2 x sin(1.5), about 2 units left and 2 up.
        const float swing = amplitude * std::sin(static_cast<float>(swings) * elapsed / duration);
        PlacePicture(originalPosition + diagonal * swing);
        co_await engine::EndOfFrame{};
        elapsed += engine::Time::DeltaTime();
    }
    for (int steps = kSettleStepLimit; steps >= 0; --steps) {
        const engine::Vector2 now = selfRectTransform ? selfRectTransform->anchoredPosition() : originalPosition;
        if (engine::Vector2::Distance(now, originalPosition) <= kSettledDistance) break;
        // Halves the remaining offset each frame: 3 units shrink to 1.5, 0.75, 0.375, 0.19 and
        // 0.09, which is near enough to stop. The placement after the loop removes the rest.
        PlacePicture((now + originalPosition) * 0.5f);
        co_await engine::EndOfFrame{};
    }
    PlacePicture(originalPosition);
    effectInProgress = false;
    countdownTimer = NewCountdown();
}

void ActiveRaceEffect::TriggerSmoke() {
    if (smokeTemplate.empty() || !selfRectTransform) return;
    engine::Transform* view = &transform();
    // With fewer ancestors the pointer ends null, the cast yields null and no smoke appears.
    for (int i = 0; i < kViewAncestor && view; ++i) view = view->parent();
    auto* viewRect = dynamic_cast<engine::RectTransform*>(view);
    if (!viewRect) return;
    float viewBottom = 0, viewTop = 0, bottom = 0, top = 0;
    VerticalSpan(*viewRect, viewBottom, viewTop);
    VerticalSpan(*selfRectTransform, bottom, top);
    const float middle = (bottom + top) * 0.5f;
    const auto inside = [&](float y) { return y > viewBottom && y < viewTop; };
    // The top edge may stick out: in a view of 0 to 100, a picture at 70 to 120 smokes (middle
    // 95), one at 80 to 130 does not.
    if (!inside(bottom) || !inside(middle)) return;
    engine::Transform* tile = transform().parent();
    engine::SceneObject* smoke = engine::Instantiate(smokeTemplate, tile);
    if (!smoke) return;
    // Taking the picture's index puts the smoke before it among the tile's children, hence behind
    // it.
    smoke->transform().SetSiblingIndex(transform().GetSiblingIndex());
    engine::SceneObject::Destroy(smoke, kSmokeLifetime);
}
