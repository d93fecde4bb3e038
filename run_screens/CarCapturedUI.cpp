/*
 * Fills the card from one vehicle id, taking the picture from the game controller's list and the
 * name from the sports car collection. The id is clamped once and used for both, so picture and
 * name belong together.
 */
#include "run_screens/CarCapturedUI.h"

#include <algorithm>

#include "data/InventoryManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "run/GameController.h"

namespace {
const std::vector<std::string>& Pictures() {
    // A static empty list lets the function return a reference that stays valid when there is no
    // controller.
    static const std::vector<std::string> none;
    return GameController::instance ? GameController::instance->GetVehicleSprites() : none;
}
}  // namespace

void CarCapturedUI::VisitFields(engine::FieldVisitor& v) {
    v.Field("carImage", carImage);
    v.Field("carName", carName);
}

std::string CarCapturedUI::VehiclePicture(int id) {
    const auto& pictures = Pictures();
    if (id < 0 || id >= static_cast<int>(pictures.size())) return {};
    return pictures[static_cast<std::size_t>(id)];
}

void CarCapturedUI::UpdateForVehicle(int givenVehicleID) {
    const int count = static_cast<int>(Pictures().size());
    // With five pictures, id 9 becomes 4 and -1 becomes 0. An empty list is handled apart because
    // clamping to an upper bound of -1 is undefined; the name can still be found then.
    const int id = count > 0 ? std::clamp(givenVehicleID, 0, count - 1) : std::max(givenVehicleID, 0);
    if (carImage)
        if (auto* image = carImage->GetComponent<engine::Image>()) {
            image->sprite = VehiclePicture(id);
            image->SetEnabled(!image->sprite.empty());  // no picture rather than a plain rectangle
        }
    const auto& cars = InventoryManager::SportsCars();
    const SportsCarDataPtr car = cars ? cars->GetCarForID(id) : nullptr;
    if (carName)
        if (auto* text = carName->GetComponent<engine::Text>()) text->text = car ? car->name : "";
}
