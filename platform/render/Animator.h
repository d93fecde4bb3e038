#pragma once
// Named triggers for an animation state machine named by `controller`.
// Nothing is played back: the animator records what was asked of it (which
// triggers are set, how often each was set, the last one), which is what
// the game and its tests read.
#include <map>
#include <string>

#include "platform/Component.h"

namespace engine {

class Animator : public Component {
public:
    std::string controller;

    void VisitFields(FieldVisitor& v) override;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    // Set and not reset since.
    bool IsTriggerSet(const std::string& name) const;
    // How many times SetTrigger was called with that name.
    int TriggerCount(const std::string& name) const;
    const std::string& lastTrigger() const { return lastTrigger_; }

private:
    std::map<std::string, int> counts_;
    std::map<std::string, bool> set_;
    std::string lastTrigger_;
};

}  // namespace engine
