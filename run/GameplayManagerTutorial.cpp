// GameplayManager: the calls of the tutorial run, its end and its rewind.
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "run/GameplayManager.h"
#include "run/Randomizer.h"
#include "run/VehicleManager.h"

namespace {
// The traffic level of the road once the tutorial hands over.
constexpr int kTrafficAfterTutorial = 1;
}  // namespace

void GameplayManager::InGameTutorialFinished() {
    engine::Time::SetTimeScale(1);
    tutorialMode = false;
    gameContinuedFromTutorialMode = true;
    SignalTrafficLevel(kTrafficAfterTutorial);
    if (randomizer) randomizer->SetInstantiateFromVisualEnd();
    Death(false);
}

void GameplayManager::MakePlayerBack(float distance, float savedDistance, float savedScore) {
    floatDistanceTravelled = savedDistance;
    floatCurrentScore = savedScore;
    engine::Transform* ridden = vehicleManager ? vehicleManager->GetMountedVehicle() : nullptr;
    if (!ridden) {
        ContinueGame(false, true);
        return;
    }
    const engine::Vector3 p = ridden->localPosition();
    ridden->SetLocalPosition({p.x, 0, p.z - distance});
}
