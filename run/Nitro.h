#pragma once
// The nitro pick-up of the capture chase: collected only by the front
// ("EndPoint") of the vehicle the player rode when the nitro was made; made
// while the player is airborne it is never collected. Removed the frame after
// it is collected. Does nothing while the run is paused, almost dead or dead.
#include <vector>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Ref.h"

class Nitro : public engine::Component {
public:
    float squareDistanceToCheck = 10;
    engine::Ref<engine::Transform> myVisualTransform;
    std::vector<engine::Ref<engine::Transform>> collectorTransforms;
    bool collected = false;
    bool disabled = false;
    engine::Ref<engine::Transform> finalCollector;
    engine::TemplateRef collectedParticles;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool finished = false;
};
