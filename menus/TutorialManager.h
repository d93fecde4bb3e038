#pragma once
// Keeper of the menu tutorial's stage, on the persistent application object
// beside GameController and PlayerProfile; reached as
// GameController::instance->tutorialManager. At creation it detects the first
// launch (no "TutorialStagePP" preference yet), writes the first-launch
// preferences, and starts the advertising service with the stored consent.
//
// It also owns the menu tutorial's prompts and popups, the children of the
// menu scene's "Canvas/TutorialScreenRevamp", looked up at each call (a call
// while the tutorial canvas is off or absent does nothing). The main menu,
// the garage and its popups call them at their stages. Its timed sequences
// run on this component, which outlives scene loads. Main loop only.
#include <string>

#include "data/SportsCarData.h"
#include "menus/TutorialStage.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

class PlayerProfile;

namespace engine {
class SceneObject;
}

class TutorialManager : public engine::Component {
public:
    static constexpr const char* kStagePreference = "TutorialStagePP";
    static constexpr const char* kTutorialCanvas = "Canvas/TutorialScreenRevamp";

    PlayerProfile* profile = nullptr;

    TutorialStage GetTutorialStage() const { return tutorialStage; }
    // Raises "tutorial_stage_started" when the stage changes; always stores it.
    void SetTutorialStage(TutorialStage stage);

    // Stage TutorialComplete and the tutorial canvas off.
    void FinishTutorial();

    // The prompts (TutorialManagerPrompts.cpp).
    void ShowTapToPlayTutorial();
    void HideTapToPlayTutorial();
    void ShowTapToPlayCollectCash();
    void HideTapToPlayCollectCash();
    void ShowVisitGarage();
    void HideVisitGarage();
    void HideUnlockCollection();
    void ShowAfterUnlockTutorialPopup();
    void HideAfterUnlockTutorialPopup();
    void ShowTapToPlayCaptureCar();
    void HideTapToPlayCaptureCar();
    void ShowTapToPlayCompleteMissions();
    void HideTapToPlayCompleteMissions();
    void ShowVisitGarageAfterCapture();
    void HideVisitGarageAfterCapture();
    void CheatButtonCallbackTutorial();
    void ShowCompletedTutorialScreen();

    // The garage steps (TutorialManagerGarage.cpp).
    // A working copy of a garage tile over the tile itself, in the holder of
    // the unlock step or, at stage UpgradeCollection, of the upgrade step.
    void ShowUnlockCollection(engine::SceneObject* tile, const SportsCarDataPtr& car, const std::string& lockedSprite,
                              const std::string& unlockedSprite, const std::string& background);
    void ShowCarUnlockConfirmationPopUp(const SportsCarDataPtr& car, const std::string& sprite);
    void ShowCarUnlockedPopUp(const std::string& carName, const std::string& sprite);
    // The end of the unlock step (the unlocked popup's OK): the framed tile
    // hidden, the prompt to capture the car shown, stage CaptureCar.
    void FinishCollectionUnlockStep();
    void ShowCarUpgradePopUp(const SportsCarDataPtr& car);
    // After an upgrade paid in the tutorial's popup: the next instruction,
    // car 0's race running, and the stage moved to CheatRace.
    void UpgradeButtonCallback(const SportsCarDataPtr& car);
    void HideCarUpgradePopUp();
    void HideCheatButtonCallbackTutorial();

    // True once the tutorial's free race cheat has ended car 0's race in this
    // run of the application; from then on the upgrade popup no longer keeps
    // that race running.
    bool TutorialCheatConfirmed() const { return tutorialCheatConfirmed; }
    void SetTutorialCheatConfirmed() { tutorialCheatConfirmed = true; }

    engine::Sequence ActiveBlackOverlayInUpgradePopup();
    engine::Sequence ActiveCheatTutorial();

protected:
    void OnCreate() override;

private:
    // The child at path under the tutorial canvas, or null when the canvas is off.
    static engine::SceneObject* TutorialChild(const std::string& path);
    static void SetChildActive(const std::string& path, bool active);

    TutorialStage tutorialStage = TutorialStage::ShowStory;
    bool tutorialCheatConfirmed = false;
};
