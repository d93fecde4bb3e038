#pragma once
// A light. The front-end lights the scene with the first live directional
// light, shining along its object's forward axis; point lights are plain data.
#include "platform/Color.h"
#include "platform/Component.h"

namespace engine {

enum class LightType { Directional = 0, Point = 1 };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace engine
