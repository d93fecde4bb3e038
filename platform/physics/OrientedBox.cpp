/*
 * Geometry of boxes at any rotation, with two pair tests: SweptOverlap finds when two moving boxes
 * meet, and ContactPoints finds where. Both rest on NarrowSpan, which cuts an interval down one
 * axis at a time. SweptOverlap uses it with time as the parameter, and ClipEdges with the position
 * along an edge. The sums rely on unit, perpendicular axes, which the constructor produces when it
 * is given a unit quaternion.
 */
#include "platform/physics/OrientedBox.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A relative speed along an axis below this counts as none.
constexpr float kStillSpeed = 1e-9f;
// Contact points closer than this (squared) are one point.
constexpr float kSamePointSqr = 1e-8f;
// Edge-pair axes shorter than this (near-parallel edges) add nothing new.
constexpr float kMinAxisLength = 1e-4f;

float Component(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Narrows [enter, exit] to the times t in which |s0 + t * ds| <= reach.
bool NarrowSpan(float s0, float ds, float reach, float& enter, float& exit) {
    // Dividing by almost no speed would be meaningless. Such an axis overlaps either all the time
    // or never, so the span is left as it is.
    if (std::fabs(ds) < kStillSpeed) return std::fabs(s0) <= reach;
    float t0 = (-reach - s0) / ds;
    float t1 = (reach - s0) / ds;
    // With s0 = 5, ds = -2 and reach = 1 the times come out as 3 and 2. The swap puts them in
    // order, so the overlap runs from 2 to 3.
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
    return enter <= exit;
}

// Three edges share each corner, so a corner inside the other box is offered several times. The
// limit is on the squared distance: 1e-8 means closer than 0.0001.
void AddDistinct(std::vector<Vector3>& points, const Vector3& p) {
    for (const Vector3& q : points)
        if ((q - p).SqrMagnitude() < kSamePointSqr) return;
    points.push_back(p);
}
}  // namespace

// Half extents are made non-negative here because ClosestPoint clamps between -h and h, and
// ProjectedRadius adds them up as lengths.
OrientedBox::OrientedBox(const Vector3& c, const Quaternion& rotation, const Vector3& half)
    : centre(c),
      axes{rotation * Vector3::Right(), rotation * Vector3::Up(), rotation * Vector3::Forward()},
      halfExtents{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)} {}

OrientedBox OrientedBox::MovedBy(const Vector3& delta) const {
    OrientedBox moved = *this;
    moved.centre += delta;
    return moved;
}

// Half the length of the box's shadow on the axis. A box with half extents of 1, turned 45 degrees
// about y, gives 0.707 + 0.707 = 1.414 on world x. The result scales with the axis, so pass a unit
// axis to get a distance.
float OrientedBox::ProjectedRadius(const Vector3& axis) const {
    return halfExtents.x * std::fabs(Vector3::Dot(axes[0], axis)) +
           halfExtents.y * std::fabs(Vector3::Dot(axes[1], axis)) +
           halfExtents.z * std::fabs(Vector3::Dot(axes[2], axis));
}

Vector3 OrientedBox::AxisAlignedHalfExtents() const {
    return {ProjectedRadius(Vector3::Right()), ProjectedRadius(Vector3::Up()), ProjectedRadius(Vector3::Forward())};
}

std::array<Vector3, 8> OrientedBox::Corners() const {
    std::array<Vector3, 8> corners;
    // The bits of i pick the side along each axis: corner 5 (bits 1 and 4) is +x, -y, +z.
    // ClipEdges depends on this numbering to find the edges.
    for (int i = 0; i < 8; ++i) {
        Vector3 p = centre;
        p += axes[0] * ((i & 1) ? halfExtents.x : -halfExtents.x);
        p += axes[1] * ((i & 2) ? halfExtents.y : -halfExtents.y);
        p += axes[2] * ((i & 4) ? halfExtents.z : -halfExtents.z);
        corners[static_cast<std::size_t>(i)] = p;
    }
    return corners;
}

bool OrientedBox::Contains(const Vector3& point, float tolerance) const {
    Vector3 d = point - centre;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(Vector3::Dot(d, axes[static_cast<std::size_t>(i)])) > Component(halfExtents, i) + tolerance)
            return false;
    return true;
}

Vector3 OrientedBox::ClosestPoint(const Vector3& point) const {
    Vector3 d = point - centre;
    Vector3 result = centre;
    for (int i = 0; i < 3; ++i) {
        float h = Component(halfExtents, i);
        const Vector3& axis = axes[static_cast<std::size_t>(i)];
        // Clamping each local coordinate on its own gives the nearest point; a point already
        // inside comes back as itself, apart from rounding.
        result += axis * std::clamp(Vector3::Dot(d, axis), -h, h);
    }
    return result;
}

OrientedBox::Span OrientedBox::SweptOverlap(const OrientedBox& a, const Vector3& moveA, const OrientedBox& b,
                                            const Vector3& moveB, float tolerance) {
    // With fixed orientations the fifteen axes decide overlap at every instant,
    // and each one overlaps over a single time span; the boxes meet where all
    // spans meet.
    std::array<Vector3, 15> candidates;
    std::size_t count = 0;
    for (const Vector3& axis : a.axes) candidates[count++] = axis;
    for (const Vector3& axis : b.axes) candidates[count++] = axis;
    for (const Vector3& u : a.axes)
        for (const Vector3& v : b.axes) {
            Vector3 c = Vector3::Cross(u, v);
            float m = c.Magnitude();
            // Scaled to unit length so that the tolerance, added to the reach as a distance, means
            // the same on every axis.
            if (m > kMinAxisLength) candidates[count++] = c / m;
        }
    Span span;
    Vector3 offset = b.centre - a.centre;
    // Only motion of b relative to a matters: boxes moving together have no drift, and their
    // offset alone decides. A time of 1 stands for the full moves.
    Vector3 drift = moveB - moveA;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3& axis = candidates[i];
        float reach = a.ProjectedRadius(axis) + b.ProjectedRadius(axis) + tolerance;
        // One axis without a common time is enough to keep the boxes apart, so the rest need no
        // test. span.hit then keeps its initial value.
        if (!NarrowSpan(Vector3::Dot(offset, axis), Vector3::Dot(drift, axis), reach, span.enter, span.exit))
            return span;
    }
    span.hit = span.enter <= span.exit;
    return span;
}

void OrientedBox::ClipEdges(const OrientedBox& edges, const OrientedBox& box, float tolerance,
                            std::vector<Vector3>& out) {
    std::array<Vector3, 8> corners = edges.Corners();
    for (int i = 0; i < 8; ++i) {
        for (int bit = 1; bit <= 4; bit <<= 1) {
            // An edge joins two corners whose numbers differ in one bit. Starting only from the
            // corner with that bit clear visits each of the 12 edges once, not twice.
            if (i & bit) continue;
            const Vector3& from = corners[static_cast<std::size_t>(i)];
            const Vector3& to = corners[static_cast<std::size_t>(i | bit)];
            // Clip the segment from + t (to - from) to the box's three slabs.
            float enter = 0, exit = 1;
            bool inside = true;
            for (int k = 0; k < 3 && inside; ++k) {
                const Vector3& axis = box.axes[static_cast<std::size_t>(k)];
                float s0 = Vector3::Dot(from - box.centre, axis);
                float ds = Vector3::Dot(to - from, axis);
                inside = NarrowSpan(s0, ds, Component(box.halfExtents, k) + tolerance, enter, exit);
            }
            if (!inside) continue;
            // An end of the edge that lies inside the box keeps its 0 or 1 and gives the corner
            // itself; otherwise the point is where the edge crosses a face. An edge that just
            // touches gives one point twice, which AddDistinct merges.
            AddDistinct(out, Vector3::LerpUnclamped(from, to, enter));
            AddDistinct(out, Vector3::LerpUnclamped(from, to, exit));
        }
    }
}

std::vector<Vector3> OrientedBox::ContactPoints(const OrientedBox& a, const OrientedBox& b, float tolerance) {
    std::vector<Vector3> points;
    // Both directions are needed: when a small box rests in the middle of a large face, its edges
    // touch the large box, but the large box's edges miss the small one.
    ClipEdges(a, b, tolerance, points);
    ClipEdges(b, a, tolerance, points);
    // Keeps the result from being empty when no edge reaches the other box, by taking the midpoint
    // between each box's nearest point to the other's centre.
    if (points.empty()) points.push_back((a.ClosestPoint(b.centre) + b.ClosestPoint(a.centre)) * 0.5f);
    return points;
}

}  // namespace engine
