#pragma once
// Immediate-mode drawing of flat and textured quads and fans in whatever
// space the current GL matrices set up. Main thread, current GL context.
#include <vector>

#include "platform/Color.h"
#include "platform/Vector3.h"

namespace frontend {

class GlQuads {
public:
    // Corners in order around the quad.
    static void Fill(const engine::Vector3 (&corners)[4], const engine::Color& color);
    // Corners: top-left, top-right, bottom-right, bottom-left of the texture.
    static void Textured(unsigned int texture, const engine::Vector3 (&corners)[4], const engine::Color& color);
    // A fan around points[0].
    static void Fan(const std::vector<engine::Vector3>& points, const engine::Color& color);
};

}  // namespace frontend
