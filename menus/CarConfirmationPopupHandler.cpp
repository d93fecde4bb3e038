/*
 * Fills a car purchase popup and passes a yes on to the garage menu. SetPopupProperties must come
 * before the yes callback, which reuses the name and sprite it kept.
 */
#include "menus/CarConfirmationPopupHandler.h"

#include "menus/GarageMenuScript.h"
#include "menus/TutorialManager.h"
#include "menus/WidgetAccess.h"
#include "run/GameController.h"

void CarConfirmationPopupHandler::VisitFields(engine::FieldVisitor& v) {
    v.Field("carImage", carImage);
    v.Field("carNameText", carNameText);
    v.Field("carUnlockCost", carUnlockCost);
}

void CarConfirmationPopupHandler::OnCreate() { garageMenuScript = GarageMenuScript::InScene(); }

void CarConfirmationPopupHandler::SetPopupProperties(const std::string& _carName, const std::string& _carSprite,
                                                     const std::string& _carUnlockCost) {
    widgets::SetText(carNameText, _carName);
    widgets::SetSprite(carImage, _carSprite);
    carName = _carName;
    carSprite = _carSprite;
    widgets::SetText(carUnlockCost, _carUnlockCost + "<sprite=0>");
}

void CarConfirmationPopupHandler::YesButtonCallback() {
    // Closes first, so the early return below also leaves the popup shut.
    sceneObject().SetActive(false);
    // Tries again in case the garage was not found on creation.
    if (!garageMenuScript) garageMenuScript = GarageMenuScript::InScene();
    // The balance may have changed while the confirmation was open.
    if (!garageMenuScript || !garageMenuScript->UnlockStillAffordable()) return;
    TutorialManager* tutorial = GameController::instance ? GameController::instance->tutorialManager : nullptr;
    // Only this tutorial stage shows the unlocked popup, and it does so before the garage is told
    // to unlock.
    if (tutorial && tutorial->GetTutorialStage() == TutorialStage::GarageCollectionUnlock)
        tutorial->ShowCarUnlockedPopUp(carName, carSprite);
    garageMenuScript->CarUnlockConfirmationYes();
}

void CarConfirmationPopupHandler::NoButtonCallback() { sceneObject().SetActive(false); }
