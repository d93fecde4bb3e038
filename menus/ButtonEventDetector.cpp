/*
 * Polls the event system each frame and turns a selected button into one click sound.
 */
#include "menus/ButtonEventDetector.h"

#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "run/AudioManager.h"
#include "run/GameController.h"

void ButtonEventDetector::OnCreate() { myEventSystem.Reset(GetComponent<engine::EventSystem>()); }

void ButtonEventDetector::OnUpdate() {
    engine::EventSystem* events = myEventSystem.Get();
    engine::SceneObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // A selected object without a button keeps its selection.
    if (!selected || !selected->GetComponent<engine::Button>()) return;
    PlayButtonSound();
    // Cleared even if no sound played; otherwise the next frame would handle the same press again.
    events->SetSelectedGameObject(nullptr);
}

void ButtonEventDetector::PlayButtonSound() {
    if (GameController::instance) AudioManager::Play("UiClick");
}
