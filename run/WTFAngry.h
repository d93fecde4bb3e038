#pragma once
// The warning icon over an impatient vehicle: hidden at creation; an Angry
// icon blinks for `timeShown` seconds once asked, and is held hidden
// otherwise after its initial delay; a WTF icon only follows. It follows the
// vehicle's "WTFGroup" child when told to and removes itself when that is gone.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Ref.h"

enum class WTFAngryType { WTF = 0, Angry = 1 };

class WTFAngry : public engine::Component {
public:
    float timeShown = 2;
    float blinkSpeed = 10;
    WTFAngryType myType = WTFAngryType::WTF;
    bool alwaysON = false;
    float initialDelayTime = 1.5f;
    float blinkValue = 0;
    float sinValue = 0;
    engine::Ref<engine::Transform> transformToFollow;
    bool startBlinking = false;

    void VisitFields(engine::FieldVisitor& v) override;
    void StartBlinking();
    bool IsBlinking() const { return startBlinking; }
    void SetTransformToFollow(engine::Transform* target);

    // One frame with an explicit frame time (game time).
    void Step(float dt);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void BlinkStep(float dt);
    void SetShown(bool shown);
    bool following = false;
};
