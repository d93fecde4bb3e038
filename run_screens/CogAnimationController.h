#pragma once
// One flying piece of a currency fly-in: it holds for 0.3 s of game time,
// drops to a gather point 0.4 below where it started, then flies to its
// currency's icon on the scene's "Canvas/HUDGroup" and removes itself there,
// or after 3 s at the latest. Without a "Canvas/HUDGroup" it removes itself at
// once. Runs by itself. Main loop only.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "run_screens/CurrencyAnimationType.h"

class CogAnimationController : public engine::Component {
public:
    float timePassed = 0;
    engine::Ref<engine::SceneObject> finalPoint;
    bool canRotate = false;
    bool canMoveTowardGatherPoint = false;
    bool canMoveTowardsGear = false;
    engine::Vector3 moveDown;
    CurrencyAnimationType currencyAnimationType = CurrencyAnimationType::cog;

    void VisitFields(engine::FieldVisitor& v) override { v.Field("currencyAnimationType", currencyAnimationType); }

    static constexpr float kHoldSeconds = 0.3f;
    static constexpr float kGatherSpeed = 6;
    static constexpr float kFlySpeed = 4;
    static constexpr float kLifetime = 3;

    // The icon a piece of that kind flies to.
    static const char* IconPath(CurrencyAnimationType type);

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
