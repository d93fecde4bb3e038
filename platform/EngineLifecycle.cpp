// Engine: object creation, activation, enabling and destruction.
#include <algorithm>

#include "platform/Engine.h"
#include "platform/Time.h"

namespace engine {

// Creates the object with its transform as the first component. The transform is marked created
// here and does not pass through ComponentAttached, so it gets no set-up and joins no call list.
SceneObject* Engine::NewObject(const std::string& name, std::unique_ptr<Transform> transform, Transform* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject());
    SceneObject* object = owned.get();
    object->name_ = name;
    if (!transform) transform = std::make_unique<Transform>();
    Transform* t = transform.get();
    t->object_ = object;
    t->order_ = nextOrder_++;
    t->created_ = true;
    object->transform_ = t;
    object->components_.push_back(std::move(transform));
    objects_.emplace(object, std::move(owned));
    // A destroyed parent counts as none: the new object becomes a root instead of joining a
    // subtree that is about to be freed.
    if (parent && !parent->sceneObject().IsDestroyed()) {
        t->parent_ = parent;
        parent->children_.push_back(t);
        // Under an inactive parent the object starts inactive, and its components wait for
        // OnCreate until it is activated.
        object->activeInHierarchy_ = parent->sceneObject().activeInHierarchy_;
    } else {
        roots_.push_back(t);
    }
    return object;
}

void Engine::AddRoot(SceneObject* object) { roots_.push_back(&object->transform()); }

void Engine::TakeOffScene(SceneObject* object) {
    if (!object || object->transform().parent()) return;
    object->persistent_ = true;
    // Findable reads this mark at the root of a component's tree, so lookups that include inactive
    // objects pass over the children too.
    object->offScene_ = true;
    RemoveRoot(object);
}

void Engine::RemoveRoot(SceneObject* object) {
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &object->transform()), roots_.end());
}

void Engine::ComponentAttached(Component* c) {
    c->order_ = nextOrder_++;
    components_.push_back(c);
    // Queued for OnStart even when inactive or disabled; RunPendingSetUps keeps it waiting until
    // it is live.
    pendingSetUps_.emplace_back(c);
    if (!c->object_->activeInHierarchy()) return;
    if (creationHold_ > 0) heldCreations_.emplace_back(c);
    else MakeLive(c);
}

void Engine::HoldCreation() { ++creationHold_; }

void Engine::ReleaseCreation() {
    // Only the outermost release goes on: after two holds, the first release leaves 1 and returns.
    // A release without a hold does nothing.
    if (creationHold_ == 0 || --creationHold_ > 0) return;
    // Moved out first because an OnCreate below may hold creation again and add to the list.
    auto held = std::move(heldCreations_);
    heldCreations_.clear();
    for (auto& ref : held)
        if (Component* c = ref.Get(); c && c->object_->activeInHierarchy()) MakeLive(c);
}

void Engine::MakeLive(Component* c) {
    if (c->destroyed_) return;
    if (!c->created_) {
        // Set before the call, so that an OnCreate which toggles enabled or activation cannot
        // cause a second OnCreate.
        c->created_ = true;
        c->OnCreate();
    }
    // OnCreate may have changed any of these. If it calls SetEnabled(false), OnEnable is not
    // called; if it then enables itself again, that inner call has already sent OnEnable and
    // liveNotified_ stops a second one.
    if (!c->destroyed_ && c->enabled_ && !c->liveNotified_ && c->object_->activeInHierarchy()) {
        c->liveNotified_ = true;
        c->OnEnable();
    }
    BecameLive(c);
}

void Engine::MakeNotLive(Component* c, bool stopSequences) {
    // Only marks the lists: erasing here would shift items under a CallEach that is in progress.
    for (int k = 0; k < kCallLists; ++k)
        if (c->listed_ & (1u << k)) lists_[k].stale = true;
    // Keeps the callbacks paired: no OnDisable without an OnEnable before it, and just one for
    // each.
    if (c->liveNotified_) {
        c->liveNotified_ = false;
        c->OnDisable();
    }
    if (stopSequences) StopSequences(c, nullptr, 0);
}

void Engine::CollectSubtree(SceneObject* object, std::vector<SceneObject*>& out) const {
    out.push_back(object);
    for (Transform* child : object->transform().Children()) CollectSubtree(&child->sceneObject(), out);
}

// Expects the object's hierarchy flag to be updated already, with the earlier value passed in.
void Engine::HierarchyActivationChanged(SceneObject* object, bool wasActive) {
    bool now = object->activeInHierarchy();
    if (now == wasActive) return;
    // Only objects whose own flags are on change with their ancestor.
    std::vector<SceneObject*> affected;
    object->VisitSubtree(true, [&](const SceneObject& o) {
        affected.push_back(const_cast<SceneObject*>(&o));
        return true;
    });
    // All components are gathered before the first callback, because callbacks may rearrange the
    // hierarchy or destroy some of them.
    std::vector<Ref<Component>> comps;
    for (SceneObject* o : affected) {
        bool chainActive = true;
        // Looks for a switched-off object between o and the one that changed. If A is activated
        // and its child B is off, everything from B down stays as it was.
        for (Transform* t = &o->transform(); t && t != &object->transform(); t = t->parent())
            if (!t->sceneObject().activeSelf_) chainActive = false;
        if (!chainActive) continue;
        for (auto& c : o->components_)
            if (c.get() != o->transform_) comps.emplace_back(c.get());
    }
    for (auto& ref : comps) {
        Component* c = ref.Get();
        if (!c) continue;
        if (now) {
            // An earlier callback in this loop may have deactivated the object again.
            if (!c->object_->activeInHierarchy()) continue;
            if (creationHold_ > 0) {
                heldCreations_.push_back(ref);
                BecameLive(c);  // one made before is live at once; its OnEnable waits
            } else {
                MakeLive(c);
            }
        } else {
            MakeNotLive(c, true);
        }
    }
}

void Engine::ComponentEnabledChanged(Component* c) {
    // For a component not yet created, or on an inactive object, the flag is only stored; MakeLive
    // reads it later.
    if (!c->created_ || !c->object_->activeInHierarchy()) return;
    if (c->enabled_) MakeLive(c);
    else MakeNotLive(c, false);
}

void Engine::ScheduleDestroy(SceneObject* object, Component* component, float delay) {
    // The delay counts game time, so it stretches when time is slowed and stands still at a time
    // scale of 0.
    pendingDestroys_.push_back({Ref<SceneObject>(object), Ref<Component>(component), Time::GameTime() + delay});
}

namespace {
// Destroy callbacks may schedule more destroys; those due now go in the same
// frame, up to this many rounds (a callback that keeps scheduling cannot hang
// the frame; what is left goes at the next frame's end).
constexpr int kMaxDestroyPasses = 8;
}  // namespace

void Engine::ProcessDestroys() {
    for (int pass = 0; pass < kMaxDestroyPasses && !pendingDestroys_.empty(); ++pass) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& d : pendingDestroys_) {
            if (!d.object && !d.component) continue;
            (d.dueGameTime <= Time::GameTime() + Time::kDueTolerance ? due : later).push_back(d);
        }
        // Put back before the callbacks run, so that destroys they schedule are added to this list
        // and seen by the next pass.
        pendingDestroys_ = std::move(later);
        if (due.empty()) break;
        for (auto& d : due) {
            if (SceneObject* o = d.object.Get()) DestroyObjectNow(o);
            if (Component* c = d.component.Get()) DestroyComponentNow(c);
        }
    }
}

void Engine::DestroyComponentNow(Component* c) {
    // The transform goes only with its object, which relies on having one.
    if (c->destroyed_ || c == c->object_->transform_) return;
    MakeNotLive(c, true);
    bool created = c->created_;
    c->destroyed_ = true;
    componentsStale_ = true;
    if (created) c->OnDestroy();
    // Comes after OnDestroy, so Refs to the component still resolve inside that callback.
    c->EndLife();
    auto& list = c->object_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            // Kept in the graveyard and not freed at once: the call lists still point to it, and
            // one of its own methods may be on the call stack.
            graveyardComponents_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

void Engine::DestroyObjectNow(SceneObject* object) {
    if (object->destroyed_) return;
    std::vector<SceneObject*> subtree;
    CollectSubtree(object, subtree);
    // Works in separate passes over the subtree, so that every OnDisable has run before the first
    // object is marked and the first OnDestroy is called.
    for (SceneObject* o : subtree) {
        for (auto& c : o->components_) {
            if (c.get() == o->transform_) continue;
            MakeNotLive(c.get(), true);
        }
    }
    // Marking all objects before OnDestroy makes a nested DestroyObjectNow on any of them return
    // at once.
    for (SceneObject* o : subtree) o->destroyed_ = true;
    componentsStale_ = true;
    for (SceneObject* o : subtree) {
        for (auto& c : o->components_) {
            if (c.get() == o->transform_ || c->destroyed_) continue;
            bool created = c->created_;
            c->destroyed_ = true;
            if (created) c->OnDestroy();
        }
    }
    // Only the top is detached; the objects below keep their links and go to the graveyard
    // together.
    object->transform().DetachFromParent();
    for (SceneObject* o : subtree) {
        for (auto& c : o->components_) {
            // This pass includes the transforms, which the callback passes leave out.
            c->destroyed_ = true;
            c->EndLife();
        }
        o->EndLife();
        auto it = objects_.find(o);
        if (it != objects_.end()) {
            graveyardObjects_.push_back(std::move(it->second));
            objects_.erase(it);
        }
    }
}

void Engine::Reset() {
    std::vector<Transform*> roots = roots_;
    for (Transform* root : roots)
        if (!root->sceneObject().IsDestroyed()) DestroyObjectNow(&root->sceneObject());
    for (auto& run : runs_) {
        run->stopped = true;
        if (!run->running) DestroyRun(*run);
    }
    runs_.clear();
    pendingDestroys_.clear();
    pendingSetUps_.clear();
    heldCreations_.clear();
    // A ReleaseCreation still to come from an earlier hold then finds 0 and does nothing.
    creationHold_ = 0;
    components_.clear();
    componentsStale_ = false;
    // Reset together with components_, before the objects their pointers refer to are freed.
    for (LiveList& list : lists_) list = LiveList{};
    setUpsDue_ = false;
    graveyardComponents_.clear();
    graveyardObjects_.clear();
    // Also frees objects that TakeOffScene removed from the root list, which the loop over the
    // roots does not reach.
    objects_.clear();
    roots_.clear();
    {
        std::lock_guard lock(postedMutex_);
        posted_.clear();
    }
    activeScene_.clear();
    pendingScene_.clear();
    quitRequested_ = false;
    physicsAccumulator_ = 0;
    // The layers that set these hooks have to set them again after a reset. The order and sequence
    // counters are not set back, so an old sequence id does not match a new run.
    physicsHook = nullptr;
    inputHook = nullptr;
    renderHook = nullptr;
    Time::Reset();
}

}  // namespace engine
