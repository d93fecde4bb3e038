#pragma once
// Pulses its object's scale between 1 and `glowMaxScale` on the game clock while `blinkEnabled`.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class GlowBlinker : public engine::Component {
public:
    float glowMaxScale = 8;
    float glowSpeed = 10;
    bool blinkEnabled = true;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;
};
