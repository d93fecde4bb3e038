#pragma once
// A box in world space: centre, three unit axes and half extents along them.
// Pure geometry for the physics world: overlap over a straight-line motion
// (separating axes, each giving the time span in which the boxes overlap on
// it) and the points where two overlapping boxes meet.
#include <array>
#include <vector>

#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace engine {

class OrientedBox {
public:
    Vector3 centre;
    std::array<Vector3, 3> axes{Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    Vector3 halfExtents;

    OrientedBox() = default;
    OrientedBox(const Vector3& centre, const Quaternion& rotation, const Vector3& halfExtents);

    OrientedBox MovedBy(const Vector3& delta) const;
    // Half extents of the world-axis box that holds this one.
    Vector3 AxisAlignedHalfExtents() const;
    std::array<Vector3, 8> Corners() const;
    bool Contains(const Vector3& point, float tolerance) const;
    Vector3 ClosestPoint(const Vector3& point) const;

    // The time span within [0, 1] in which box a, moving by moveA, and box b,
    // moving by moveB, overlap (touching within tolerance counts).
    struct Span {
        bool hit = false;
        float enter = 0;
        float exit = 1;
    };
    static Span SweptOverlap(const OrientedBox& a, const Vector3& moveA, const OrientedBox& b, const Vector3& moveB,
                             float tolerance);

    // Where two overlapping boxes meet: every box edge clipped to the other
    // box contributes the ends of its inner part (corners inside included).
    // Never empty: boxes that only touch give the point between their
    // nearest surface points.
    static std::vector<Vector3> ContactPoints(const OrientedBox& a, const OrientedBox& b, float tolerance);

private:
    float ProjectedRadius(const Vector3& axis) const;
    // Adds the inner part's ends of each edge of `edges` clipped to `box`.
    static void ClipEdges(const OrientedBox& edges, const OrientedBox& box, float tolerance, std::vector<Vector3>& out);
};

}  // namespace engine
