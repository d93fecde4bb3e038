#pragma once
// A spinning loading circle: turns its rectangle clockwise about z by
// rotateSpeed degrees a second of game time. Main loop only.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class LoadingCircle : public engine::Component {
public:
    float rotateSpeed = 200;

    void VisitFields(engine::FieldVisitor& v) override { v.Field("rotateSpeed", rotateSpeed); }

protected:
    void OnUpdate() override;
};
