#pragma once
// A plain flying currency icon: moves straight towards `target` at 1500
// units per second of game time and removes itself once it has arrived.
// Runs by itself. Main loop only.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class HUDcurrencyIcon : public engine::Component {
public:
    engine::Vector3 target;
    engine::Vector3 currentpos;

    void VisitFields(engine::FieldVisitor& v) override { v.Field("target", target); }

    static constexpr float kSpeed = 1500;

protected:
    void OnUpdate() override;
};
