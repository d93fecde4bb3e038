#pragma once
// The death-missions popup: the three active missions with their claim
// buttons, opened over the death screen by SetDeathMissionsPopup of
// IngameMenuController. Main loop only.
#include <vector>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class DeathMissionsPopup : public engine::Component {
public:
    std::vector<engine::ObjectRef<engine::Transform>> missionPanels;  // three rows, in panel order
    bool fromDeathScreen = false;

    void VisitFields(engine::FieldVisitor& v) override;

    void SetFromDeathScreen(bool value) { fromDeathScreen = value; }
    void SetScreen();
    void SetMissionData();
};
