#pragma once
// A row of police cars across the road: at its creation one of the row's cars,
// drawn at random, is made a live front-sliding car; the others stand still.
// Every car of the row turns solid. The component then removes itself. A row
// without cars is a fault of the scene data: it is logged and nothing is made
// live.
#include <vector>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class PoliceBlockade : public engine::Component {
public:
    // Template value: the row's cars, each with a collider, a rigid body and a FrontSlidingCop.
    std::vector<engine::ObjectRef<engine::SceneObject>> policeCars;

    void VisitFields(engine::FieldVisitor& v) override { v.Field("policeCars", policeCars); }

protected:
    void OnCreate() override;
};
