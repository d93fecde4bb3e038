/*
 * Runs a particle effect: each update ages and moves the live particles, emits new ones and then
 * checks whether the effect has ended. Play and Stop switch the state that decides which step
 * runs. Emission over time builds up a fractional debt that is paid in whole particles, while
 * bursts go straight to Emit. A finite effect stays in the playing state until its last particle
 * is gone, and the stop action follows from that.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/FieldVisitor.h"
#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace engine {
namespace {
// Rounding slack of the emission debt: a debt this close to a whole particle emits it.
constexpr double kEmitSlack = 1e-6;
// Point n of the R2 sequence mapped onto the unit sphere.
Vector3 SequenceDirection(unsigned long n) {
    double u = std::fmod(0.5 + 0.7548776662466927 * static_cast<double>(n), 1.0);
    double v = std::fmod(0.5 + 0.5698402909980532 * static_cast<double>(n), 1.0);
    // An even spread of u gives an even spread of height, which covers the sphere evenly by area.
    // For n = 0, u and v are 0.5, so z is 0, r is 1 and the direction is (-1, 0, 0).
    double z = 1.0 - 2.0 * u;
    double r = std::sqrt(std::max(0.0, 1.0 - z * z));
    double phi = 2.0 * Mathf::PI * v;
    return {static_cast<float>(r * std::cos(phi)), static_cast<float>(z), static_cast<float>(r * std::sin(phi))};
}
}  // namespace

void ParticleSystem::VisitFields(FieldVisitor& v) {
    v.Field("duration", duration);
    v.Field("looping", looping);
    v.Field("playOnAwake", playOnAwake);
    v.Field("startLifetime", startLifetime);
    v.Field("startSpeed", startSpeed);
    v.Field("startSize", startSize);
    v.Field("startColor", startColor);
    v.Field("gravityModifier", gravityModifier);
    v.Field("spread", spread);
    v.Field("maxParticles", maxParticles);
    v.Field("burstCount", burstCount);
    v.Field("material", materialName);
    v.Field("emissionEnabled", emission.enabled);
    v.Field("rateOverTime", emission.rateOverTime);
    v.Field("stopAction", stopAction);
}

void ParticleSystem::Play() {
    // Calling Play while already playing keeps the clock and the debt, and just adds another
    // burst.
    if (state_ != State::Playing) {
        playTime_ = 0;
        emitDebt_ = 0;
    }
    state_ = State::Playing;
    played_ = true;
    if (burstCount > 0) Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    // played_ stays set, so the stop action can still run in a later Simulate once no particles
    // remain.
    state_ = State::Stopped;
    emitDebt_ = 0;
    if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

bool ParticleSystem::isEmitting() const {
    return state_ == State::Playing && emission.enabled && (looping || playTime_ < duration);
}

void ParticleSystem::Emit(int count) {
    Transform& t = transform();
    Vector3 origin = t.position();
    Vector3 up = t.up();
    float s = Mathf::Clamp01(spread);
    // The cap is tested before each particle; those over it are dropped, not postponed. A negative
    // maxParticles counts as 0.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < std::max(0, maxParticles); ++i) {
        // sequence_ carries on across calls and restarts, so successive emissions do not repeat
        // the same directions.
        Vector3 dir = (up * (1 - s) + SequenceDirection(sequence_++) * s).Normalized();
        // At spread 0.5 a direction opposite to up cancels the sum, so up is used instead.
        if (dir.SqrMagnitude() == 0) dir = up;
        Particle p;
        p.position = origin;
        p.velocity = dir * startSpeed;
        p.lifetime = startLifetime;
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnUpdate() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    switch (state_) {
        case State::Playing: StepPlaying(dt); break;
        case State::Stopped: StepStopped(dt); break;
    }
    EndIfDone();
}

void ParticleSystem::EndIfDone() {
    if (!played_ || state_ != State::Stopped || !particles_.empty()) return;
    // Cleared before the action, so it runs once for each played run.
    played_ = false;
    if (stopAction == ParticleStopAction::Destroy) SceneObject::Destroy(&sceneObject());
}

void ParticleSystem::StepPlaying(float dt) {
    // Moving comes first, so particles emitted in this step start at the origin with age 0.
    MoveParticles(dt);
    // Counts just the part of the step inside the duration: with duration 5, playTime_ 4.75 and dt
    // 0.5, it is 0.25. The clamp needs dt of at least 0, which Simulate ensures.
    float emitting = looping ? dt : std::clamp(duration - playTime_, 0.0f, dt);
    playTime_ += dt;
    if (emission.enabled && emission.rateOverTime > 0 && emitting > 0) {
        emitDebt_ += static_cast<double>(emission.rateOverTime) * emitting;
        // At rate 10 and dt 0.25 the debt is 2.5: two are emitted and 0.5 is kept, so the next
        // step reaches 3. The slack can push the remainder slightly below zero, hence the max
        // below.
        int n = static_cast<int>(std::floor(emitDebt_ + kEmitSlack));
        emitDebt_ = std::max(0.0, emitDebt_ - n);
        Emit(n);
    }
    if (!looping && playTime_ >= duration && particles_.empty()) state_ = State::Stopped;
}

void ParticleSystem::StepStopped(float dt) { MoveParticles(dt); }

void ParticleSystem::MoveParticles(float dt) {
    Vector3 gravity = Vector3(0, -9.81f, 0) * gravityModifier;
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so the new speed already counts in this step.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        particles_.end());
}

}  // namespace engine
