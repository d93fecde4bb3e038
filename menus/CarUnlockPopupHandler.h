#pragma once
// The collection-unlocked message after an unlock: the car's name and
// picture. OK returns to the garage, or at the tutorial's unlock step leads
// the player on to capturing the car. Opened by its caller, closed by its own
// button; the screen switcher does not list it. Main loop only.
#include <string>

#include "menus/BaseMenu.h"
#include "menus/MenuController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class CarUnlockPopupHandler : public BaseMenu {
public:
    engine::ObjectRef<engine::Text> CarName;
    engine::ObjectRef<engine::Image> carSprite;
    engine::ObjectRef<MenuController> menuManager;

    void VisitFields(engine::FieldVisitor& v) override;

    void SetPopupProperties(const std::string& _CarName, const std::string& _carSprite);
    void OkButtonCallback();
};
