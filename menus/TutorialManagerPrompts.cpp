// TutorialManager: the prompts of the menu tutorial, each a child of the
// tutorial canvas switched on or off.
#include "menus/TutorialManager.h"
#include "platform/SceneObject.h"

engine::SceneObject* TutorialManager::TutorialChild(const std::string& path) {
    engine::SceneObject* canvas = engine::SceneObject::Find(kTutorialCanvas);
    engine::Transform* child = canvas ? canvas->transform().Find(path) : nullptr;
    return child ? &child->sceneObject() : nullptr;
}

void TutorialManager::SetChildActive(const std::string& path, bool active) {
    if (engine::SceneObject* child = TutorialChild(path)) child->SetActive(active);
}

void TutorialManager::FinishTutorial() {
    SetTutorialStage(TutorialStage::TutorialComplete);
    if (engine::SceneObject* canvas = engine::SceneObject::Find(kTutorialCanvas)) canvas->SetActive(false);
}

void TutorialManager::ShowTapToPlayTutorial() { SetChildActive("TapToPlay", true); }
void TutorialManager::HideTapToPlayTutorial() { SetChildActive("TapToPlay", false); }
void TutorialManager::ShowTapToPlayCollectCash() { SetChildActive("TapToPlayCollectCash", true); }
void TutorialManager::HideTapToPlayCollectCash() { SetChildActive("TapToPlayCollectCash", false); }
void TutorialManager::ShowVisitGarage() { SetChildActive("VisitGarage", true); }
void TutorialManager::HideVisitGarage() { SetChildActive("VisitGarage", false); }
void TutorialManager::HideUnlockCollection() { SetChildActive("CollectionUnlock", false); }
void TutorialManager::ShowAfterUnlockTutorialPopup() { SetChildActive("CaptureStationWagonInGame", true); }
void TutorialManager::HideAfterUnlockTutorialPopup() { SetChildActive("CaptureStationWagonInGame", false); }
void TutorialManager::ShowTapToPlayCaptureCar() { SetChildActive("TapToPlayCaptureVehicle", true); }
void TutorialManager::HideTapToPlayCaptureCar() { SetChildActive("TapToPlayCaptureVehicle", false); }
void TutorialManager::ShowTapToPlayCompleteMissions() { SetChildActive("TapToPlayCompleteMissions", true); }
void TutorialManager::HideTapToPlayCompleteMissions() { SetChildActive("TapToPlayCompleteMissions", false); }
void TutorialManager::ShowVisitGarageAfterCapture() { SetChildActive("VisitGarageAfterCapture", true); }
void TutorialManager::HideVisitGarageAfterCapture() { SetChildActive("VisitGarageAfterCapture", false); }
void TutorialManager::CheatButtonCallbackTutorial() { SetChildActive("RaceCheatRacePopupTutorial", true); }
void TutorialManager::ShowCompletedTutorialScreen() { SetChildActive("TutorialCompleted", true); }
