#include "run_screens/RunScreenComponents.h"

#include <utility>

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "run_screens/IngameMenuController.h"

void RegisterRunScreenComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<IngameMenuController>("IngameMenuController");

    using Handler = void (IngameMenuController::*)();
    const std::pair<const char*, Handler> handlers[] = {
        {"QuitClicked", &IngameMenuController::QuitClicked},
        {"ResumeFromQuitConfirmationPopupClicked", &IngameMenuController::ResumeFromQuitConfirmationPopupClicked},
        {"RestartButton", &IngameMenuController::RestartButton},
        {"NoFromRestartConfirmationPopup", &IngameMenuController::NoFromRestartConfirmationPopup},
        {"CancelFromNotEnoughCurrencyPopup", &IngameMenuController::CancelFromNotEnoughCurrencyPopup},
        {"ShopFromNotEnoughCurrencyPopup", &IngameMenuController::ShopFromNotEnoughCurrencyPopup},
        {"NoAdAvailablePopupOkButton", &IngameMenuController::NoAdAvailablePopupOkButton},
        {"DeathMissionsPopupButton", &IngameMenuController::DeathMissionsPopupButton},
        {"DeathMissionsPopupBack", &IngameMenuController::DeathMissionsPopupBack},
        {"GarageButton", &IngameMenuController::GarageButton},
        {"CashDoublerButton", &IngameMenuController::CashDoublerButton},
        {"ContinuePopupSkipButton", &IngameMenuController::ContinuePopupSkipButton},
        {"ContinuePopupContinuePremiumButton", &IngameMenuController::ContinuePopupContinuePremiumButton},
        {"ContinuePopupContinueAdButton", &IngameMenuController::ContinuePopupContinueAdButton},
    };
    for (const auto& [name, method] : handlers) {
        ComponentRegistry::RegisterHandler(std::string("IngameMenuController.") + name,
                                           [method](engine::SceneObject& button) {
                                               if (auto* menus = button.GetComponentInParent<IngameMenuController>())
                                                   (menus->*method)();
                                           });
    }
}
