#pragma once
// One row of the upgrade popup: a collection's upgrade level with its kind's
// icon, title and description, its price in car parts, and whether it is
// bought, the next to buy or later. Main loop only.
#include <string>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class Upgrade : public engine::Component {
public:
    engine::ObjectRef<engine::Image> upgradeReadyImage;  // this level is the next to buy
    engine::ObjectRef<engine::Image> upgradeDoneImage;   // bought
    engine::ObjectRef<engine::Image> completedTick;      // bought
    engine::ObjectRef<engine::Text> titleText;
    engine::ObjectRef<engine::Text> DescriptionText;
    engine::ObjectRef<engine::SceneObject> costGroup;
    engine::ObjectRef<engine::Text> upgradeCost;
    engine::ObjectRef<engine::Image> upgradeIconSprite;

    void VisitFields(engine::FieldVisitor& v) override;

    // The icon is the garage's picture of the kind (upgradesSprites by id).
    void SetProperties(int upgradeID, bool _upgradeReady, bool _upgradeDone, bool _completedTick, bool _costGroup,
                       const std::string& _titleText, const std::string& _descriptionText,
                       const std::string& _upgradeCost);
};
