/*
 * Tests a circle against an axis-aligned rectangle by clamping the centre to the rectangle's
 * nearest point.
 */
#include "run/MyMath.h"

#include <algorithm>

bool MyMath::CircleRectangleIntersectTest(float x, float y, float width, float height, engine::Vector2 centre,
                                          float radius) {
    const float qx = std::max(x, std::min(centre.x, x + width));
    const float qy = std::max(y, std::min(centre.y, y + height));
    const float dx = centre.x - qx;
    const float dy = centre.y - qy;
    // Squared distances avoid a root. Touching isn't a hit: 3 away with radius 3 compares 9 < 9.
    return dx * dx + dy * dy < radius * radius;
}
