#pragma once
// The pulsing glow of a capturable car: scale and "_TintColor" alpha pulse
// together on the game clock; after DisableGlow the alpha fades by a tenth
// per frame and the object is deactivated once it is nearly clear.
#include "platform/Component.h"
#include "platform/Vector3.h"

class PulsatingAnimation : public engine::Component {
public:
    static constexpr float minimumScale = 0.7f;
    static constexpr float maximumScale = 1;
    static constexpr float minimumAlpha = 0.5f;
    static constexpr float maximumAlpha = 0.8f;

    engine::Vector3 initialScale;
    bool disableGlow = false;

    void DisableGlow() { disableGlow = true; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
};
