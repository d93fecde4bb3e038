/*
 * Makes plain or rect transforms. MakeLike picks the kind by a dynamic_cast, so types derived from
 * RectTransform count as rect, and copies no values.
 */
#include "platform/scene/TransformFactory.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponents.h"

namespace engine {

std::unique_ptr<Transform> TransformFactory::MakeRect() { return MakeRectTransform(); }

bool TransformFactory::IsRect(const Transform& transform) {
    return dynamic_cast<const RectTransform*>(&transform) != nullptr;
}

std::unique_ptr<Transform> TransformFactory::MakeLike(const Transform& like) {
    if (IsRect(like)) return MakeRectTransform();
    return std::make_unique<Transform>();
}

}  // namespace engine
