/*
 * Runs the offer's countdown in OnUpdate and redraws the button through SetVisible while it
 * blinks. The count text is written on the first enable and again at each visible blink, so it
 * follows the run manager's current number.
 */
#include "run_screens/HeadstartButton.h"

#include <cmath>
#include <string>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "run/GameplayManager.h"
#include "run/RunText.h"
#include "platform/ObjectRefs.h"

namespace {
std::string HeadstartCountText() {
    return std::to_string(GameplayManager::instance ? GameplayManager::instance->GetHeadstartCount() : 0);
}

engine::Image* ImageAt(engine::Transform& root, const char* path) {
    engine::Transform* child = root.Find(path);
    return child ? child->sceneObject().GetComponent<engine::Image>() : nullptr;
}
}  // namespace

void HeadstartButton::OnEnable() {
    if (shownBefore) return;
    shownBefore = true;
    if (engine::Transform* value = transform().Find("HeadstartButton/Value"))
        engine::ObjectRefs::SetText(&value->sceneObject(), HeadstartCountText());
}

void HeadstartButton::OnUpdate() {
    waitTime -= engine::Time::DeltaTime();
    // Withdrawal is checked before blinking and returns at once. The run manager is told first,
    // then the object switches itself off.
    if (waitTime < 0) {
        if (GameplayManager::instance) GameplayManager::instance->DidntUseHeadstart();
        sceneObject().SetActive(false);
        return;
    }
    // The sine has a period of about 0.31 s, so the button is shown and hidden for roughly 0.16 s
    // each, about six times in 2 s.
    if (waitTime < kBlinkSeconds) SetVisible(std::sin(20.0 * engine::Time::GameTime()) > 0);
}

void HeadstartButton::SetVisible(bool visible) {
    if (engine::Transform* value = transform().Find("HeadstartButton/Value"))
        engine::ObjectRefs::SetText(&value->sceneObject(), visible ? HeadstartCountText() : "");
    if (engine::Image* icon = ImageAt(transform(), "HeadstartButton/Icon")) icon->SetEnabled(visible);
    // The button's image stays enabled and only turns transparent, unlike the icon, which is
    // disabled.
    if (engine::Image* button = ImageAt(transform(), "HeadstartButton"))
        button->color = visible ? engine::Color::White() : engine::Color(1, 1, 1, 0);
}
