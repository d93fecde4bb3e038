#pragma once
// Turns its object about its own axes by `rotationVector` degrees per real second (it keeps turning in slow motion).
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Vector3.h"

class SimpleRotater : public engine::Component {
public:
    engine::Vector3 rotationVector;

    void VisitFields(engine::FieldVisitor& v) override { v.Field("rotationVector", rotationVector); }

protected:
    void OnUpdate() override;
};
