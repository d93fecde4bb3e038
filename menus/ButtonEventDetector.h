#pragma once
// The click sound of every button: each frame, when the event system on its
// own object has a selected object carrying a button, it plays "UiClick" and
// clears the selection, so one press clicks once. Main loop only.
#include "platform/Component.h"
#include "platform/Ref.h"

#include "platform/ui/EventSystem.h"

class ButtonEventDetector : public engine::Component {
public:
    engine::Ref<engine::EventSystem> myEventSystem;  // of its own object, taken when created

    // "UiClick" through the sound manager while the application singleton lives.
    void PlayButtonSound();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
