#pragma once
// The floating "$" + value text of a cash pick-up's collect effect: set from
// the run's current value before its first frame, it rises and fades out in
// a third of a second, paused or not. Its child "Visual" carries the world text.
#include "platform/Color.h"
#include "platform/Component.h"
#include "run/Collectable.h"

class CashMultiplier : public engine::Component {
public:
    CollectableType cashType = CollectableType::Cash;
    engine::Color startingColor;
    engine::Color endingColor;
    float colorLerp = 0;

protected:
    void OnStart() override;
    void OnUpdate() override;
};
