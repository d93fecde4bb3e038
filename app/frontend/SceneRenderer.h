#pragma once
// Draws the 3D scene: for every live camera in depth order, every live mesh
// renderer lit by the first live directional light, the live particles and
// the world texts. Fixed-function OpenGL; main thread, during the engine's
// render hook.
#include "app/frontend/PrimitiveMeshes.h"
#include "app/frontend/TextCache.h"
#include "platform/render/Matrix4x4.h"

namespace engine {
class Camera;
}

namespace frontend {

class SceneRenderer {
public:
    explicit SceneRenderer(TextCache& text) : text_(text) {}
    void Draw(int widthPixels, int heightPixels);

private:
    void DrawCamera(engine::Camera& camera);
    void SetUpLight();
    void DrawMeshes(bool transparent);
    void DrawParticles(engine::Camera& camera);
    void DrawWorldTexts();

    TextCache& text_;
    PrimitiveMeshes meshes_;
    engine::Matrix4x4 view_;
};

}  // namespace frontend
