#pragma once
// Pulses the range of the light on its object between 1 and `haloMaxScale` on the game clock.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

namespace engine {
class Light;
}

class HaloBlinker : public engine::Component {
public:
    float haloMaxScale = 8;
    float blinkSpeed = 10;
    engine::Light* lightComponent = nullptr;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
