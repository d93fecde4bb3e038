#pragma once
// The advertising consent popup (created from its template under "Canvas",
// destroyed when the player leaves it): records the player's answer and, the
// first time it is left, asks for the first rewarded video. Polls the back
// key every frame. Main loop only.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class AppoDealContainer : public engine::Component {
public:
    engine::ObjectRef<engine::SceneObject> initialDetails;
    engine::ObjectRef<engine::SceneObject> agreedDetails;
    engine::ObjectRef<engine::SceneObject> notAgreedDetails;
    engine::ObjectRef<engine::SceneObject> canvas;

    // Whether a consent popup stands on the screen. It answers the back key
    // itself, so the screens under it leave the key alone meanwhile.
    static bool IsOpen();

    void VisitFields(engine::FieldVisitor& v) override;

    void AgreedButtonCallBack();
    void NotAgreedButtonCallBack();
    // Opens the advertising network's privacy policy (WebLinks::AdsPrivacy).
    void LearnMoreCallBack();
    void BackButtonCallBack();

protected:
    void OnStart() override;
    void OnUpdate() override;
};
