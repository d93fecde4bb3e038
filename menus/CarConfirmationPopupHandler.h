#pragma once
// The unlock confirmation of a Locked collection: the car's picture, name and
// price. Yes pays and unlocks through the garage; No closes it. The menu
// tutorial has its own copy, whose Yes first shows the tutorial's unlocked
// popup. Main loop only.
#include <string>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class GarageMenuScript;

class CarConfirmationPopupHandler : public engine::Component {
public:
    engine::ObjectRef<engine::Image> carImage;
    engine::ObjectRef<engine::Text> carNameText;
    engine::ObjectRef<engine::Text> carUnlockCost;
    // The garage at "Canvas/GarageScreen", taken at creation.
    engine::Ref<GarageMenuScript> garageMenuScript;
    // The picture and name last shown, for the tutorial's unlocked popup.
    std::string carSprite;
    std::string carName;

    void VisitFields(engine::FieldVisitor& v) override;

    // The price is given in decimal; the cash icon follows it.
    void SetPopupProperties(const std::string& _carName, const std::string& _carSprite,
                            const std::string& _carUnlockCost);
    void YesButtonCallback();
    void NoButtonCallback();

protected:
    void OnCreate() override;
};
