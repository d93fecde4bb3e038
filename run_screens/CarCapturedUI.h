#pragma once
// The captured-car card's content: the car's picture and name. The slide in
// and out belongs to ShowCarCapturedUI of IngameMenuController. Main loop only.
#include <string>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class CarCapturedUI : public engine::Component {
public:
    engine::ObjectRef<engine::SceneObject> carImage;
    engine::ObjectRef<engine::SceneObject> carName;

    void VisitFields(engine::FieldVisitor& v) override;

    // The id clamped to the picture list; no picture when the list is empty.
    void UpdateForVehicle(int givenVehicleID);

    // Entry id of the application's vehicle pictures, or no picture (empty)
    // when the list does not reach that id.
    static std::string VehiclePicture(int id);
};
