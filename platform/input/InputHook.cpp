/*
 * Chains the input phase ahead of the hook already present.
 */
#include "platform/input/InputHook.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerDispatcher.h"

namespace engine {

void InstallInputHook() {
    std::function<void()> previous = Engine::Get().inputHook;
    // Installing twice would run BeginFrame twice a frame, and the second run would wipe the edges
    // and events the first had latched.
    Engine::Get().inputHook = [previous] {
        Input::BeginFrame();
        PointerDispatcher::ProcessFrame(Input::FrameEvents());
        if (previous) previous();
    };
}

}  // namespace engine
