#pragma once
// A draining bar: while coolingDown, the fill of `cooldown` drops by the
// frame time over waitTime, so a full bar empties in waitTime seconds of game
// time. Main loop only.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

#include "platform/ui/Image.h"

class Progressbar : public engine::Component {
public:
    engine::ObjectRef<engine::Image> cooldown;
    bool coolingDown = false;
    float waitTime = 30;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;
};
