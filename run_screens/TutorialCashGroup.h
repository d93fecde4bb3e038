#pragma once
// The end marker of a road group of the tutorial run (the cash group and the
// obstacles group), on the group's root. It records the world z of its
// marker when the group is created, which is after the group has been placed
// on the road, so a group placed anywhere reports its own end. Main loop only.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class TutorialCashGroup : public engine::Component {
public:
    // Scene value: the group's end marker.
    engine::ObjectRef<engine::Transform> finalCashTransform;

    void VisitFields(engine::FieldVisitor& v) override { v.Field("finalCashTransform", finalCashTransform); }
    float GetFinalPosition() const { return finalCashPosition; }

protected:
    void OnCreate() override;

private:
    float finalCashPosition = 0;
};
