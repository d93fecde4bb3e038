#pragma once
// A renderer of one primitive shape, centred on its object and turned and
// scaled with it. `size` is in the object's local units:
//   Box       edge lengths x, y, z
//   Cylinder  diameter x (and z), height y, axis along local y
//   Ring      outer diameter x (and z), thickness y, lying in the local x-z
//             plane; `innerRatio` is the inner over the outer diameter
//   Quad      width x, height y, in the local x-y plane facing -z
//   Sphere    diameter x (and y, z)
// Scene files name the shape as text ("Box", "Cylinder", "Ring", "Quad",
// "Sphere"); an unknown name is logged once and drawn as a box.
#include <string>

#include "platform/Vector3.h"
#include "platform/render/Renderer.h"

namespace engine {

enum class PrimitiveShape { Box = 0, Cylinder = 1, Ring = 2, Quad = 3, Sphere = 4 };

class MeshRenderer : public Renderer {
public:
    std::string shapeName = "Box";
    Vector3 size = Vector3::One();
    float innerRatio = 0.8f;

    void VisitFields(FieldVisitor& v) override;

    PrimitiveShape shape() const;
    void SetShape(PrimitiveShape shape);

    static const char* ShapeName(PrimitiveShape shape);
    // False (and `out` untouched) for an unknown name.
    static bool ParseShape(const std::string& name, PrimitiveShape& out);

private:
    mutable std::string reportedBadName_;
};

}  // namespace engine
