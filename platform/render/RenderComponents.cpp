/*
 * Ties the render component types to their text names in the component registry, one registration
 * for each type.
 */
#include "platform/render/RenderComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostProcessProfile.h"
#include "platform/render/WorldText.h"

namespace engine {

// Scene files depend on these strings, so renaming one breaks the files that use it. Renderer is
// left out as a base class; its fields arrive through MeshRenderer.
void RegisterRenderComponents() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<Light>("Light");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<WorldText>("WorldText");
    ComponentRegistry::Register<PostProcessProfile>("PostProcessProfile");
}

}  // namespace engine
