#pragma once
// One mission row of the pre-run screen, the pause screen or the
// death-missions popup: the mission's text, reward, progress and, once
// completed, the claim button (bound in the scene to GameplayManager's
// ClaimButton with this row). The claim slides the row out and the next
// mission in (StartAnimation, game time, on the run manager's easing curve);
// a hidden row does not slide and stands at x 0.
// The row's children are found by path (scene data). Main loop only.
#include <vector>

#include "data/Mission.h"
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class MissionPanelSetter : public engine::Component {
public:
    MissionPtr associatedMission;

    const MissionPtr& AssociatedMission() const { return associatedMission; }
    // With no mission the row is hidden (and stays hidden).
    void SetMission(const MissionPtr& givenMission, bool enableButtons);
    void DisableClaimButton();
    // True when the player can afford the mission's skip cost.
    bool GetCanSkip() const;
    void StartAnimation(bool goingOut);

    // Fills the rows on the given panels with active missions 0, 1 and 2 (in a
    // run opened from the menus, or outside a run).
    static void FillPanels(const std::vector<engine::ObjectRef<engine::Transform>>& panels, bool enableButtons);

    static constexpr float kSlideDistance = 200;

protected:
    // A row hidden mid-slide (its screen closed) ends the slide where the
    // slide would have ended, so the row is in place when the screen reopens.
    void OnDisable() override;

private:
    engine::Sequence PanelAnimation(bool goingOut);
    void SetChildActive(const char* path, bool active) const;
    void SetChildText(const char* path, const std::string& text) const;
    void EndSlide();

    bool sliding = false;
};
