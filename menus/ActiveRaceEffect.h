#pragma once
// The racing look of a garage tile's car picture: now and then (every 3 to 9
// seconds of game time) the picture gives a short random shake along the
// up-left to down-right diagonal, settles back and puffs smoke behind itself
// when it is in view. The tile allows or stops it (EnableEffect); a shake
// under way finishes. Its draws come from the engine's cosmetic stream, so
// visiting the garage does not change the rolls of a run. Main loop only.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Sequence.h"
#include "platform/Vector2.h"

namespace engine {
class RectTransform;
}

class ActiveRaceEffect : public engine::Component {
public:
    static constexpr float kCountdownMin = 3, kCountdownMax = 9;
    static constexpr float kShakeDurationMin = 0.5f, kShakeDurationMax = 0.75f;
    static constexpr int kSwingsMin = 3, kSwingsMax = 8;  // integer draw, upper bound excluded
    static constexpr float kAmplitudeMin = 1, kAmplitudeMax = 3;
    static constexpr int kShakeStepLimit = 10000;
    static constexpr int kSettleStepLimit = 1000;
    static constexpr float kSettledDistance = 0.1f;
    static constexpr float kSmokeLifetime = 4;
    // Ancestor whose vertical span is the view in which smoke is shown (the scroll view's viewport).
    static constexpr int kViewAncestor = 4;

    engine::Vector2 originalPosition;
    engine::Ref<engine::RectTransform> selfRectTransform;
    bool effectAllowed = false;
    bool effectInProgress = false;
    float countdownTimer = 0;
    engine::TemplateRef smokeTemplate;  // may be empty

    void VisitFields(engine::FieldVisitor& v) override;

    void EnableEffect(bool givenStatus);
    void StartEffect();
    void TriggerSmoke();
    engine::Sequence EffectSequence();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    static float NewCountdown();
    void PlacePicture(const engine::Vector2& position);
};
