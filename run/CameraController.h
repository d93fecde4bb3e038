#pragma once
// Follow component on the run's camera group: after every other per-frame
// work of a frame it moves the group after the published player position,
// with a lateral lag, a yaw towards the middle of the road and a fixed pitch.
// Reads the run manager, which must be set up first. Main loop only.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Vector3.h"

class CameraController : public engine::Component {
public:
    engine::Vector3 offsetFromPlayer{0, 14, -16};
    float cameraStrafeLerpSpeed = 5;
    float rotationX = 45;
    float lerpXFactor = 0.8f;
    float cameraX = 0;
    float offsetX = 0;
    float lerpValue = 0;
    float wantedRotY = 0;
    float currentRotY = 0;

    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("offsetFromPlayer", offsetFromPlayer);
        v.Field("cameraStrafeLerpSpeed", cameraStrafeLerpSpeed);
        v.Field("rotationX", rotationX);
        v.Field("lerpXFactor", lerpXFactor);
    }

    // One follow step.
    void SetCamera();

protected:
    void OnStart() override;
    void OnLateUpdate() override { SetCamera(); }
};
