// TutorialManager: the garage steps of the menu tutorial (the framed first
// tile, the unlock popups, the upgrade popup and the free race cheat).
#include "data/InventoryManager.h"
#include "data/SportsCarInventory.h"
#include "menus/CarConfirmationPopupHandler.h"
#include "menus/CarUnlockPopupHandler.h"
#include "menus/CollectionItem.h"
#include "menus/TutorialManager.h"
#include "menus/UpgradePopupManager.h"
#include "platform/DebugLog.h"
#include "platform/SceneObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/UiSystem.h"

namespace {
constexpr const char* kUpgradePopup = "UpgradePopupTutorial";
constexpr const char* kUpgradeOverlay = "UpgradePopupTutorial/UpgradeGroup/BlackOverlay";
constexpr const char* kUpgradeInstruction = "UpgradePopupTutorial/UpgradeGroup/InstructionsText1";
constexpr const char* kCheatInstruction = "UpgradePopupTutorial/UpgradeGroup/InstructionsText2";
constexpr const char* kUpgradeButtonOverlay = "UpgradePopupTutorial/UpgradeButton/ButtonText/BlackOverlay";
constexpr const char* kRaceGroup = "UpgradePopupTutorial/RaceGroup";
// The race group shows this long (game time) after the tutorial's upgrade.
constexpr float kRaceGroupDelay = 1;

// Scales that make a copy under `parent` as large on the screen as `original`.
engine::Vector3 MatchingLocalScale(const engine::Transform& original, const engine::Transform& parent) {
    const engine::Vector3 target = original.lossyScale();
    const engine::Vector3 under = parent.lossyScale();
    const auto ratio = [](float a, float b) { return b != 0 ? a / b : a; };
    return {ratio(target.x, under.x), ratio(target.y, under.y), ratio(target.z, under.z)};
}
}  // namespace

void TutorialManager::ShowUnlockCollection(engine::SceneObject* tile, const SportsCarDataPtr& car,
                                           const std::string& lockedSprite, const std::string& unlockedSprite,
                                           const std::string& background) {
    const char* holderPath =
        tutorialStage == TutorialStage::UpgradeCollection ? "UpgradeCollection" : "CollectionUnlock";
    engine::SceneObject* holder = TutorialChild(holderPath);
    if (!holder || !tile) return;
    // The tile's place and size as the screen shows them. The garage's grid
    // places a tile only in a layout pass, and by the width the list gave it
    // in the pass before, so the place settles in the second pass.
    engine::UiSystem::UpdateLayout();
    engine::UiSystem::UpdateLayout();
    engine::SceneObject* copy = engine::Instantiate(tile, &holder->transform());
    if (!copy) return;
    copy->transform().SetPosition(tile->transform().position());
    copy->transform().SetRotation(tile->transform().rotation());
    copy->transform().SetLocalScale(MatchingLocalScale(tile->transform(), holder->transform()));
    if (auto* item = copy->GetComponent<CollectionItem>())
        item->SetProperties(car, lockedSprite, unlockedSprite, background);
    holder->SetActive(true);
}

void TutorialManager::ShowCarUnlockConfirmationPopUp(const SportsCarDataPtr& car, const std::string& sprite) {
    engine::SceneObject* popup = TutorialChild("ConfirmationPopupTutorial");
    if (!popup || !car) return;
    if (auto* handler = popup->GetComponent<CarConfirmationPopupHandler>())
        handler->SetPopupProperties(car->name, sprite, std::to_string(car->unlockCost ? car->unlockCost->Amount() : 0));
    popup->SetActive(true);
}

void TutorialManager::ShowCarUnlockedPopUp(const std::string& carName, const std::string& sprite) {
    engine::SceneObject* popup = TutorialChild("CarUnlockedPopupTutorial");
    if (!popup) return;
    if (auto* handler = popup->GetComponent<CarUnlockPopupHandler>()) handler->SetPopupProperties(carName, sprite);
    popup->SetActive(true);
}

void TutorialManager::FinishCollectionUnlockStep() {
    HideUnlockCollection();
    ShowAfterUnlockTutorialPopup();
    SetTutorialStage(TutorialStage::CaptureCar);
}

void TutorialManager::ShowCarUpgradePopUp(const SportsCarDataPtr& car) {
    engine::SceneObject* popup = TutorialChild(kUpgradePopup);
    if (!popup) return;
    if (auto* manager = popup->GetComponent<UpgradePopupManager>()) manager->SetUpgradeProperties(car);
    popup->SetActive(true);
    StartSequence(ActiveBlackOverlayInUpgradePopup(), "ActiveBlackOverlayInUpgradePopup");
}

engine::Sequence TutorialManager::ActiveBlackOverlayInUpgradePopup() {
    co_await engine::WaitSeconds{0};
    SetChildActive(kUpgradeOverlay, true);
    SetChildActive(kUpgradeInstruction, true);
}

void TutorialManager::UpgradeButtonCallback(const SportsCarDataPtr& car) {
    SetChildActive(kUpgradeInstruction, false);
    SetChildActive(kUpgradeButtonOverlay, true);
    SetChildActive(kCheatInstruction, true);
    if (engine::SceneObject* popup = TutorialChild(kUpgradePopup))
        if (auto* manager = popup->GetComponent<UpgradePopupManager>()) manager->SetUpgradeProperties(car);
    if (car && !car->HasRaceActive()) {
        car->StartRace();
        // The race the cheat lesson ends must be on disk at once.
        if (const auto& garage = InventoryManager::SportsCars()) garage->SaveToGameState();
    }
    StartSequence(ActiveCheatTutorial(), "ActiveCheatTutorial");
}

engine::Sequence TutorialManager::ActiveCheatTutorial() {
    SetTutorialStage(TutorialStage::CheatRace);
    co_await engine::WaitSeconds{kRaceGroupDelay};
    SetChildActive(kUpgradeButtonOverlay, false);
    SetChildActive(kCheatInstruction, false);
    SetChildActive(kRaceGroup, true);
}

void TutorialManager::HideCarUpgradePopUp() {
    SetChildActive("UpgradeCollection", false);
    SetChildActive(kUpgradePopup, false);
}

void TutorialManager::HideCheatButtonCallbackTutorial() {
    SetChildActive("RaceCheatRacePopupTutorial", false);
    HideCarUpgradePopUp();
    ShowCompletedTutorialScreen();
}
