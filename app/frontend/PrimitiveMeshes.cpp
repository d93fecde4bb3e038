/*
 * Builds unit shapes as plain triangle lists and caches them by shape and ring ratio. Get looks up
 * the key and, on a miss, calls one of the builders, which add faces through QuadFace, Triangle
 * and Vertex or, for the sphere, through Vertex directly. Vertices are not shared between
 * triangles, so each corner can carry its own normal.
 */
#include "app/frontend/PrimitiveMeshes.h"

#include <algorithm>
#include <cmath>

#include "platform/Mathf.h"
#include "platform/Vector3.h"

namespace frontend {
namespace {
using engine::Vector3;
constexpr int kSegments = 32;

void Vertex(Mesh& m, const Vector3& p, const Vector3& n) {
    m.vertices.insert(m.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
}
void Triangle(Mesh& m, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& n) {
    Vertex(m, a, n);
    Vertex(m, b, n);
    Vertex(m, c, n);
}
// Splits the quad along a-c; the corners must run in order around the edge, or the two triangles
// would overlap.
void QuadFace(Mesh& m, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Vector3& n) {
    Triangle(m, a, b, c, n);
    Triangle(m, a, c, d, n);
}
// Point i of kSegments on a circle about the y axis: 0 lies on +x and 8 of 32, a quarter turn, on
// +z. Index 32 comes back to the start, which closes the tube.
Vector3 Around(float radius, int i, float y) {
    float a = 2 * engine::Mathf::PI * static_cast<float>(i) / kSegments;
    return {radius * std::cos(a), y, radius * std::sin(a)};
}

Mesh Box() {
    Mesh m;
    const Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    for (int a = 0; a < 3; ++a)
        for (float sign : {-1.0f, 1.0f}) {
            Vector3 n = axes[a] * sign, u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
            Vector3 c = n * 0.5f;
            // Both signs use the same corner order, so opposite faces wind differently relative to
            // their normals. The box therefore has to be drawn without face culling.
            QuadFace(m, c - u * 0.5f - v * 0.5f, c + u * 0.5f - v * 0.5f, c + u * 0.5f + v * 0.5f,
                     c - u * 0.5f + v * 0.5f, n);
        }
    return m;
}

// A tube between two radii (inner 0 gives a solid cylinder).
Mesh Tube(float inner) {
    Mesh m;
    const float outer = 0.5f;
    for (int i = 0; i < kSegments; ++i) {
        Vector3 o0b = Around(outer, i, -0.5f), o1b = Around(outer, i + 1, -0.5f);
        Vector3 o0t = Around(outer, i, 0.5f), o1t = Around(outer, i + 1, 0.5f);
        Vector3 i0b = Around(inner, i, -0.5f), i1b = Around(inner, i + 1, -0.5f);
        Vector3 i0t = Around(inner, i, 0.5f), i1t = Around(inner, i + 1, 0.5f);
        // The sum of the two edge directions points to the middle of the segment, which gives each
        // side facet one flat normal.
        Vector3 side = Around(1, i, 0) + Around(1, i + 1, 0);
        side = side.Normalized();
        QuadFace(m, o0b, o1b, o1t, o0t, side);
        // With inner 0 both inner points fall on the axis, so one triangle of each cap quad has no
        // area and the other forms a slice of the disc.
        QuadFace(m, i0t, i1t, o1t, o0t, Vector3::Up());
        QuadFace(m, i0b, o0b, o1b, i1b, Vector3::Down());
        if (inner > 0) QuadFace(m, i0b, i0t, i1t, i1b, -side);
    }
    return m;
}

Mesh Quad() {
    Mesh m;
    QuadFace(m, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, Vector3::Back());
    return m;
}

Mesh Sphere() {
    Mesh m;
    const int rings = 16;
    auto point = [&](int ring, int seg) {
        // Ring 0 is the top pole and ring 16 the bottom one; theta runs down from +y and phi
        // around it.
        float theta = engine::Mathf::PI * static_cast<float>(ring) / rings;
        float phi = 2 * engine::Mathf::PI * static_cast<float>(seg) / kSegments;
        return Vector3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            Vector3 a = point(r, s), b = point(r + 1, s), c = point(r + 1, s + 1), d = point(r, s + 1);
            // On a unit sphere a point is its own normal, which gives smooth shading; halving the
            // position makes the diameter 1.
            for (const Vector3* p : {&a, &b, &c, &a, &c, &d}) Vertex(m, *p * 0.5f, *p);
        }
    return m;
}
}  // namespace

const Mesh& PrimitiveMeshes::Get(engine::PrimitiveShape shape, float innerRatio) {
    // The ratio is kept in whole hundredths, at most 99, so it cannot run into the next shape's
    // block of 1000 keys. A ratio of 0.504 gives 50, and the ring is built from that 50 with inner
    // radius 0.25, so equal keys mean equal meshes.
    int ratioKey = shape == engine::PrimitiveShape::Ring
                       ? static_cast<int>(std::lround(std::clamp(innerRatio, 0.0f, 0.99f) * 100))
                       : 0;
    int key = static_cast<int>(shape) * 1000 + ratioKey;
    auto it = meshes_.find(key);
    if (it != meshes_.end()) return it->second;
    Mesh m;
    switch (shape) {
        case engine::PrimitiveShape::Box: m = Box(); break;
        case engine::PrimitiveShape::Cylinder: m = Tube(0); break;
        case engine::PrimitiveShape::Ring: m = Tube(0.5f * static_cast<float>(ratioKey) / 100.0f); break;
        case engine::PrimitiveShape::Quad: m = Quad(); break;
        case engine::PrimitiveShape::Sphere: m = Sphere(); break;
    }
    // A map does not move its elements, so the returned reference stays valid when more meshes are
    // added.
    return meshes_.emplace(key, std::move(m)).first->second;
}

}  // namespace frontend
