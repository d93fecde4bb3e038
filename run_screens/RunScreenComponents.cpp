/*
 * Binds names to component types and button handlers in the engine's ComponentRegistry.
 * RegisterRunScreenComponents is the way in: it registers the death components, the controller and
 * tutorial types, then the widgets together with the menu components, and last the controller's
 * button handlers. A handler looks up its target when it is called, either a component on the
 * button or above it or the current GameplayManager, and does nothing when there is none.
 * Registration itself therefore needs no scene objects.
 */
#include "run_screens/RunScreenComponents.h"

#include <utility>

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "menus/MenuComponents.h"
#include "run/GameplayManager.h"
#include "run_screens/CogAnimationController.h"
#include "run_screens/DeathComponents.h"
#include "run_screens/CurrencyAnimationController.h"
#include "run_screens/HUDScript.h"
#include "run_screens/HUDcurrencyIcon.h"
#include "run_screens/HeadstartButton.h"
#include "run_screens/HeadstartScreen.h"
#include "run_screens/InGameTutorial.h"
#include "run_screens/IngameMenuController.h"
#include "run_screens/LocalizationManagerGameplay.h"
#include "run_screens/MissionPanelSetter.h"
#include "run_screens/PauseMenuScript.h"
#include "run_screens/TutorialCashGroup.h"

namespace {
// The HUD, currency bar, mission rows, pre-run and pause screens, the text
// table, and the run scene's shop panel (a menus component).
void RegisterRunScreenWidgets() {
    using engine::ComponentRegistry;
    // The string is what scene files refer to, so it has to stay the same when a class is renamed.
    ComponentRegistry::Register<HUDScript>("HUDScript");
    ComponentRegistry::Register<CurrencyAnimationController>("CurrencyAnimationController");
    ComponentRegistry::Register<CogAnimationController>("CogAnimationController");
    ComponentRegistry::Register<HUDcurrencyIcon>("HUDcurrencyIcon");
    ComponentRegistry::Register<MissionPanelSetter>("MissionPanelSetter");
    ComponentRegistry::Register<HeadstartScreen>("HeadstartScreen");
    ComponentRegistry::Register<HeadstartButton>("HeadstartButton");
    ComponentRegistry::Register<PauseMenuScript>("PauseMenuScript");
    ComponentRegistry::Register<LocalizationManagerGameplay>("LocalizationManagerGameplay");
    ComponentRegistry::RegisterHandler("HUDScript.OpenShop", [](engine::SceneObject& button) {
        if (auto* bar = button.GetComponentInParent<HUDScript>()) bar->OpenShop();
    });
    // The button is ignored, because the target is the one current run manager and not something
    // found near the button. The test covers a press while no manager exists.
    ComponentRegistry::RegisterHandler("GameplayManager.UseHeadstart", [](engine::SceneObject&) {
        if (GameplayManager::instance) GameplayManager::instance->UseHeadstart();
    });
    using RowCall = void (GameplayManager::*)(MissionPanelSetter*);
    // These two methods take the pressed button's row as an argument, so they cannot share the
    // table of plain IngameMenuController methods.
    const std::pair<const char*, RowCall> rowHandlers[] = {
        {"GameplayManager.ClaimButton", &GameplayManager::ClaimButton},
        {"GameplayManager.SkipButton", &GameplayManager::SkipButton},
    };
    // The lambda must capture the method pointer by value: the table is a local array and is gone
    // by the time a button is pressed.
    for (const auto& [name, method] : rowHandlers)
        ComponentRegistry::RegisterHandler(name, [method](engine::SceneObject& button) {
            auto* row = button.GetComponentInParent<MissionPanelSetter>();
            // Both are needed, the manager to call and the row to pass, so the method never
            // receives a null row.
            if (row && GameplayManager::instance) (GameplayManager::instance.Get()->*method)(row);
        });
    RegisterMenuComponents();
}
}  // namespace

void RegisterRunScreenComponents() {
    RegisterDeathComponents();
    using engine::ComponentRegistry;
    ComponentRegistry::Register<IngameMenuController>("IngameMenuController");
    ComponentRegistry::Register<InGameTutorial>("InGameTutorial");
    ComponentRegistry::Register<TutorialCashGroup>("TutorialCashGroup");
    RegisterRunScreenWidgets();

    using Handler = void (IngameMenuController::*)();
    // A new controller button needs an entry here, and its method must return void and take no
    // arguments. The entry holds the bare name; the loop adds the class prefix, so QuitClicked is
    // registered as IngameMenuController.QuitClicked.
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
        // The std::string on the left makes the plus join text; two plain character pointers could
        // not be added.
        ComponentRegistry::RegisterHandler(std::string("IngameMenuController.") + name,
                                           [method](engine::SceneObject& button) {
                                               // The search runs at each press, so the handler
                                               // holds no pointer to a controller that could
                                               // outlive its scene.
                                               if (auto* menus = button.GetComponentInParent<IngameMenuController>())
                                                   (menus->*method)();
                                           });
    }
}
