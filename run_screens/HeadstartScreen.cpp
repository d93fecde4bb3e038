/*
 * Prepares the screen by hiding three groups and bringing back only the tutorial one when the
 * stage is CaptureCar. The mission rows are filled by SetMissionData, which SetScreen does not
 * call.
 */
#include "run_screens/HeadstartScreen.h"

#include "menus/TutorialManager.h"
#include "platform/SceneObject.h"
#include "run/GameController.h"
#include "run/RunText.h"
#include "run_screens/MissionPanelSetter.h"
#include "platform/ObjectRefs.h"

void HeadstartScreen::VisitFields(engine::FieldVisitor& v) {
    v.Field("missionPanels", missionPanels);
    v.Field("tutorialText", tutorialText);
}

void HeadstartScreen::SetMissionData() { MissionPanelSetter::FillPanels(missionPanels, true); }

void HeadstartScreen::SetScreen() {
    for (const char* group : {"CarCaptureInProgressGroup", "CarNotAvailableGroup", "TutorialGroup"})
        if (engine::Transform* child = transform().Find(group)) child->sceneObject().SetActive(false);
    TutorialManager* tutorial = GameController::instance ? GameController::instance->tutorialManager : nullptr;
    // A missing game controller or tutorial manager ends here too, with all three groups hidden.
    if (!tutorial || tutorial->GetTutorialStage() != TutorialStage::CaptureCar) return;
    if (tutorialText) engine::ObjectRefs::SetText(tutorialText, RunText::GetText("Tutorial_StealThatCar"));
    // Shown last, so the group appears with its text already set.
    if (engine::Transform* group = transform().Find("TutorialGroup")) group->sceneObject().SetActive(true);
}
