#pragma once
// The player character on the scene object "Player": its skin at the start of
// a run, the flight after a jump with the targeting ring ("Lasso" child), the
// glide onto a caught vehicle, the seat on a vehicle, the landing on the road
// and the death slide. It publishes the player position to the run manager
// while it moves itself; the ridden vehicle publishes it while riding.
// Main loop only.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Quaternion.h"
#include "platform/Vector2.h"
#include "run/CharacterSkinType.h"

namespace engine {
class Transform;
class SceneObject;
}  // namespace engine
class CharacterAnimation;
class SportsCarData;

enum class PlayerState { Mounted = 0, InJump = 1, GoingTowardsCar = 2, Death = 3 };

class Character : public engine::Component {
public:
    PlayerState playerState = PlayerState::Mounted;
    engine::Vector2 jumpVector;
    float currentUpwardVelocity = 0;
    float jumpHeight = 10;
    float mountingSpeed = 15;
    engine::Transform* lasso = nullptr;
    float lassoRadius = 8;
    float lassoOffset = 2;
    float lassoRotationSpeed = 10;
    float lassoRotation = 0;
    bool groundHit = false;
    float mountingSpeedFactor = 1;
    float deadForwardFactor = 3;
    float normalJumpFactor = 5;
    engine::Quaternion wantedJumpRotation;
    engine::TemplateRef landingParticles;
    engine::TemplateRef deathParticles;
    bool clampingStart = false;
    float sidesClampLimit = 14.5f;
    std::shared_ptr<SportsCarData> previousVehicleForLassoSize;

    // Skin.
    std::vector<engine::TemplateRef> allCharacters;
    CharacterSkinType currentCharacterSkin = CharacterSkinType::Ferrow1;
    CharacterAnimation* characterAnimation = nullptr;
    engine::Ref<engine::SceneObject> skinInstance;

    void VisitFields(engine::FieldVisitor& v) override;

    void Jump(engine::Vector2 v);
    void StartGoingTowardsVehicle(engine::Transform* seat);
    void MountPlayerOnVehicle(engine::Transform* vehicle, bool jumped);
    void SetPlayerPositionVariable();
    engine::Transform* GetLasso();
    void EnableLasso();
    void DisableLasso();
    void Death();
    void Revive();
    // The StickTheLanding factor of the ring (remembers the car record used).
    float LassoSizeFactor();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void InstantiateCurrentCharacterSkin();
    void Flight(float dt);
    void PlaceLasso(float dt);
    void Glide(float dt);
    void LandOnRoad();
    engine::Sequence DeathSlide();
    void PublishPosition() { SetPlayerPositionVariable(); }
};
