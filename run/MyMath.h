#pragma once
// Small geometric tests of the run.
#include "platform/Vector2.h"

class MyMath {
public:
    // Rectangle (x, y, width, height) on the road plane against a circle;
    // true when they overlap (touching does not count).
    static bool CircleRectangleIntersectTest(float x, float y, float width, float height, engine::Vector2 centre,
                                             float radius);
};
