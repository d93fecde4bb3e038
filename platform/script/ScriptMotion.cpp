/*
 * Measures object speed across a single frame. Both Remember calls replace the snapshot of frame
 * count, game time and positions; once the frame has run, Speed looks the object up by address and
 * divides the distance moved by the game time passed.
 */
#include "platform/script/ScriptMotion.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/script/ScriptPaths.h"

namespace engine {

void ScriptMotion::Start() {
    samples_.clear();
    frame_ = Time::FrameCount();
    gameTime_ = Time::GameTime();
}

void ScriptMotion::Add(SceneObject& object) {
    samples_[&object] = {Ref<SceneObject>(&object), object.transform().position()};
}

void ScriptMotion::RememberEveryObject() {
    Start();
    for (Transform* root : Engine::Get().RootTransforms()) {
        root->sceneObject().VisitSubtree(true, [this](const SceneObject& o) {
            if (!o.IsDestroyed()) Add(const_cast<SceneObject&>(o));
            return true;
        });
    }
}

void ScriptMotion::Remember(const std::vector<std::string>& paths) {
    Start();
    for (const std::string& path : paths)
        if (SceneObject* o = ScriptPaths::Find(path)) Add(*o);
}

bool ScriptMotion::Speed(const SceneObject& object, float& speed) const {
    // A snapshot serves only the frame right after it.
    if (Time::FrameCount() != frame_ + 1) return false;
    auto it = samples_.find(&object);
    // A new object can get the address of a destroyed one, so the reference must still lead to
    // this object.
    if (it == samples_.end() || it->second.object.Get() != &object) return false;
    const double elapsed = Time::GameTime() - gameTime_;
    const float moved = (object.transform().position() - it->second.position).Magnitude();
    // Moving 0.5 units in 0.02 seconds of game time gives 25.
    speed = elapsed > 0 ? static_cast<float>(moved / elapsed) : 0.0f;
    return true;
}

}  // namespace engine
