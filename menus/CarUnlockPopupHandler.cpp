/*
 * Fills the collection-unlocked message and, on OK, chooses where the player goes next: the
 * tutorial at its unlock step, the garage otherwise.
 */
#include "menus/CarUnlockPopupHandler.h"

#include "menus/MenuController.h"
#include "menus/TutorialManager.h"
#include "menus/WidgetAccess.h"
#include "run/GameController.h"

void CarUnlockPopupHandler::VisitFields(engine::FieldVisitor& v) {
    BaseMenu::VisitFields(v);
    v.Field("CarName", CarName);
    v.Field("carSprite", carSprite);
    v.Field("menuManager", menuManager);
}

void CarUnlockPopupHandler::SetPopupProperties(const std::string& _CarName, const std::string& _carSprite) {
    widgets::SetText(CarName, _CarName);
    widgets::SetSprite(carSprite, _carSprite);
}

void CarUnlockPopupHandler::OkButtonCallback() {
    TutorialManager* tutorial = GameController::instance ? GameController::instance->tutorialManager : nullptr;
    // Without a game controller or tutorial manager the garage branch runs. At the unlock step the
    // manager alone decides what is shown next.
    if (tutorial && tutorial->GetTutorialStage() == TutorialStage::GarageCollectionUnlock) {
        tutorial->FinishCollectionUnlockStep();
    } else if (menuManager) {
        menuManager->ShowMenu(MenuType::GarageScreen);
    }
    sceneObject().SetActive(false);
}
