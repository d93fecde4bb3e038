#pragma once
// Registers the rendering-facing component types under the names scene
// files use: "Camera", "MeshRenderer", "Light", "ParticleSystem",
// "Animator", "WorldText", "PostProcessProfile". Call once at start-up.
namespace engine {
void RegisterRenderComponents();
}
