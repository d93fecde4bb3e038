/*
 * Each unpaused frame moves the icon to its target and then, for the Angry type, advances the
 * blinking. `StartBlinking` only raises a flag that `Step` acts on, and `timeShown` drains while
 * that flag is set without being refilled.
 */
#include "run/WTFAngry.h"

#include <cmath>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "run/GameplayManager.h"

void WTFAngry::VisitFields(engine::FieldVisitor& v) {
    v.Field("timeShown", timeShown);
    v.Field("blinkSpeed", blinkSpeed);
    v.Field("myType", myType);
    v.Field("alwaysON", alwaysON);
}

void WTFAngry::OnCreate() { SetShown(false); }

void WTFAngry::SetShown(bool shown) {
    // Hiding by zero scale leaves the object active, so its updates go on.
    transform().SetLocalScale(shown ? engine::Vector3::One() : engine::Vector3::Zero());
}

void WTFAngry::StartBlinking() {
    startBlinking = true;
    if (alwaysON) SetShown(true);
}

void WTFAngry::SetTransformToFollow(engine::Transform* target) {
    transformToFollow = target;
    following = true;
}

void WTFAngry::OnUpdate() {
    GameplayManager* run = GameplayManager::instance.Get();
    if (run && run->gamePaused) return;
    Step(engine::Time::DeltaTime());
}

void WTFAngry::Step(float dt) {
    if (following) {
        engine::Transform* target = transformToFollow.Get();
        if (!target) {
            engine::SceneObject::Destroy(&sceneObject());
            return;
        }
        transform().SetPosition(target->position());
    }
    if (myType != WTFAngryType::Angry) return;
    if (startBlinking) {
        BlinkStep(dt);
        timeShown -= dt;
        if (timeShown < 0) startBlinking = false;
    }
    if (!startBlinking && initialDelayTime < 0) SetShown(false);
    initialDelayTime -= dt;
}

void WTFAngry::BlinkStep(float dt) {
    // At a `blinkSpeed` of 10 a cycle lasts about 0.63 s, half of it visible. The first step reads
    // a sine of 0 and so stays hidden unless `alwaysON` is set.
    blinkValue = std::sin(sinValue);
    sinValue += dt * blinkSpeed;
    SetShown(blinkValue > 0 || alwaysON);
}
