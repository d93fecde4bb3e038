#pragma once
// One card of the clothing screen's list, on each copy of the card template:
// the item's preview picture, its price with the category's currency icon,
// and the marks of its status (locked and affordable, owned, worn). The
// clothing screen fills a new card with SetProperties and refreshes its look
// after a purchase or a change of the worn item with UpdateProperties.
// Main loop only.
#include <string>

#include "data/ClothingEnums.h"
#include "data/Cost.h"
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class GearItem : public engine::Component {
public:
    engine::ObjectRef<engine::SceneObject> equippedImage;
    engine::ObjectRef<engine::SceneObject> unEquippedImage;  // kept hidden
    engine::ObjectRef<engine::SceneObject> lockedImage;
    engine::ObjectRef<engine::Image> itemPreviewImage;
    engine::ObjectRef<engine::Text> costText;
    engine::ObjectRef<engine::SceneObject> accessoryImage;
    engine::ObjectRef<engine::SceneObject> bottomImage;
    engine::ObjectRef<engine::SceneObject> shoesImage;
    engine::ObjectRef<engine::SceneObject> topImage;
    engine::ObjectRef<engine::SceneObject> priceGroup;
    engine::ObjectRef<engine::SceneObject> ownedGroup;
    engine::ObjectRef<engine::SceneObject> equippedGroup;
    engine::ObjectRef<engine::SceneObject> affordImage;

    void VisitFields(engine::FieldVisitor& v) override;

    // A new card: picture, price, the category's icon and the status look; a
    // locked item the wallet can pay for gets the affordable mark.
    void SetProperties(const std::string& previewSprite, const Cost& cost, CostumeItemTypes type,
                       ClothingItemStatus status);
    // The status look alone; the affordable mark goes off.
    void UpdateProperties(ClothingItemStatus status);

private:
    void ShowStatus(ClothingItemStatus status);
};
