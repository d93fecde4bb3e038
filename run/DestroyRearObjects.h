#pragma once
// Removes its own object once the player has left it behind: 13 m past the
// object's "EndPoint" child, or 50 m for a road patch. Vehicles go through the
// traffic manager, which takes them off its list first. Runs every frame,
// paused or not.
#include "platform/Component.h"
#include "platform/Transform.h"

class DestroyRearObjects : public engine::Component {
public:
    static constexpr float kObjectMargin = 13;
    static constexpr float kPatchMargin = 50;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    bool handedOff = false;
    // The object's "EndPoint" child, looked up once; the object itself when it has none.
    engine::Ref<engine::Transform> end;
};
