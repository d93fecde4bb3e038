/*
 * Moves a vertical list to rest on whole elements, driven by a three-state machine. Drag events
 * set the state to Dragging or Coasting, and OnUpdate does that state's work; Coast itself moves
 * on to Settling once the list is slow enough. The states share wantedPosition, where the list
 * should rest, and currentPosition, where it is now.
 */
#include "menus/ScrollSnapper.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"

void ScrollSnapper::VisitFields(engine::FieldVisitor& v) {
    v.Field("myScrollRect", myScrollRect);
    v.Field("scrollviewContent", scrollviewContent);
    v.Field("snapSpeed", snapSpeed);
    v.Field("velocityCutoff", velocityCutoff);
    v.Field("numElements", numElements);
}

void ScrollSnapper::OnCreate() { Activated(); }

// A single element (or none) has no step: it stays at the top, position 0 x 0 + 1.
void ScrollSnapper::Activated() { increment = Count() > 1 ? 1.0f / static_cast<float>(Count() - 1) : 0.0f; }

// Elements added this frame are placed now, not at the next layout pass, so
// that the positions set below already fall on them.
void ScrollSnapper::LayOutContent() {
    if (!scrollviewContent) return;
    if (auto* fitter = scrollviewContent->GetComponent<engine::ContentSizeFitter>()) fitter->Fit();
    if (auto* layout = scrollviewContent->GetComponent<engine::LayoutGroup>()) layout->SetLayout();
}

float ScrollSnapper::ViewPosition() const { return myScrollRect ? myScrollRect->verticalNormalizedPosition() : 0.0f; }

void ScrollSnapper::SetViewPosition(float position) {
    if (myScrollRect) myScrollRect->SetVerticalNormalizedPosition(position);
}

// The order matters: the content is laid out before any position is set, and numElements is stored
// before Activated derives the step that SnapToIndex multiplies by.
void ScrollSnapper::SetNumberOfElements(int numberOfElements, int snapTo) {
    LayOutContent();
    SetViewPosition(0);
    numElements = numberOfElements;
    Activated();
    SnapToIndex(snapTo);
}

// Turns an index from the top into one from the bottom. With 5 elements the step is 0.25, so index
// 2 becomes 3 and position 0.75; index 0 is clamped to 4, the top. Setting both positions leaves
// Settle nothing to ease.
void ScrollSnapper::SnapToIndex(int index) {
    elementIndexToSnapTo = std::clamp(Count() - index, 0, Count() - 1);
    wantedPosition = currentPosition = Count() > 1 ? static_cast<float>(elementIndexToSnapTo) * increment : 1.0f;
    SetViewPosition(currentPosition);
}

void ScrollSnapper::CalculateElementIndexToSnap() {
    // std::nearbyint rounds halfway to even under the default rounding mode.
    const float scaled = ViewPosition() * static_cast<float>(Count() - 1);
    // The clamp covers a view pulled past its ends: with 5 elements, position 1.2 scales to 4.8,
    // rounds to 5 and is brought back to 4.
    elementIndexToSnapTo = std::clamp(static_cast<int>(std::nearbyint(scaled)), 0, Count() - 1);
}

void ScrollSnapper::OnUpdate() {
    switch (state) {
        case SnapState::Dragging: FollowFinger(); break;
        case SnapState::Coasting: Coast(); break;
        case SnapState::Settling: Settle(); break;
    }
}

void ScrollSnapper::FollowFinger() {
    CalculateElementIndexToSnap();
    wantedPosition = Count() > 1 ? static_cast<float>(elementIndexToSnapTo) * increment : 1.0f;
    currentPosition = ViewPosition();
}

// Once slow enough, the target is picked anew from where the view is now, and the first easing
// step is taken in the same frame.
void ScrollSnapper::Coast() {
    const float speed = myScrollRect ? std::fabs(myScrollRect->velocity().y) : 0.0f;
    if (speed >= velocityCutoff) return;
    state = SnapState::Settling;
    FollowFinger();
    Settle();
}

void ScrollSnapper::Settle() {
    // Capped at the whole way so that a long frame lands on the target: at snapSpeed 30, a frame
    // of 0.05 s would otherwise give 1.5 and overshoot.
    const float t = std::min(engine::Time::DeltaTime() * snapSpeed, 1.0f);
    currentPosition += (wantedPosition - currentPosition) * t;
    SetViewPosition(currentPosition);
}

void ScrollSnapper::OnDrag(const engine::PointerEventData&) { state = SnapState::Dragging; }

void ScrollSnapper::OnEndDrag(const engine::PointerEventData&) { state = SnapState::Coasting; }
