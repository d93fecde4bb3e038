/*
 * Keeps the shape as text, the form scene files use, and turns it into the enum on each request.
 * The two conversions share one set of names, so writing a shape and reading it back agree. A name
 * that matches nothing falls back to the box.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/DebugLog.h"
#include "platform/FieldVisitor.h"

namespace engine {
namespace {
constexpr PrimitiveShape kShapes[] = {PrimitiveShape::Box, PrimitiveShape::Cylinder, PrimitiveShape::Ring,
                                      PrimitiveShape::Quad, PrimitiveShape::Sphere};
}

void MeshRenderer::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    v.Field("shape", shapeName);
    v.Field("size", size);
    v.Field("innerRatio", innerRatio);
}

const char* MeshRenderer::ShapeName(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Box: return "Box";
        case PrimitiveShape::Cylinder: return "Cylinder";
        case PrimitiveShape::Ring: return "Ring";
        case PrimitiveShape::Quad: return "Quad";
        case PrimitiveShape::Sphere: return "Sphere";
    }
    return "Box";
}

bool MeshRenderer::ParseShape(const std::string& name, PrimitiveShape& out) {
    // Compares exact, case-sensitive names. A new enumerator must be added to kShapes as well as
    // to ShapeName, or its name will not parse.
    for (PrimitiveShape s : kShapes)
        if (name == ShapeName(s)) {
            out = s;
            return true;
        }
    return false;
}

PrimitiveShape MeshRenderer::shape() const {
    PrimitiveShape s = PrimitiveShape::Box;
    // A failed parse leaves s as Box. Remembering the last bad name stops repeated calls from
    // logging it again, while a different bad name is still reported.
    if (!ParseShape(shapeName, s) && reportedBadName_ != shapeName) {
        reportedBadName_ = shapeName;
        DebugLog::Error("MeshRenderer: unknown shape \"" + shapeName + "\"; drawn as a box");
    }
    return s;
}

void MeshRenderer::SetShape(PrimitiveShape shape) { shapeName = ShapeName(shape); }

}  // namespace engine
