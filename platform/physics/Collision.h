#pragma once
// What a contact callback receives: the other collider of the pair, its
// object, transform and rigid body, and the points where the two meet.
// Valid during the callback only; hold engine::Ref for anything kept.
#include <vector>

#include "platform/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct Collision {
    Collider* collider = nullptr;        // the other collider
    SceneObject* sceneObject = nullptr;  // the other collider's object
    Transform* transform = nullptr;      // the other collider's transform
    Rigidbody* rigidbody = nullptr;      // the body the other collider belongs to; null when none
    std::vector<Vector3> contactPoints;  // world space; never empty

    Vector3 MeanContactPoint() const {
        Vector3 sum;
        for (const Vector3& p : contactPoints) sum += p;
        return contactPoints.empty() ? sum : sum / static_cast<float>(contactPoints.size());
    }
};

}  // namespace engine
