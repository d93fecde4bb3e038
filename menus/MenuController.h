#pragma once
// The menu scene's screen switcher, on the scene object "MenuController"
// (screens and the currency bar find it by that name). It shows one MenuType
// at a time: ShowMenu enables every listed screen of the type and disables
// the others, stands the menu camera at the type's anchor, shows the 3D
// groups the screen needs and shows or hides the currency bar. At scene start
// it reloads the string table, prepares every screen (Init) and opens the
// screen GameController stored for this load of the scene.
//
// Ownership: the screens (BaseMenu components), anchors, groups and the
// currency bar are scene objects of the menu scene, held through references
// that read as null once gone. The controller keeps no screen's state.
// A screen belongs in menusList once, with its type; popups derived from
// BaseMenu are switched by their own screens and stay out of the list.
// Main loop only; ShowMenu may be called from button handlers, per-frame
// methods and screens' Enable and Disable.
#include <vector>

#include "menus/BaseMenu.h"
#include "menus/MenuType.h"
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class MenuController : public engine::Component {
public:
    // Camera rig: field of view of each anchor.
    static constexpr float kMainMenuFieldOfView = 60.0f;
    static constexpr float kGarageFieldOfView = 100.2f;
    static constexpr float kCostumeFieldOfView = 57.5f;

    // Every screen of the scene; the order decides the order of the Init,
    // Disable and Enable calls and which active screen is taken as previous.
    std::vector<engine::ObjectRef<BaseMenu>> menusList;
    engine::ObjectRef<engine::Transform> garageCamera;
    engine::ObjectRef<engine::Transform> mainMenuCamera;  // also the shop's
    engine::ObjectRef<engine::Transform> costumeMenuCamera;
    engine::ObjectRef<engine::SceneObject> camera;      // carries the Camera whose field of view is set
    engine::ObjectRef<engine::SceneObject> garageRoom;  // also behind the clothing screen
    engine::ObjectRef<engine::SceneObject> garageItems;
    engine::ObjectRef<engine::SceneObject> costumeItems;
    engine::ObjectRef<engine::SceneObject> mainMenuGroupParent;  // shown for the main menu and the shop
    engine::ObjectRef<engine::SceneObject> ratingsPopup;         // switched off at scene start
    engine::ObjectRef<engine::SceneObject> hudBar;               // the currency bar (HUDScript)

    // The screen open before the last switch; the shop returns to it.
    MenuType previousMenu = MenuType::MainMenuScreen;
    // Set by the currency bar's shop button; read and cleared by the shop.
    bool canOpenBundles = false;

    void VisitFields(engine::FieldVisitor& v) override;

    void ShowMenu(MenuType type);
    engine::SceneObject* GetHUDGroup() const { return hudBar.Get(); }

protected:
    void OnStart() override;

private:
    void TakePreviousMenu(MenuType type);
    void SwitchScreens(MenuType type);
    void PlaceCamera(MenuType type);
    void ShowCurrencyBar(MenuType type);
    bool IsListed(MenuType type) const;
};
