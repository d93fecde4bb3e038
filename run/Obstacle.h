#pragma once
// Every obstacle, spike strip and sink hole on the road (physics layer 10):
// the values vehicles read when they hit it, its reaction to a hit (effect,
// removal when destructible) and its trigger: a vehicle entering the trigger
// of obstacle id 3 (sink hole) is handed to its sink-hole hit, any other id
// counts as spikes. Any operation may be called from a contact callback.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

enum class ObstacleType { normal = 0, spikes = 1 };

class Obstacle : public engine::Component {
public:
    static constexpr int kRockID = 1;
    static constexpr int kSinkHoleID = 3;
    static constexpr int kRiddenOnlyID = 5;

    int obstacleID = 0;
    ObstacleType obstacleType = ObstacleType::normal;
    engine::TemplateRef hitParticles;
    float healthReduction = 0.1f;
    bool alreadyHit = false;
    bool destructible = true;

    void VisitFields(engine::FieldVisitor& v) override;

    void GotHit(bool hitByPlayerCar);
    int GetObstacleID() const { return obstacleID; }
    bool GetAlreadyHit() const { return alreadyHit; }
    float GetHealthReduction() const { return healthReduction; }
    bool IsDestructible() const { return destructible; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
