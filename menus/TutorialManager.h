#pragma once
// Keeper of the menu tutorial's stage, on the persistent application object
// beside GameController and PlayerProfile; reached as
// GameController::instance->tutorialManager. At creation it detects the first
// launch (no "TutorialStagePP" preference yet), writes the first-launch
// preferences, and starts the advertising service with the stored consent.
// Main loop only.
#include "menus/TutorialStage.h"
#include "platform/Component.h"

class PlayerProfile;

class TutorialManager : public engine::Component {
public:
    static constexpr const char* kStagePreference = "TutorialStagePP";

    PlayerProfile* profile = nullptr;

    TutorialStage GetTutorialStage() const { return tutorialStage; }
    // Raises "tutorial_stage_started" when the stage changes; always stores it.
    void SetTutorialStage(TutorialStage stage);

protected:
    void OnCreate() override;

private:
    TutorialStage tutorialStage = TutorialStage::ShowStory;
};
