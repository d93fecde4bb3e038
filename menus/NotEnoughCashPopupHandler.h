#pragma once
// The not-enough-currency message of the garage and the upgrade popup (cash,
// car parts or gold): one button leads to the shop's bundles, the other back
// to the garage. Opened by its caller, closed by its own buttons; the screen
// switcher does not list it. Main loop only.
#include <string>

#include "menus/BaseMenu.h"
#include "menus/MenuController.h"
#include "platform/ui/Text.h"

class NotEnoughCashPopupHandler : public BaseMenu {
public:
    engine::ObjectRef<engine::Text> title;
    engine::ObjectRef<engine::Text> description;
    engine::ObjectRef<MenuController> menuManager;
    engine::ObjectRef<engine::SceneObject> canvas;  // the menu scene's canvas

    void VisitFields(engine::FieldVisitor& v) override;

    void SetPopupProperties(const std::string& _title, const std::string& _description);
    // The shop, on its bundles tab when the canvas has the shop screen.
    void NotEnoughCurrencyPopupBackButton();
    void BackButtonCallback();
};
