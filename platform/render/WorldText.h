#pragma once
// Text drawn in the world: one or more lines ("\n" breaks), centred on its
// object, in the object's local x-y plane (it faces the object's -z like a
// quad). `size` is the height of one line in local units.
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace engine {

class WorldText : public Component {
public:
    std::string text;
    Color color = Color::White();
    float size = 1.0f;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
