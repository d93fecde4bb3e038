#pragma once
// The pre-run screen in front of every run outside the tutorial run: the
// three active missions (claimable here) and, at the menu tutorial's capture
// stage, a tutorial hint. Opened and filled by SetHeadstartMenu of
// IngameMenuController; its Play button calls the run manager. Main loop only.
#include <vector>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class HeadstartScreen : public engine::Component {
public:
    std::vector<engine::ObjectRef<engine::Transform>> missionPanels;  // three rows, in panel order
    engine::ObjectRef<engine::SceneObject> tutorialText;              // may be unset

    void VisitFields(engine::FieldVisitor& v) override;

    void SetMissionData();
    void SetScreen();
};
