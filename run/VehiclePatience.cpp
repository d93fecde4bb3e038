// Vehicle: the patience value and its upgrade, the warning icon and the
// heading wobble added while ridden.
#include <cmath>

#include "data/InventoryManager.h"
#include "data/SportsCarInventory.h"
#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/scene/Instantiate.h"
#include "run/Vehicle.h"
#include "run/WTFAngry.h"

namespace {
// The reward of the first upgrade record with that id, when the collection owns it.
bool ActiveUpgradeReward(int vehicleID, CarCollectionUpgradesIDs id, float& reward) {
    // Without a collection, a matching car or an active upgrade the result is false and `reward`
    // is left untouched, so callers should read it only on true.
    const auto& cars = InventoryManager::SportsCars();
    if (!cars) return false;
    const SportsCarDataPtr car = cars->GetCarForID(vehicleID);
    if (!car || !car->HasActiveUpgrade(id)) return false;
    for (const auto& upgrade : car->upgrades)
        if (upgrade && upgrade->id == static_cast<int>(id)) {
            reward = upgrade->reward;
            return true;
        }
    return false;
}
}  // namespace

// Adds the reward on the way out and leaves the stored `angryLimit` alone: 10 with a reward of 5
// reads as 15, however often it is asked.
float Vehicle::GetAngryLimit() const {
    float reward = 0;
    if (ActiveUpgradeReward(vehicleID, CarCollectionUpgradesIDs::Velmoor, reward)) return angryLimit + reward;
    return angryLimit;
}

// With `angryLimit` 10 and a reward of 0.5 the result is 0.1 + 0.5 + 1 = 1.6. `PatienceStep`
// drains that limit during the ride, so the first part shrinks the longer the rider stays.
float Vehicle::GetJumpUpgradeMultiplier() const {
    float reward = 0;
    if (ActiveUpgradeReward(vehicleID, CarCollectionUpgradesIDs::Jump, reward)) return angryLimit * 0.01f + reward + 1;
    return 1;
}

// The old icon goes first, so the vehicle holds at most one. If there is no "WTFGroup" child the
// icon is told to follow null and destroys itself on its next step.
void Vehicle::SpawnWTFAngry() {
    DestroyWTF();
    if (!myAngry.empty()) {
        engine::SceneObject* icon = engine::Instantiate(myAngry);
        wtfAngry = icon;
        if (WTFAngry* follow = icon ? icon->GetComponent<WTFAngry>() : nullptr)
            follow->SetTransformToFollow(transform().Find("WTFGroup"));
    }
    // Starts the short wobble that `UpdateWobbleTerms` fades out; it is set even when no icon was
    // created.
    if (!tutorialFrontCar) wtfRotationSinMultiplier = 2.5f;
}

void Vehicle::DestroyWTF() {
    if (engine::SceneObject* icon = wtfAngry.Get()) engine::SceneObject::Destroy(icon);
    wtfAngry.Reset();
}

// Each term is a sine whose amplitude decays after use, so the frame that starts a shake gets its
// full strength.
float Vehicle::UpdateWobbleTerms(float dt) {
    using engine::Mathf::Lerp;
    const float time = static_cast<float>(engine::Time::GameTime());
    // Stronger shakes swing slower and last longer: a value of 7 gives t 0.5, hence a frequency of
    // 15 and a decay rate of 0.8.
    const float t = engine::Mathf::InverseLerp(5, 9, bullRotationCurrentValueToSetTo);
    bullAdditionalRotation = std::sin(Lerp(18, 12, t) * time) * bullRotationSinMultiplier;
    bullRotationSinMultiplier = Lerp(bullRotationSinMultiplier, 0, Lerp(1, 0.6f, t) * dt);
    wtfAdditionalRotation = std::sin(time * 23) * wtfRotationSinMultiplier;
    // With a frame time of 0.02 this takes off a tenth per frame, so 2.5 drops to 2.25 after the
    // first.
    wtfRotationSinMultiplier = Lerp(wtfRotationSinMultiplier, 0, dt * 5);
    return bullAdditionalRotation + wtfAdditionalRotation;
}
