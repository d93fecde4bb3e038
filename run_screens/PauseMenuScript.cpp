/*
 * Fills the pause screen's mission rows, with claim buttons off, and puts its main groups in their
 * fixed places.
 */
#include "run_screens/PauseMenuScript.h"

#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "run_screens/MissionPanelSetter.h"

namespace {
// A missing child is skipped. The position counts as anchored for a RectTransform and as local for
// any other transform.
void PlaceChild(engine::Transform& screen, const char* path, const engine::Vector3& position) {
    engine::Transform* child = screen.Find(path);
    if (!child) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(child)) rect->SetAnchoredPosition3D(position);
    else child->SetLocalPosition(position);
}
}  // namespace

void PauseMenuScript::VisitFields(engine::FieldVisitor& v) { v.Field("missionPanels", missionPanels); }

void PauseMenuScript::SetMissionData() { MissionPanelSetter::FillPanels(missionPanels, false); }

void PauseMenuScript::SetScreen() {
    if (engine::Transform* group = transform().Find("CarCaptureInProgressGroup")) group->sceneObject().SetActive(false);
    PlaceChild(transform(), "Banner", {-2.75f, 112, 0});
    PlaceChild(transform(), "MissionsGroup", {0, 0, 0});
}
