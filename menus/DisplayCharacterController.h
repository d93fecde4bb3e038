#pragma once
// Dresses a character model (the menus' display character, a run's skin) by
// switching its ClothingItemIdentifier objects (found below this object,
// inactive ones included, at each call) on and off, one item per category.
// Main loop only.
#include "data/ClothingEnums.h"
#include "platform/Component.h"

namespace engine {
class Transform;
}

class DisplayCharacterController : public engine::Component {
public:
    int equipedIdTop = 0;
    int equipedIdBottom = 0;
    int equipedIdAccessories = -1;
    int equipedIdShoes = 0;

    // Shows item uid in one category; the worn uids stay.
    void UpdateCharacter(CostumeItemTypes type, int uid);
    // Dresses the model in the worn clothes of the live inventories and records their uids.
    void UpdateCharacterForMainMenu();
    void EnableItem(engine::Transform* item);
    void DisableItem(engine::Transform* item);

    int EquippedTop() const { return equipedIdTop; }
    int EquippedBottom() const { return equipedIdBottom; }
    int EquippedAccessory() const { return equipedIdAccessories; }
    int EquippedShoes() const { return equipedIdShoes; }
};
