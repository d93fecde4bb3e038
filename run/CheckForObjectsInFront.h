#pragma once
// Trigger on a child of a vehicle template. carType 1 (look-ahead): traffic
// or an obstacle in the trigger makes the parent vehicle follow it; carType 2
// (push-aside): a traffic vehicle entering is pushed one lane away from the
// parent. Other values do nothing. Runs in the physics callbacks.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class CheckForObjectsInFront : public engine::Component {
public:
    int carType = 1;

    void VisitFields(engine::FieldVisitor& v) override { v.Field("carType", carType); }

protected:
    void OnTriggerEnter(engine::Collider& other) override { Handle(other, true); }
    void OnTriggerStay(engine::Collider& other) override { Handle(other, false); }

private:
    void Handle(engine::Collider& other, bool entering);
};
