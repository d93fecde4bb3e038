#pragma once
// The run camera's motion-blur switch, on the scene object "PostEffects".
// The lock set at its own set-up makes every later request a no-op, so the
// first request of the run screens' set-up (made before it) is the one that
// stands for the whole run.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/render/PostProcessProfile.h"

class PostEffects : public engine::Component {
public:
    engine::ObjectRef<engine::PostProcessProfile> ppProfile;
    bool isAndroid = false;

    void VisitFields(engine::FieldVisitor& v) override { v.Field("ppProfile", ppProfile); }
    void SetMotionBlurNow(bool shouldEnable);
    void SetMotionBlur(bool shouldEnable);

protected:
    void OnStart() override { isAndroid = true; }
};
