/*
 * Lists the enabled event systems in the order they were enabled and picks the newest live one as
 * current.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/SceneObject.h"

namespace engine {
namespace {
std::vector<Ref<EventSystem>>& Enabled() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}
}  // namespace

EventSystem* EventSystem::current() {
    auto& systems = Enabled();
    for (auto it = systems.rbegin(); it != systems.rend(); ++it)
        if (EventSystem* s = it->Get(); s && s->IsLive()) return s;
    return nullptr;
}

void EventSystem::OnEnable() {
    // Removing first prevents a duplicate entry and moves a system enabled again to the end; null
    // references are dropped too.
    OnDisable();
    Enabled().push_back(Ref<EventSystem>(this));
}

void EventSystem::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<EventSystem>& r) { return !r.Get() || r.Get() == this; });
}

}  // namespace engine
