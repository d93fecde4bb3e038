#pragma once
// A bobbing arrow: its local position follows (0, sin(kBobRate x real time),
// 0), one unit up and down about its parent's origin, whatever the time
// scale. Main loop only.
#include "platform/Component.h"

class Arrow : public engine::Component {
public:
    static constexpr float kBobRate = 10;  // radians per real second

protected:
    void OnUpdate() override;
};
