#pragma once
// Base of the drawn widgets (images, texts). A graphic is drawn, and can
// receive the pointer, while it is live under a canvas; later siblings and
// deeper objects draw over earlier ones. raycastTarget false lets the pointer
// pass through to what lies below.
#include "platform/Color.h"
#include "platform/Component.h"

namespace engine {

class RectTransform;
class Canvas;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Null when the object has a plain Transform.
    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
