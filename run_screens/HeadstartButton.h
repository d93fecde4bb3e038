#pragma once
// The in-run head-start button, shown by SetInGameHeadstart of
// IngameMenuController after Play when the player owns head-starts. Its
// offer lasts waitTime seconds of game time, blinks in its last 2 s and then
// withdraws (DidntUseHeadstart of the run manager); its press is bound in the
// scene to UseHeadstart. Main loop only.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class HeadstartButton : public engine::Component {
public:
    float waitTime = 5;

    void VisitFields(engine::FieldVisitor& v) override { v.Field("waitTime", waitTime); }

    static constexpr float kBlinkSeconds = 2;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void SetVisible(bool visible);
    bool shownBefore = false;
};
