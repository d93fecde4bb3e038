/*
 * Takes a collectable from lying on the road to being removed through the pool. OnUpdate measures
 * its distance to the collector until it is near enough, reports it, and from the next frame on
 * moves the visual with FlyIn. The collected flag switches from measuring to flying, and finished
 * ends the work once the object is handed over.
 */
#include "run/Collectable.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "run/CashMultiplier.h"
#include "run/GameplayManager.h"
#include "run/PoolManager.h"
#include "run/RoadEffects.h"

void Collectable::VisitFields(engine::FieldVisitor& v) {
    v.Field("collectableType", collectableType);
    v.Field("squareDistanceToCheck", squareDistanceToCheck);
    v.Field("collectedParticles", collectedParticles);
}

// Keeps the rarity within 1 to 3: 0 becomes 1 and 7 becomes 3.
void Collectable::SetMysteryBoxRarity(int givenRarity) { mysteryBoxRarity = std::clamp(givenRarity, 1, 3); }

void Collectable::OnCreate() {
    FindCollector();
    engine::Transform* visual = transform().Find("Visual");
    // Without a "Visual" child the object itself is measured and moved.
    myVisualTransform = visual ? visual : &transform();
}

void Collectable::FindCollector() {
    engine::Transform* player = GameplayManager::playerTransform.Get();
    collectorTransform = player ? player->Find("Collector") : nullptr;
}

void Collectable::OnUpdate() {
    GameplayManager* run = GameplayManager::instance.Get();
    if (finished || !run || run->dead || run->gamePaused || run->almostDead) return;
    // The player may not have existed at creation, so the lookup is repeated until it succeeds.
    if (!collectorTransform) FindCollector();
    engine::Transform* collector = collectorTransform.Get();
    engine::Transform* visual = myVisualTransform.Get();
    if (!collector || !visual) return;
    if (!collected) {
        // Both sides are squared, which saves a root: the default 10 means a reach of about 3.16
        // units.
        if ((visual->position() - collector->position()).SqrMagnitude() < squareDistanceToCheck) {
            // Set together with the report, so the reward is given once although the flight takes
            // more frames.
            collected = true;
            Report();
        }
        return;
    }
    FlyIn(*collector);
}

void Collectable::Report() {
    GameplayManager* run = GameplayManager::instance.Get();
    switch (collectableType) {
        case CollectableType::CashPile: run->CashPileCollected(); break;
        case CollectableType::CashBag: run->CashBagCollected(); break;
        case CollectableType::MysteryBox: run->MysteryBoxCollected(mysteryBoxRarity); break;
        case CollectableType::Cash: run->CashCollected(myVisualTransform->position()); break;
    }
}

void Collectable::FlyIn(engine::Transform& collector) {
    engine::Transform& visual = *myVisualTransform;
    const float speed = GameplayManager::instance->GetGameSpeed();
    // At speed 1 and 0.02 s this is 0.5, half the remaining way. The cap at 1 matters because
    // LerpUnclamped would overshoot the collector on a slow frame.
    const float fraction = std::min(1.0f, 25 * engine::Time::DeltaTime() * speed);
    visual.SetPosition(engine::Vector3::LerpUnclamped(visual.position(), collector.position(), fraction));
    // A squared distance again: the flight ends within about 1.22 units.
    if ((visual.position() - collector.position()).SqrMagnitude() >= 1.5f) return;
    engine::SceneObject* effect = RoadEffects::SpawnParticles(collectedParticles, collector.position());
    // A mystery box has no cash value to show, so its effect gets no cash type.
    if (effect && collectableType != CollectableType::MysteryBox)
        if (engine::Transform* group = effect->transform().Find("MultiplierGroup"))
            if (CashMultiplier* text = group->sceneObject().GetComponent<CashMultiplier>())
                text->cashType = collectableType;
    finished = true;
    PoolManager::RemoveCollectable(&sceneObject());
}
