/*
 * Writes the amount for its kind of cash into the text on the "Visual" child, then moves and fades
 * that text frame by frame. OnStart stores the two colours that OnUpdate blends between, and
 * colorLerp holds the progress of the fade.
 */
#include "run/CashMultiplier.h"

#include <algorithm>
#include <string>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/render/WorldText.h"
#include "run/GameplayManager.h"

namespace {
engine::WorldText* TextOf(const engine::Transform& t) {
    engine::Transform* visual = t.Find("Visual");
    return visual ? visual->sceneObject().GetComponent<engine::WorldText>() : nullptr;
}
}  // namespace

void CashMultiplier::OnStart() {
    engine::WorldText* text = TextOf(transform());
    if (!text) return;
    startingColor = text->color;
    // Both ends share the same red, green and blue, so just the alpha changes.
    endingColor = startingColor;
    endingColor.a = 0;
    GameplayManager* run = GameplayManager::instance.Get();
    if (!run) return;
    switch (cashType) {
        case CollectableType::CashPile: text->text = "$" + std::to_string(run->GetCashPileCollectedValue()); break;
        case CollectableType::CashBag: text->text = "$" + std::to_string(run->GetCashBagCollectedValue()); break;
        case CollectableType::Cash: text->text = "$" + std::to_string(run->GetCurrentSingleCashValue()); break;
        case CollectableType::MysteryBox: break;
    }
}

void CashMultiplier::OnUpdate() {
    const float dt = engine::Time::DeltaTime();
    engine::Transform& t = transform();
    // The cap matters because the blend is unclamped: a 0.5 s frame would give 2 and overshoot the
    // target.
    t.SetLocalPosition(engine::Vector3::LerpUnclamped(t.localPosition(), {0, 7, 3.5f}, std::min(1.0f, 4 * dt)));
    if (engine::WorldText* text = TextOf(t))
        text->color = engine::Color::Lerp(startingColor, endingColor, std::min(1.0f, colorLerp));
    // Advanced after the colour is written, so the first frame shows the starting colour.
    colorLerp += 3 * dt;
}
