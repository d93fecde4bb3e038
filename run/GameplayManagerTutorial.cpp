// GameplayManager: the calls of the tutorial run, its end and its rewind.
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "run/GameplayManager.h"
#include "run/Randomizer.h"
#include "run/TrafficLevel.h"
#include "run/VehicleManager.h"

// The flags must change before Death, which reads gameContinuedFromTutorialMode to shorten the
// menu wait and to hold back the leaderboard score.
void GameplayManager::InGameTutorialFinished() {
    engine::Time::SetTimeScale(1);
    tutorialMode = false;
    gameContinuedFromTutorialMode = true;
    SignalTrafficLevel(TrafficLevel::Light);
    if (randomizer) randomizer->SetInstantiateFromVisualEnd();
    Death(false);
}

// Restores the saved distance and score, then moves the ridden vehicle back along z, keeping x and
// setting y to 0: from z 500 with distance 40 it lands at 460. Without a ridden vehicle the run
// goes on through ContinueGame.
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
