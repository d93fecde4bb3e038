// GameController: the screens it creates from its templates.
#include "platform/DebugLog.h"
#include "platform/SceneObject.h"
#include "platform/scene/Instantiate.h"
#include "run/GameController.h"
#include "menus/MysteryBoxScript.h"

// Returns null when the template is empty or instantiation fails. A screen without a
// MysteryBoxScript is still returned, but is then told no box type.
engine::SceneObject* GameController::CreateMysteryBoxScreen(int boxType) {
    if (mysteryBoxScreenTemplate.empty()) {
        engine::DebugLog::Error("DEBUG: GameController has no mystery-box screen template");
        return nullptr;
    }
    engine::SceneObject* screen = engine::Instantiate(mysteryBoxScreenTemplate);
    if (!screen) return nullptr;
    if (MysteryBoxScript* box = screen->GetComponent<MysteryBoxScript>()) box->ShowMysteryBox(boxType);
    return screen;
}

// The popup is created under the object named Canvas, so it can open only in a scene that has one;
// without it, or without a template, an error is logged and nothing is created.
void GameController::ShowAppodeal() {
    engine::SceneObject* canvas = engine::SceneObject::Find("Canvas");
    if (!canvas) {
        engine::DebugLog::Error("DEBUG: no Canvas for the advertising consent popup");
        return;
    }
    if (consentPopupTemplate.empty()) {
        engine::DebugLog::Error("DEBUG: GameController has no consent popup template");
        return;
    }
    engine::Instantiate(consentPopupTemplate, &canvas->transform());
}
