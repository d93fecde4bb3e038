#pragma once
// Which transform a scene object gets: a plain Transform, or the UI layer's
// rect transform for objects described with "rect".
#include <memory>
#include <string>

#include "platform/Transform.h"

namespace engine {

class TransformFactory {
public:
    static std::unique_ptr<Transform> MakeRect();
    static bool IsRect(const Transform& transform);
    // A new transform of the same kind as `like`.
    static std::unique_ptr<Transform> MakeLike(const Transform& like);
};

}  // namespace engine
