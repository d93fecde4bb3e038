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
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->IsLive()) call(c);
    }
}

void Engine::Frame(float realDeltaTime) {
    Time::State& t = Time::Mutable();
    if (realDeltaTime < 0) realDeltaTime = 0;
    t.unscaledDeltaTime = realDeltaTime;
    t.realTime += realDeltaTime;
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
        std::string scene = std::move(pendingScene_);
        pendingScene_.clear();
        LoadSceneNow(scene);
    }
    CompactComponents();
    runs_.erase(std::remove_if(runs_.begin(), runs_.end(), [](const auto& r) { return r->stopped && !r->running; }),
                runs_.end());
    graveyardComponents_.clear();
    graveyardObjects_.clear();
    DrainPosted();
    PreferenceStore::Flush();
}

void Engine::RunFrames(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) Frame(frameTime);
}

void Engine::RunSeconds(float seconds, float frameTime) {
    if (frameTime <= 0) return;
    double end = Time::RealTime() + seconds - 1e-6;
    while (Time::RealTime() < end) Frame(frameTime);
}

void Engine::RunPendingSetUps() {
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
    while (physicsAccumulator_ + 1e-7 >= step) {
        physicsAccumulator_ -= step;
        t.inPhysics = true;
        ForEachLive([](Component* c) {
            if (c->started_) c->OnPhysicsStep();
        });
        if (physicsHook) physicsHook(t.fixedDeltaTime);
        t.inPhysics = false;
    }
    if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;
}

void Engine::CallUpdate() {
    ForEachLive([](Component* c) {
        if (c->started_) c->OnUpdate();
    });
}

void Engine::CallLateUpdate() {
    ForEachLive([](Component* c) {
        if (c->started_) c->OnLateUpdate();
    });
}

void Engine::CompactComponents() {
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [](Component* c) { return c == nullptr || c->destroyed_; }),
                      components_.end());
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { scenes_[name] = std::move(builder); }

bool Engine::HasScene(const std::string& name) const { return scenes_.count(name) != 0; }

void Engine::LoadScene(const std::string& name) { pendingScene_ = name; }

bool Engine::LoadSceneNow(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        DebugLog::Error("Scene '" + name + "' is not registered");
        return false;
    }
    std::vector<Transform*> roots = roots_;
    for (Transform* root : roots)
        if (!root->sceneObject().IsPersistent() && !root->sceneObject().IsDestroyed())
            DestroyObjectNow(&root->sceneObject());
    activeScene_ = name;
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
        const bool searched = root->sceneObject().VisitSubtree(false, [&](const SceneObject& o) {
            if (Transform* t = path.From(o.transform(), false)) found = &t->sceneObject();
            return found == nullptr;
        });
        if (!searched) break;
    }
    return found;
}

}  // namespace engine
