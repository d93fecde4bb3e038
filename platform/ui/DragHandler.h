#pragma once
// Components that follow pointer drags derive from DragHandler as well as
// from Component. A drag starts when the held pointer has moved
// PointerDispatcher::dragThreshold pixels from where it went down; its events
// go to every DragHandler on the first object, from the one under the press
// upward, that has any. They come from the input phase of the frame loop.
#include "platform/Vector2.h"

namespace engine {

struct PointerEventData {
    Vector2 position;       // screen pixels, y down
    Vector2 delta;          // since the previous event of this drag
    Vector2 pressPosition;  // where the pointer went down
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace engine
