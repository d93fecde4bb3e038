#pragma once
// Beside a vertical scroll view whose content is a column of equally spaced
// elements: the view scrolls freely under the finger and coasts after the
// release; once its vertical speed falls below velocityCutoff the component
// eases the scroll position onto the nearest whole element and holds it
// there until the next drag. Positions are the view's vertical normalised
// position (1 the top); with n elements neighbours lie 1 / (n - 1) apart and
// the element k-th from the top sits at (n - k) / (n - 1). A list of one
// element, or of none, rests at the top on element 1.
// Main loop only; the drag events come from the input phase of the frame.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/ui/DragHandler.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

class ScrollSnapper : public engine::Component, public engine::DragHandler {
public:
    enum class SnapState { Coasting, Dragging, Settling };

    engine::ObjectRef<engine::ScrollRect> myScrollRect;
    engine::ObjectRef<engine::RectTransform> scrollviewContent;
    float snapSpeed = 30;       // easing rate, share per second
    float velocityCutoff = 30;  // vertical speed (content units per second) below which settling starts
    int numElements = 5;

    float wantedPosition = 1;
    float currentPosition = 1;
    float increment = 0;
    int elementIndexToSnapTo = 0;  // target element counted from the bottom (0 = the last)

    void VisitFields(engine::FieldVisitor& v) override;

    // Starts a new list of n elements resting on element snapTo (1-based from
    // the top); the content's fitter and layout group place the elements first.
    void SetNumberOfElements(int numberOfElements, int snapTo);
    // Jumps to the element `index`, 1-based from the top (clamped to the list).
    void SnapToIndex(int index);
    // The target element, 1-based from the top.
    int GetElementIndex() const { return Count() - elementIndexToSnapTo; }
    bool IsLerping() const { return state == SnapState::Settling; }
    bool IsDragging() const { return state == SnapState::Dragging; }
    // Recomputes the step from numElements.
    void Activated();

    void OnDrag(const engine::PointerEventData&) override;
    void OnEndDrag(const engine::PointerEventData&) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // The list's length as laid out: at least one element.
    int Count() const { return numElements > 1 ? numElements : 1; }
    void CalculateElementIndexToSnap();
    void LayOutContent();
    float ViewPosition() const;
    void SetViewPosition(float position);
    void FollowFinger();
    void Coast();
    void Settle();

    SnapState state = SnapState::Coasting;
};
