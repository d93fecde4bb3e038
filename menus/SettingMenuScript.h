#pragma once
// The settings screen (type SettingsScreen), "Canvas/SettingsScreen" of the
// menu scene: the four switches (SettingsButton, CustomToggle), the links to
// the privacy policy and the terms of service (opened in the browser), the
// advertising consent popup, and the story replayed from its first page. It
// grows from half size when it opens and shrinks to nothing when it closes,
// then shows the main menu. The back key closes it, except while the consent
// popup is open, which answers the key itself. The switches keep their state
// in preferences; the screen keeps none beyond its animation.
// Main loop only; the handlers are bound to the screen's buttons.
#include "menus/BaseMenu.h"
#include "platform/Vector3.h"

class SettingMenuScript : public BaseMenu {
public:
    engine::ObjectRef<engine::SceneObject> appodealContainer;  // in-screen consent panel
    engine::ObjectRef<engine::SceneObject> storyContainer;     // carries the StoryScreen

    bool canLerp = false;
    bool canClose = false;
    engine::Vector3 normalScale = engine::Vector3::One();
    engine::Vector3 target = engine::Vector3::One();

    void VisitFields(engine::FieldVisitor& v) override;

    void Enable() override;
    void Disable() override;

    void PrivacyPolicyCallback();
    void TOSPolicyCallback();
    void AdsPrivacyCallback();
    void PrivacyCallback();
    void AppodealAgreed();
    void AppodealIgnored();
    // Plays the story from its first page; it ends on the main menu.
    void ShowStory();
    // Starts the closing animation.
    void HomeButtonCallback();

protected:
    void OnUpdate() override;
};
