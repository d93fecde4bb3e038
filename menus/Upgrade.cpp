#include "menus/Upgrade.h"

#include "menus/GarageMenuScript.h"
#include "menus/WidgetAccess.h"
#include "platform/ObjectRefs.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void Upgrade::VisitFields(engine::FieldVisitor& v) {
    v.Field("upgradeReadyImage", upgradeReadyImage);
    v.Field("upgradeDoneImage", upgradeDoneImage);
    v.Field("completedTick", completedTick);
    v.Field("titleText", titleText);
    v.Field("DescriptionText", DescriptionText);
    v.Field("costGroup", costGroup);
    v.Field("upgradeCost", upgradeCost);
    v.Field("upgradeIconSprite", upgradeIconSprite);
}

void Upgrade::SetProperties(int upgradeID, bool _upgradeReady, bool _upgradeDone, bool _completedTick, bool _costGroup,
                            const std::string& _titleText, const std::string& _descriptionText,
                            const std::string& _upgradeCost) {
    if (upgradeIconSprite)
        if (GarageMenuScript* garage = GarageMenuScript::InScene())
            upgradeIconSprite->sprite = garage->UpgradeSprite(upgradeID);
    widgets::SetShown(upgradeReadyImage, _upgradeReady);
    widgets::SetShown(upgradeDoneImage, _upgradeDone);
    widgets::SetShown(completedTick, _completedTick);
    engine::ObjectRefs::SetActive(costGroup, _costGroup);
    widgets::SetText(titleText, _titleText);
    widgets::SetText(DescriptionText, _descriptionText);
    widgets::SetText(upgradeCost, _upgradeCost);
}
