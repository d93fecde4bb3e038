/*
 * Trigger state lives in two maps: counts_ only grows, while set_ holds the flag that ResetTrigger
 * clears. Queries use find, so asking about an unknown name adds no entry.
 */
#include "platform/render/Animator.h"

#include "platform/FieldVisitor.h"

namespace engine {

void Animator::VisitFields(FieldVisitor& v) { v.Field("controller", controller); }

void Animator::SetTrigger(const std::string& name) {
    ++counts_[name];
    set_[name] = true;
    lastTrigger_ = name;
}

void Animator::ResetTrigger(const std::string& name) {
    auto it = set_.find(name);
    // The count and lastTrigger_ are left as they were.
    if (it != set_.end()) it->second = false;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    auto it = set_.find(name);
    return it != set_.end() && it->second;
}

int Animator::TriggerCount(const std::string& name) const {
    auto it = counts_.find(name);
    return it == counts_.end() ? 0 : it->second;
}

}  // namespace engine
