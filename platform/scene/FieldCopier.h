#pragma once
// Copies the configured fields of one component into another of the same
// type, through their VisitFields. Object references are not bound here:
// each is returned with the object the source pointed at, for the caller
// to remap into the copy.
#include <string>
#include <vector>

#include "platform/FieldVisitor.h"

namespace engine {

class FieldCopier {
public:
    struct PendingRef {
        ObjectRefBase* ref = nullptr;
        SceneObject* sourceTarget = nullptr;
    };
    static void Copy(Component& from, Component& to, std::vector<PendingRef>& refs);
    // The paths of the component's object references, as read from its file.
    static std::vector<std::string> RefPaths(Component& component);
};

}  // namespace engine
