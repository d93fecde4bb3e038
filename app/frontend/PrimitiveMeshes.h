#pragma once
// Triangle lists (position and normal per vertex) of the unit primitive
// shapes that MeshRenderer names, built once and kept. Unit sizes: box edge
// 1, cylinder and ring diameter 1 and height 1 (axis y), quad 1 x 1 in the
// x-y plane, sphere diameter 1.
#include <map>
#include <vector>

#include "platform/render/MeshRenderer.h"

namespace frontend {

struct Mesh {
    std::vector<float> vertices;  // x y z nx ny nz per vertex
    int VertexCount() const { return static_cast<int>(vertices.size() / 6); }
};

class PrimitiveMeshes {
public:
    const Mesh& Get(engine::PrimitiveShape shape, float innerRatio);

private:
    std::map<int, Mesh> meshes_;
};

}  // namespace frontend
