/*
 * Shows one mission in a row of a screen and slides that row sideways. FillPanels picks the active
 * missions and gives each row its own through SetMission, which keeps the mission for later
 * queries and derives the status to show from its progress. StartAnimation raises the sliding flag
 * and runs PanelAnimation; a slide that runs out and one cut short by OnDisable both finish in
 * EndSlide, which lowers the flag and informs GameplayManager.
 */
#include "run_screens/MissionPanelSetter.h"

#include "data/InventoryManager.h"
#include "data/MissionsManager.h"
#include "data/ProgressManager.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "run/GameplayManager.h"
#include "run/RunText.h"
#include "run_screens/IngameMenuController.h"
#include "platform/ObjectRefs.h"

namespace {
// Only x changes; y and z keep their scene values. A RectTransform is moved by its anchored
// position, any other transform by its local one.
void SetRowX(engine::Transform& t, float x) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&t)) {
        engine::Vector3 p = rect->anchoredPosition3D();
        p.x = x;
        rect->SetAnchoredPosition3D(p);
        return;
    }
    engine::Vector3 p = t.localPosition();
    p.x = x;
    t.SetLocalPosition(p);
}

// The run manager's easing curve; a straight line when there is none.
float SlideCurve(float t) {
    if (!GameplayManager::instance || GameplayManager::instance->GetElasticIn().keys.empty()) return t;
    return GameplayManager::instance->GetElasticIn().Evaluate(t);
}

// The status a row shows: nothing done reads as not started, all steps done
// (and not yet collected) as completed.
MissionStatus ShownStatus(const Mission& mission) {
    // Progress is tested before the stored status. With a target of 5, a counter of 0 shows
    // Unstarted whatever is stored, 3 shows the stored status, and 5 shows Completed unless the
    // reward has been collected.
    if (mission.progressCounter < 1) return MissionStatus::Unstarted;
    if (mission.progressCounter >= mission.targetCount && mission.status != MissionStatus::RewardCollected)
        return MissionStatus::Completed;
    return mission.status;
}
}  // namespace

void MissionPanelSetter::SetChildActive(const char* path, bool active) const {
    if (engine::Transform* child = transform().Find(path)) child->sceneObject().SetActive(active);
}

void MissionPanelSetter::SetChildText(const char* path, const std::string& text) const {
    if (engine::Transform* child = transform().Find(path)) engine::ObjectRefs::SetText(&child->sceneObject(), text);
}

void MissionPanelSetter::SetMission(const MissionPtr& givenMission, bool enableButtons) {
    // Stored even when null, which makes GetCanSkip return false for an empty row.
    associatedMission = givenMission;
    if (!givenMission) {
        sceneObject().SetActive(false);
        return;
    }
    const Mission& mission = *givenMission;
    const MissionStatus shown = ShownStatus(mission);
    SetChildText("MissionDescription", mission.descripttion);
    SetChildText("RewardGroup/GearCountText",
                 IngameMenuController::FormatWhole(mission.reward ? mission.reward->Amount() : 0));

    // Both widgets are optional: each pointer stays null when the child or its component is
    // missing, and is tested before use.
    engine::Text* description = nullptr;
    if (engine::Transform* t = transform().Find("MissionDescription"))
        description = t->sceneObject().GetComponent<engine::Text>();
    engine::Image* fill = nullptr;
    if (engine::Transform* t = transform().Find("StatusImage/StatusImageCompleted"))
        fill = t->sceneObject().GetComponent<engine::Image>();

    switch (shown) {
        case MissionStatus::Unstarted:
            if (description) description->color = engine::Color::White();
            SetChildText("StatusText", "");
            SetChildText("StatusNumbersGroup/Progress", "");
            SetChildText("StatusNumbersGroup/Total", "");
            if (fill) fill->SetFillAmount(0);
            SetChildActive("ClaimButton", false);
            break;
        case MissionStatus::Active:
            if (description) description->color = engine::Color::White();
            SetChildText("StatusText", "In Progress...");
            SetChildText("StatusNumbersGroup/Progress", IngameMenuController::FormatWhole(mission.progressCounter));
            SetChildText("StatusNumbersGroup/Total", "/" + IngameMenuController::FormatWhole(mission.targetCount));
            // The casts keep the fraction, so 3 of 4 fills 0.75 where integer division would give
            // 0. The target test guards against dividing by zero.
            if (fill)
                fill->SetFillAmount(mission.targetCount > 0 ? static_cast<float>(mission.progressCounter) /
                                                                  static_cast<float>(mission.targetCount)
                                                            : 0.0f);
            SetChildActive("ClaimButton", false);
            break;
        case MissionStatus::Completed:
            if (description) description->color = engine::Color(0.5f, 0.5f, 0.5f);
            SetChildText("StatusText", "Completed");
            SetChildText("StatusNumbersGroup/Progress", "");
            SetChildText("StatusNumbersGroup/Total", "");
            if (fill) fill->SetFillAmount(1);
            SetChildActive("ClaimButton", true);
            break;
        // Leaves the texts, colour and fill as the row last had them.
        case MissionStatus::RewardCollected: break;
    }
    // Has to follow the switch, because it overrides the claim button that a completed mission has
    // just switched on.
    if (!enableButtons) SetChildActive("ClaimButton", false);
    SetChildActive("SkipButton", false);
}

void MissionPanelSetter::DisableClaimButton() { SetChildActive("ClaimButton", false); }

bool MissionPanelSetter::GetCanSkip() const {
    const auto& wallet = InventoryManager::Currencies();
    // Each pointer is tested before it is used, so a missing mission, skip cost or wallet gives
    // false.
    return associatedMission && associatedMission->skipCost && wallet &&
           wallet->CanAfford(*associatedMission->skipCost);
}

void MissionPanelSetter::StartAnimation(bool goingOut) {
    SetChildActive("SkipButton", false);
    // Also true for an active row under a hidden parent. No slide starts then, so no
    // PanelAnimationFinished call follows from here.
    if (!sceneObject().activeInHierarchy()) {
        SetRowX(transform(), 0);
        return;
    }
    sliding = true;
    StartSequence(PanelAnimation(goingOut), "PanelAnimation");
}

void MissionPanelSetter::OnDisable() {
    if (!sliding) return;
    // The sequence is stopped first so that it cannot move the row again. The row then goes to x 0
    // whichever way it was sliding.
    StopSequence("PanelAnimation");
    SetRowX(transform(), 0);
    EndSlide();
}

void MissionPanelSetter::EndSlide() {
    // Lowered before the manager is called, so a slide started from inside that call keeps its own
    // raised flag.
    sliding = false;
    if (GameplayManager::instance) GameplayManager::instance->PanelAnimationFinished();
}

engine::Sequence MissionPanelSetter::PanelAnimation(bool goingOut) {
    // Both directions move towards larger x: a leaving row goes from 0 to 200, an arriving one
    // from -200 to 0.
    const float start = goingOut ? 0.0f : -kSlideDistance;
    const float end = goingOut ? kSlideDistance : 0.0f;
    SetRowX(transform(), start);
    float t = 0;
    while (t <= 1.0f) {
        const float curve = SlideCurve(t);
        // For an arriving row, a curve value of 0.5 gives -200 + 200 * 0.5 = -100. The curve is
        // not clamped, so values above 1 carry the row past its end.
        SetRowX(transform(), start + (end - start) * curve);
        t += engine::Time::DeltaTime();
        co_await engine::EndOfFrame{};
    }
    EndSlide();
}

void MissionPanelSetter::FillPanels(const std::vector<engine::ObjectRef<engine::Transform>>& panels,
                                    bool enableButtons) {
    if (GameplayManager::instance && !GameplayManager::instance->GetStartedFromMenu()) return;
    const auto& missions = ProgressManager::MissionsManager();
    // One index serves panels and missions, so a skipped panel does not shift the rows after it.
    // With two active missions the third row gets a null mission and is hidden.
    for (std::size_t i = 0; i < panels.size() && i < 3; ++i) {
        if (!panels[i]) continue;
        MissionPanelSetter* row = panels[i]->sceneObject().GetComponent<MissionPanelSetter>();
        if (!row) continue;
        MissionPtr mission;
        if (missions && i < missions->ActiveMissions().size()) mission = missions->ActiveMissions()[i];
        row->SetMission(mission, enableButtons);
    }
}
