/*
 * Sets sizeDelta so that the rectangle takes the preferred size of the enabled layout group beside
 * it; without a RectTransform or such a group nothing changes.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/FieldVisitor.h"
#include "platform/SceneObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
    auto* self = dynamic_cast<RectTransform*>(&transform());
    LayoutGroup* group = GetComponent<LayoutGroup>();
    if (!self || !group || !group->enabled()) return;
    Vector2 preferred = group->PreferredSize();
    Vector2 parentSize;
    if (RectTransform* p = self->parentRect()) parentSize = p->rect().size();
    Vector2 delta = self->sizeDelta();
    // The size is sizeDelta plus the span between the anchors, so that span is subtracted:
    // preferred 300 in a parent 400 wide with anchors 0 and 1 gives -100.
    if (horizontalFit == FitMode::PreferredSize)
        delta.x = preferred.x - parentSize.x * (self->anchorMax().x - self->anchorMin().x);
    if (verticalFit == FitMode::PreferredSize)
        delta.y = preferred.y - parentSize.y * (self->anchorMax().y - self->anchorMin().y);
    self->SetSizeDelta(delta);
}

void ContentSizeFitter::VisitFields(FieldVisitor& v) {
    v.Field("horizontalFit", horizontalFit);
    v.Field("verticalFit", verticalFit);
}

}  // namespace engine
