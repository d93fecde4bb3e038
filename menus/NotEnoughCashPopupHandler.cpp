/*
 * Fills in a popup's title and description and handles its two ways out. Both buttons switch the
 * screen through menuManager and then deactivate the popup.
 */
#include "menus/NotEnoughCashPopupHandler.h"

#include "menus/MenuController.h"
#include "menus/ShopMenuScript.h"
#include "menus/WidgetAccess.h"

void NotEnoughCashPopupHandler::VisitFields(engine::FieldVisitor& v) {
    BaseMenu::VisitFields(v);
    v.Field("title", title);
    v.Field("description", description);
    v.Field("menuManager", menuManager);
    v.Field("canvas", canvas);
}

void NotEnoughCashPopupHandler::SetPopupProperties(const std::string& _title, const std::string& _description) {
    widgets::SetText(title, _title);
    widgets::SetText(description, _description);
}

// Despite its name this leads on to the shop. ShowMenu runs before ShowBundles, so the bundles tab
// is chosen on a screen already switched to; if the canvas has no ShopScreen child, the shop keeps
// its own tab.
void NotEnoughCashPopupHandler::NotEnoughCurrencyPopupBackButton() {
    if (menuManager) menuManager->ShowMenu(MenuType::ShopScreen);
    if (canvas)
        if (engine::Transform* shop = canvas->transform().Find("ShopScreen"))
            if (auto* script = shop->sceneObject().GetComponent<ShopMenuScript>()) script->ShowBundles();
    sceneObject().SetActive(false);
}

void NotEnoughCashPopupHandler::BackButtonCallback() {
    if (menuManager) menuManager->ShowMenu(MenuType::GarageScreen);
    sceneObject().SetActive(false);
}
