#pragma once
// The trigger of the capture chase's closing roadblock: in the frame in which
// the player comes within 25 m before the roadblock it tells the run manager
// (CopChaseStartingBlockadeBroken) and switches itself off, so it fires once.
// The road generator finds a roadblock still ahead by this component.
#include "platform/Component.h"

class CopChaseStartingBlockade : public engine::Component {
public:
    static constexpr float kFireDistance = 25;

protected:
    void OnUpdate() override;
};
