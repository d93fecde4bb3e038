#pragma once
// A box collider: `center` and `size` in the object's local space; it turns
// and scales with its object.
#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::One();

    OrientedBox WorldBox() const override;
    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
