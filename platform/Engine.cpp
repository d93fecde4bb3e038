/*
 * Drives the program one frame at a time while letting callbacks change what is being walked.
 * Frame advances the clocks, then runs each phase over shared lists; a component enters a list
 * through BecameLive and Join and leaves through CompactLists at the frame's end. Components added
 * in mid-walk are slotted in, while disabled or destroyed ones are skipped and removed later.
 * Scene loads asked for through LoadScene, and posted calls, are stored and carried out after the
 * phases.
 */
#include "platform/Engine.h"

#include <algorithm>

#include "platform/DebugLog.h"
#include "platform/ObjectPath.h"
#include "platform/PreferenceStore.h"
#include "platform/Time.h"

namespace engine {

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

template <class F> void Engine::ForEachLive(F&& call) {
    // Walks by index and reads the size each time, because a callback may attach components and
    // make the vector reallocate.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->IsLive()) call(c);
    }
}

template <class Call> void Engine::CallEach(CallList which, Call&& call) {
    LiveList& list = lists_[static_cast<int>(which)];
    // The shift has to agree with the kLacks constants in Component: PhysicsStep is 2, and 1 << 2
    // is 4, kLacksPhysicsStep.
    const auto lacks = static_cast<std::uint8_t>(1u << static_cast<int>(which));
    // The position is kept in the list, not in a local variable, so that Join can correct it
    // during the walk.
    for (list.cursor = 0; list.cursor < list.items.size(); ++list.cursor) {
        Component* c = list.items[list.cursor];
        if (!Live(c) || !c->started_ || (c->lacks_ & lacks)) continue;
        call(c);
        // The bit appears during the call when the base version ran; the component is skipped from
        // then on and dropped at the next compaction.
        if (c->lacks_ & lacks) list.stale = true;
    }
    list.cursor = kNotWalking;
}

void Engine::Join(Component* c, CallList which) {
    LiveList& list = lists_[static_cast<int>(which)];
    const auto bit = static_cast<std::uint8_t>(1u << static_cast<int>(which));
    if ((c->listed_ & bit) || (c->lacks_ & bit)) return;
    c->listed_ |= bit;
    auto at = list.items.end();
    // Items stay sorted by creation order. A new component belongs at the end; only an older one
    // that became live again needs the search.
    if (!list.items.empty() && list.items.back()->order_ > c->order_)
        at = std::upper_bound(list.items.begin(), list.items.end(), c->order_,
                              [](long order, const Component* other) { return order < other->order_; });
    const auto index = static_cast<std::size_t>(at - list.items.begin());
    list.items.insert(at, c);
    // Inserting at or before the current item pushes that item up by one. With the cursor at 2 and
    // an insertion at 1, the current component moves to 3; a cursor left at 2 would make the loop
    // call it twice.
    if (list.cursor != kNotWalking && index <= list.cursor) ++list.cursor;
}

void Engine::BecameLive(Component* c) {
    // Checked again here because OnCreate or OnEnable may have disabled or destroyed the
    // component.
    if (!Live(c)) return;
    if (!c->started_) setUpsDue_ = true;
    Join(c, CallList::Update);
    Join(c, CallList::LateUpdate);
    Join(c, CallList::PhysicsStep);
}

std::size_t Engine::PerFrameComponentCount() const {
    return static_cast<std::size_t>(std::count_if(components_.begin(), components_.end(), [](const Component* c) {
        // Listed for all three calls (7) but lacking the first two (3) leaves 4, so it counts.
        // Before its first calls a component counts for every list it is in.
        return c && Live(c) && c->started_ && (c->listed_ & ~c->lacks_) != 0;
    }));
}

void Engine::CompactLists() {
    for (int k = 0; k < kCallLists; ++k) {
        LiveList& list = lists_[k];
        if (!list.stale) continue;
        list.stale = false;
        const auto bit = static_cast<std::uint8_t>(1u << k);
        std::erase_if(list.items, [bit](Component* c) {
            if (Live(c) && !(c->lacks_ & bit)) return false;
            // Clearing the bit lets Join add the component again when it next becomes live.
            c->listed_ &= static_cast<std::uint8_t>(~bit);
            return true;
        });
    }
}

void Engine::Frame(float realDeltaTime) {
    Time::State& t = Time::Mutable();
    if (realDeltaTime < 0) realDeltaTime = 0;
    t.unscaledDeltaTime = realDeltaTime;
    t.realTime += realDeltaTime;
    // The cap applies to real time, before scaling: with a cap of 0.1 and a scale of 2, a frame of
    // 0.5 s advances the game by 0.2 s.
    t.deltaTime = std::min(realDeltaTime, t.maximumDeltaTime) * t.timeScale;
    t.gameTime += t.deltaTime;
    ++t.frameCount;

    ++t.phaseStamp;
    RunPendingSetUps();
    ++t.phaseStamp;
    RunPhysicsSteps();
    ++t.phaseStamp;
    if (inputHook) inputHook();
    ++t.phaseStamp;
    CallUpdate();
    ++t.phaseStamp;
    ResumeSequences(WaitPhase::Main);
    ++t.phaseStamp;
    CallLateUpdate();
    ++t.phaseStamp;
    if (renderHook) renderHook();
    ++t.phaseStamp;
    ResumeSequences(WaitPhase::EndOfFrame);
    ++t.phaseStamp;
    ProcessDestroys();
    if (!pendingScene_.empty()) {
        // Taken out before loading, so a LoadScene call made by the builder is kept for the end of
        // the next frame.
        std::string scene = std::move(pendingScene_);
        pendingScene_.clear();
        LoadSceneNow(scene);
    }
    // The lists hold raw pointers and read flags through them, so destroyed components must leave
    // them before the graveyards are cleared.
    CompactComponents();
    CompactLists();
    runs_.erase(std::remove_if(runs_.begin(), runs_.end(), [](const auto& r) { return r->stopped && !r->running; }),
                runs_.end());
    graveyardComponents_.clear();
    graveyardObjects_.clear();
    DrainPosted();
    // Comes after the posted calls so that preferences they change are in this frame's write.
    PreferenceStore::Flush();
}

void Engine::RunFrames(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) Frame(frameTime);
}

void Engine::RunSeconds(float seconds, float frameTime) {
    // With no time per frame, the loop below would never reach its end.
    if (frameTime <= 0) return;
    // The tolerance keeps a rounding shortfall in the summed frame times from costing an extra
    // frame.
    double end = Time::RealTime() + seconds - Time::kRunLengthTolerance;
    while (Time::RealTime() < end) Frame(frameTime);
}

void Engine::RunPendingSetUps() {
    // Only a component that became live since the last pass can be ready.
    if (!setUpsDue_) return;
    // Cleared before any OnStart runs: a component that becomes live during one sets it again and
    // is started in the next pass.
    setUpsDue_ = false;
    std::vector<Component*> ready;
    std::vector<Ref<Component>> waiting;
    for (auto& ref : pendingSetUps_) {
        Component* c = ref.Get();
        if (!c || c->started_) continue;
        if (c->IsLive()) ready.push_back(c);
        else waiting.push_back(ref);
    }
    pendingSetUps_ = std::move(waiting);
    std::stable_sort(ready.begin(), ready.end(), [](Component* a, Component* b) {
        if (a->SetUpOrder() != b->SetUpOrder()) return a->SetUpOrder() < b->SetUpOrder();
        return a->order_ < b->order_;
    });
    // Held as Refs because one component's OnStart may destroy or disable another that is still to
    // come.
    std::vector<Ref<Component>> refs(ready.begin(), ready.end());
    for (auto& ref : refs) {
        Component* c = ref.Get();
        if (!c || c->started_) continue;
        if (!c->IsLive()) {
            pendingSetUps_.push_back(ref);
            continue;
        }
        c->started_ = true;
        c->OnStart();
    }
}

void Engine::RunPhysicsSteps() {
    Time::State& t = Time::Mutable();
    physicsAccumulator_ += t.deltaTime;
    const double step = t.fixedDeltaTime;
    // Whole steps are taken and the rest carries over: with a step of 0.02, a frame of 0.05 runs
    // two steps and leaves 0.01. The tolerance admits a step that is short only by rounding, which
    // can leave the remainder just below zero.
    while (physicsAccumulator_ + Time::kStepTolerance >= step) {
        physicsAccumulator_ -= step;
        t.inPhysics = true;
        CallEach(CallList::PhysicsStep, [](Component* c) { c->OnPhysicsStep(); });
        if (physicsHook) physicsHook(t.fixedDeltaTime);
        t.inPhysics = false;
    }
    if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;
}

void Engine::CallUpdate() {
    CallEach(CallList::Update, [](Component* c) { c->OnUpdate(); });
}

void Engine::CallLateUpdate() {
    CallEach(CallList::LateUpdate, [](Component* c) { c->OnLateUpdate(); });
}

void Engine::CompactComponents() {
    if (!componentsStale_) return;
    componentsStale_ = false;
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [](Component* c) { return c == nullptr || c->destroyed_; }),
                      components_.end());
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

bool Engine::HasScene(const std::string& name) const { return scenes_.count(name) != 0; }

// The last request in a frame wins, and the name is not checked until the load.
void Engine::LoadScene(const std::string& name) { pendingScene_ = name; }

bool Engine::LoadSceneNow(const std::string& name) {
    auto it = scenes_.find(name);
    // An unknown name returns before anything is destroyed, so the current scene stays.
    if (it == scenes_.end()) {
        DebugLog::Error("Scene '" + name + "' is not registered");
        return false;
    }
    // Walks a copy, since OnDestroy may create objects and so change roots_. Destroyed roots stay
    // readable because they wait in the graveyard.
    std::vector<Transform*> roots = roots_;
    for (Transform* root : roots)
        if (!root->sceneObject().IsPersistent() && !root->sceneObject().IsDestroyed())
            DestroyObjectNow(&root->sceneObject());
    activeScene_ = name;
    // A copy, so the builder can register its own scene name again without replacing the function
    // that is running.
    SceneBuilder builder = it->second;
    return builder(name);
}

void Engine::SendApplicationPause(bool paused) {
    ForEachLive([&](Component* c) { c->OnApplicationPause(paused); });
    // A paused application may be ended without another frame.
    if (paused) PreferenceStore::Flush();
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachLive([&](Component* c) { c->OnApplicationFocus(focused); });
}

void Engine::SendApplicationQuit() {
    ForEachLive([](Component* c) { c->OnApplicationQuit(); });
    PreferenceStore::Flush();
}

void Engine::Post(std::function<void()> call) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(call));
}

void Engine::DrainPosted() {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(postedMutex_);
        // The calls run outside the lock, so one of them may Post again without deadlock; that
        // call waits for the next frame.
        calls.swap(posted_);
    }
    for (auto& call : calls) call();
}

SceneObject* Engine::Find(const std::string& nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    const ObjectPath path(nameOrPath);
    if (path.anchored()) return path.FromRoot(false);
    SceneObject* found = nullptr;
    for (Transform* root : roots_) {
        if (root->sceneObject().IsDestroyed()) continue;
        // An unanchored path is tried from each visited object in turn, root by root, and the
        // first match ends the search.
        const bool searched = root->sceneObject().VisitSubtree(false, [&](const SceneObject& o) {
            if (Transform* t = path.From(o.transform(), false)) found = &t->sceneObject();
            return found == nullptr;
        });
        if (!searched) break;
    }
    return found;
}

}  // namespace engine
