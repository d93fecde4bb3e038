/*
 * Turns a box's local centre and size into a world-space OrientedBox.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/FieldVisitor.h"
#include "platform/Transform.h"

namespace engine {

OrientedBox BoxCollider::WorldBox() const {
    const Transform& t = transform();
    // OrientedBox takes half extents and drops their signs, so a negative scale still gives a box
    // of the right size.
    return OrientedBox(t.TransformPoint(center), t.rotation(), Vector3::Scale(t.lossyScale(), size) * 0.5f);
}

void BoxCollider::VisitFields(FieldVisitor& v) {
    Collider::VisitFields(v);
    v.Field("center", center);
    v.Field("size", size);
}

}  // namespace engine
