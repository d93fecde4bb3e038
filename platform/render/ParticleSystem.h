#pragma once
// A particle system: emits particles from its object's position along its
// up axis (`spread` 0 straight up, 1 in every direction) at `emission`
// rate per second of game time, plus `burstCount` at every Play, and moves
// them each frame. Directions come from a fixed low-discrepancy sequence,
// so the simulation is deterministic and draws nothing from the game's
// random source. The front-end draws the live particles.
//
// isPlaying: from Play until Stop, or for a non-looping system until its
// `duration` has passed and its last particle has died. Once a played
// system has stopped and its last particle has died, the stop action Destroy
// destroys its object: a one-shot effect that goes by itself.
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vector3.h"

namespace engine {

struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
};

enum class ParticleStopAction { None = 0, Destroy = 1 };

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
};

class ParticleSystem : public Component {
public:
    // Configured values.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    float gravityModifier = 0.0f;
    float spread = 0.5f;
    int maxParticles = 1000;
    int burstCount = 0;
    std::string materialName;  // shared material whose colour tints the particles
    EmissionModule emission;
    ParticleStopAction stopAction = ParticleStopAction::None;

    void VisitFields(FieldVisitor& v) override;

    void Play();
    // Stops emitting; live particles fly on and die unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return state_ == State::Playing; }
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds since the last Play.
    float time() const { return playTime_; }

    // Advances the simulation by dt seconds (the frame loop calls it with the game frame time).
    void Simulate(float dt);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    enum class State { Stopped, Playing };
    void StepPlaying(float dt);
    void StepStopped(float dt);
    void MoveParticles(float dt);
    void EndIfDone();

    State state_ = State::Stopped;
    bool played_ = false;  // played since the last end
    float playTime_ = 0;
    double emitDebt_ = 0;
    unsigned long sequence_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine
