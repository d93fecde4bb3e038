#pragma once
// Delivers one side of a contact or trigger pair to the components that
// receive it: those on the collider's object, then those on its rigid body's
// object when that is another object. Only live, started components are
// called; the list is taken before the first call, so callbacks may add or
// remove components.
#include <vector>

#include "platform/Ref.h"
#include "platform/Vector3.h"

namespace engine {

class Collider;
class Component;

class PhysicsCallbacks {
public:
    // `self` touches `other`; `points` are the world contact points.
    static void Contact(Collider& self, Collider& other, bool entering, const std::vector<Vector3>& points);
    static void Trigger(Collider& self, Collider& other, bool entering);

private:
    static std::vector<Ref<Component>> Receivers(Collider& self);
};

}  // namespace engine
