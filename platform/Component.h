#pragma once
// Base of every behaviour attached to a scene object.
//
// Ownership: the scene object owns its components; the engine destroys them
// with their object (or alone through SceneObject::Destroy(component)).
//
// Callbacks, in the order the engine makes them (docs/architecture.md):
//   OnCreate   once, when the component is added to an active object, or at
//              the object's first activation.
//   OnEnable / OnDisable   whenever the component becomes live or stops being live
//              (enabled on an object active in the hierarchy).
//   OnStart    once, at the start of the first frame on which it is live,
//              before its first physics step, contact or per-frame call.
//   OnPhysicsStep, contact and trigger callbacks: every fixed step of game time.
//   OnUpdate, OnLateUpdate: every frame while live.
// The engine visits for OnUpdate, OnLateUpdate and OnPhysicsStep only the live
// components that have them: the base versions tell it that a component has
// none (at their first call), so an override must not call them.
//   OnDestroy  once, when it goes (only if OnCreate ran).
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit.
// Any engine call may be made from a callback; destruction and scene loads
// take effect at the end of the frame.
// Include platform/SceneObject.h (not this header alone) to use the lookups.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/Sequence.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;
class FieldVisitor;

class Component : public LifeTracked {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& sceneObject() const { return *object_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool IsLive() const;
    bool IsDestroyed() const { return destroyed_; }
    bool HasStarted() const { return started_; }

    // Configured values, as listed for scene files (see FieldVisitor.h).
    virtual void VisitFields(FieldVisitor&) {}
    // The type name scene files use; set by ComponentRegistry.
    const std::string& TypeName() const { return typeName_; }

    // Lower runs earlier among the set-ups of one frame (the run manager uses -1000).
    virtual int SetUpOrder() const { return 0; }

    // Timed sequences. Starting runs the body at once up to its first wait.
    SequenceId StartSequence(Sequence sequence, const std::string& name = "");
    // Ends every running sequence of that name on this component.
    void StopSequence(const std::string& name);
    void StopSequence(SequenceId id);
    void StopAllSequences();
    bool IsSequenceRunning(const std::string& name) const;
    bool IsSequenceRunning(SequenceId id) const;

    // Typed lookups on the owning object, as SceneObject offers them.
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnUpdate() { lacks_ |= kLacksUpdate; }
    virtual void OnLateUpdate() { lacks_ |= kLacksLateUpdate; }
    virtual void OnPhysicsStep() { lacks_ |= kLacksPhysicsStep; }
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Engine;
    friend class PhysicsCallbacks;

    // Per-frame calls the component turned out not to have, and the engine's
    // call lists it is in (one bit per list, see Engine::CallList).
    static constexpr std::uint8_t kLacksUpdate = 1;
    static constexpr std::uint8_t kLacksLateUpdate = 2;
    static constexpr std::uint8_t kLacksPhysicsStep = 4;

    SceneObject* object_ = nullptr;
    std::uint8_t lacks_ = 0;
    std::uint8_t listed_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool liveNotified_ = false;  // OnEnable was called and OnDisable not yet
    long order_ = 0;             // creation order, for stable iteration
    std::string typeName_;
    friend class ComponentRegistry;
};

}  // namespace engine
