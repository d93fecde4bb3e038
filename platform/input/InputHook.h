#pragma once
// Installs the engine's input phase: each frame, Input::BeginFrame, then the
// frame's pointer events through the user-interface PointerDispatcher, then
// whatever input hook was installed before. Call once after Engine::Reset
// (which clears the hooks).
namespace engine {

void InstallInputHook();

}  // namespace engine
