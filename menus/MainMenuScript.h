#pragma once
// The main menu (type MainMenuScreen), the home screen of the menu scene.
// Each time it opens it refreshes the wealth display and dresses the display
// character, then shows what the tutorial stage asks for: the story at the
// first launch, or, once the tutorial is over, the badges pointing to
// affordable clothing, garage upgrades or waiting income, and spendable gold.
// Its buttons open the other screens through the switcher and start a run
// through the loading screen. No state between openings. Main loop only;
// the handlers are bound to the main menu's buttons in the scene.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Ref.h"
#include "menus/BaseMenu.h"

#include "menus/DisplayCharacterController.h"
#include "platform/ui/Text.h"

class VisitMenuIndicator;

class MainMenuScript : public BaseMenu {
public:
    engine::ObjectRef<engine::SceneObject> storyScreen;       // carries the StoryScreen
    engine::ObjectRef<engine::SceneObject> indicationButton;  // clothing badge
    engine::ObjectRef<engine::Text> indicationNumber;
    engine::ObjectRef<engine::SceneObject> gearTutorial;  // hint pointing to the clothing screen
    engine::ObjectRef<engine::SceneObject> garageIndicationImage;
    engine::ObjectRef<engine::SceneObject> garageUpgradeIndicator;
    engine::ObjectRef<engine::SceneObject> garageCollectionIndicator;
    engine::ObjectRef<engine::SceneObject> shopIndicationImage;
    engine::ObjectRef<engine::Text> shopIndicationNumber;
    engine::ObjectRef<DisplayCharacterController> displayCharacter;
    // Taken from the main menu's own object each time it opens.
    engine::Ref<VisitMenuIndicator> visitMenuIndicator;

    void VisitFields(engine::FieldVisitor& v) override;

    void Enable() override;
    void Disable() override;

    void SettingsButttonCallback();
    void CostumeButttonCallback();
    void LeaderboardButttonCallback();
    void GarageButttonCallback();
    void GarageButttonCallbackFromTutorialForUpgrade();
    // The shop opened from the main menu shows its bundles tab.
    void ShopButttonCallback();
    // Moves the tutorial on from TapToPlay, then shows the loading screen.
    void PlayButttonCallback();

private:
    void ShowForStage();
    void ShowGearBadge();
    void CheckGarageIndicator();
    void ShowShopBadge();
    void Show(MenuType type);
};
