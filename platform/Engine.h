#pragma once
// The engine: owns every scene object, runs the frame loop, the timed
// sequences, deferred destruction and scene loading.
//
// One frame, in this order:
//   1. pending set-ups (OnStart), by SetUpOrder then creation order
//   2. physics steps at a fixed step of game time, each: OnPhysicsStep, then the
//      physics hook (integration and contact callbacks)
//   3. the input hook
//   4. OnUpdate
//   5. sequence waits: one frame, game time, real time, conditions
//   6. OnLateUpdate
//   7. the render hook
//   8. end-of-frame waits
//   9. deferred destroys, then a requested scene load
//  10. calls posted from other threads
//  11. the frame's preference changes, in one write (PreferenceStore::Flush)
// Everything runs on the thread that calls Frame(); Post() is the only
// thread-safe entry.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Sequence.h"

namespace engine {

class Engine {
public:
    static Engine& Get();

    // Destroys every object (persistent ones too), every sequence, every
    // pending call, and resets the clocks. Scene registrations stay.
    void Reset();

    // Frame loop. realDeltaTime is the real time since the last frame; the
    // game time of a frame is capped at Time::MaximumDeltaTime().
    void Frame(float realDeltaTime);
    void RunFrames(int frames, float frameTime);
    // Runs whole frames of frameTime until at least `seconds` of real time passed.
    void RunSeconds(float seconds, float frameTime);

    // Scenes. A builder creates a scene's objects; it returns false (and has
    // logged why) when the scene could not be built.
    using SceneBuilder = std::function<bool(const std::string& sceneName)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Loads at the end of the current frame.
    void LoadScene(const std::string& name);
    // Loads now: destroys every non-persistent object, then builds the scene.
    bool LoadSceneNow(const std::string& name);
    const std::string& ActiveSceneName() const { return activeScene_; }
    bool SceneLoadPending() const { return !pendingScene_.empty(); }

    // Application events, sent to every live component. Pausing and quitting
    // then write the pending preference changes.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // Thread-safe: runs `call` on the main thread at the end of a frame.
    void Post(std::function<void()> call);

    // Hooks for the layers above the core (physics, input, rendering).
    std::function<void(float)> physicsHook;  // called once per fixed step with the step
    std::function<void()> inputHook;
    std::function<void()> renderHook;

    // While held, components added to active objects wait for their OnCreate
    // and OnEnable until the hold is released (the scene loader fills every
    // configured value first). Holds nest.
    void HoldCreation();
    void ReleaseCreation();

    // Lookups over live objects.
    SceneObject* Find(const std::string& nameOrPath) const;
    const std::vector<Transform*>& RootTransforms() const { return roots_; }
    std::vector<Transform*>& RootTransforms() { return roots_; }
    // Objects taken off the scene (template prototypes) are never found.
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (Findable(c, includeInactive))
                if (T* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> result;
        for (Component* c : components_)
            if (Findable(c, includeInactive))
                if (T* t = dynamic_cast<T*>(c)) result.push_back(t);
        return result;
    }
    // Takes a root object out of the scene: off the root list and out of
    // every lookup; it survives scene loads until destroyed.
    void TakeOffScene(SceneObject* object);
    std::size_t ObjectCount() const { return objects_.size(); }
    // Live, started components with a per-frame call: what a frame visits.
    std::size_t PerFrameComponentCount() const;

    // Sequences (used through Component).
    SequenceId StartSequence(Component* owner, Sequence sequence, const std::string& name);
    void StopSequences(const Component* owner, const std::string* name, SequenceId id);
    bool IsSequenceRunning(const Component* owner, const std::string* name, SequenceId id) const;

    // Internal: used by SceneObject, Component and Transform.
    SceneObject* NewObject(const std::string& name, std::unique_ptr<Transform> transform, Transform* parent);
    void ComponentAttached(Component* component);
    void HierarchyActivationChanged(SceneObject* object, bool wasActiveInHierarchy);
    void ComponentEnabledChanged(Component* component);
    void ScheduleDestroy(SceneObject* object, Component* component, float delay);
    void DestroyObjectNow(SceneObject* object);
    void DestroyComponentNow(Component* component);
    void AddRoot(SceneObject* object);
    void RemoveRoot(SceneObject* object);

    // Phases, public for tests that drive a partial frame.
    void RunPendingSetUps();

private:
    Engine() = default;

    struct SequenceRun {
        SequenceId id = 0;
        Component* owner = nullptr;
        std::weak_ptr<char> ownerLife;
        std::string name;
        std::vector<Sequence::Handle> stack;  // innermost last
        bool stopped = false;
        bool running = false;
    };
    enum class WaitPhase { Main, EndOfFrame };

    // The live components that may have one per-frame call, in creation
    // order. A component joins when it becomes live (unless it turned out to
    // lack the call); one that stops being live is skipped and leaves at the
    // next compaction. A component joining during a pass over its list is
    // called in that pass when it comes later in creation order, as it would
    // be in a walk over every component.
    enum class CallList : std::uint8_t { Update, LateUpdate, PhysicsStep };
    static constexpr int kCallLists = 3;
    static constexpr std::size_t kNotWalking = static_cast<std::size_t>(-1);
    struct LiveList {
        std::vector<Component*> items;
        std::size_t cursor = kNotWalking;  // index of the component being called
        bool stale = false;                // holds components no longer live or lacking the call
    };
    static bool Live(const Component* c) {
        return !c->destroyed_ && c->enabled_ && c->created_ && c->object_->activeInHierarchy();
    }
    // A component may have become live: it joins the call lists and, before
    // its first frame, the set-ups.
    void BecameLive(Component* c);
    void Join(Component* c, CallList list);
    template <class Call> void CallEach(CallList list, Call&& call);
    void CompactLists();

    void RunPhysicsSteps();
    void CallUpdate();
    void CallLateUpdate();
    void ResumeSequences(WaitPhase phase);
    bool Ready(const Sequence::promise_type& p, WaitPhase phase) const;
    void Advance(SequenceRun& run);
    void DestroyRun(SequenceRun& run);
    void ProcessDestroys();
    void DrainPosted();
    static bool Findable(const Component* c, bool includeInactive) {
        if (!c || c->IsDestroyed()) return false;
        const SceneObject& o = c->sceneObject();
        if (!includeInactive) return o.activeInHierarchy();
        return !const_cast<Transform&>(o.transform()).root()->sceneObject().offScene_;
    }
    void MakeLive(Component* c);
    void MakeNotLive(Component* c, bool stopSequences);
    void CollectSubtree(SceneObject* object, std::vector<SceneObject*>& out) const;
    void CompactComponents();
    template <class F> void ForEachLive(F&& call);

    std::unordered_map<SceneObject*, std::unique_ptr<SceneObject>> objects_;
    std::vector<Ref<Component>> pendingSetUps_;
    std::vector<Transform*> roots_;
    std::vector<Component*> components_;  // creation order; null where destroyed
    bool componentsStale_ = false;        // components_ holds destroyed ones
    LiveList lists_[kCallLists];
    bool setUpsDue_ = false;  // something may have become ready for its OnStart
    long nextOrder_ = 1;

    std::vector<std::unique_ptr<SequenceRun>> runs_;
    SequenceId nextSequenceId_ = 1;

    struct PendingDestroy {
        Ref<SceneObject> object;
        Ref<Component> component;
        double dueGameTime;
    };
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<std::unique_ptr<SceneObject>> graveyardObjects_;
    std::vector<std::unique_ptr<Component>> graveyardComponents_;

    int creationHold_ = 0;
    std::vector<Ref<Component>> heldCreations_;

    std::map<std::string, SceneBuilder> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    bool quitRequested_ = false;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;

    double physicsAccumulator_ = 0;
};

}  // namespace engine
