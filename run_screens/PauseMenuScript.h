#pragma once
// The pause screen: the three active missions with their progress, without
// claim buttons. Opened and filled by SetPauseMenu of IngameMenuController
// (SetMissionData, SetHUD, SetScreen in that order); its buttons belong to the
// controller and the run manager. Main loop only.
#include <vector>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class PauseMenuScript : public engine::Component {
public:
    std::vector<engine::ObjectRef<engine::Transform>> missionPanels;  // three rows, in panel order

    void VisitFields(engine::FieldVisitor& v) override;

    void SetMissionData();
    void SetScreen();
    void SetHUD() {}
};
