/*
 * Passes a component's enabling and timed sequences on to the engine, which keeps the running
 * state. Sequence calls narrow by name or by id; a null name with id 0 means no filter.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }

void Component::SetEnabled(bool value) {
    // A repeated value must not notify the engine again, and a destroyed component can't be
    // revived.
    if (enabled_ == value || destroyed_) return;
    enabled_ = value;
    Engine::Get().ComponentEnabledChanged(this);
}

bool Component::IsLive() const { return !destroyed_ && enabled_ && created_ && object_->activeInHierarchy(); }

SequenceId Component::StartSequence(Sequence sequence, const std::string& name) {
    return Engine::Get().StartSequence(this, std::move(sequence), name);
}

void Component::StopSequence(const std::string& name) { Engine::Get().StopSequences(this, &name, 0); }

void Component::StopSequence(SequenceId id) {
    // Without this test, id 0 would make the same call as StopAllSequences.
    if (id != 0) Engine::Get().StopSequences(this, nullptr, id);
}

void Component::StopAllSequences() { Engine::Get().StopSequences(this, nullptr, 0); }

bool Component::IsSequenceRunning(const std::string& name) const {
    return Engine::Get().IsSequenceRunning(this, &name, 0);
}

bool Component::IsSequenceRunning(SequenceId id) const {
    return id != 0 && Engine::Get().IsSequenceRunning(this, nullptr, id);
}

}  // namespace engine
