// Character: the landing on the road, the death slide and the revive.
#include "platform/Mathf.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/scene/Instantiate.h"
#include "run/Character.h"
#include "run/CharacterAnimation.h"
#include "run/GameplayManager.h"

// Ends a jump on the bare road instead of on a vehicle: snaps the height to 0, takes the wanted
// jump rotation and passes the fall to the run manager.
void Character::LandOnRoad() {
    engine::Transform& t = transform();
    t.SetRotation(wantedJumpRotation);
    groundHit = true;
    const engine::Vector3 p = t.position();
    t.SetPosition({p.x, 0, p.z});
    if (GameplayManager* run = GameplayManager::instance.Get()) {
        // A run that is already ending keeps its first death reason and is not sent through
        // ContinueBeforeDeath a second time.
        const bool dying = run->almostDead || run->dead;
        // With no health left, the reason set earlier stands, so the fall is not blamed on a
        // missed jump.
        if (!dying && run->GetPlayerHealth() > 0) run->SetDeathReason("missed-jump");
        if (!dying) run->ContinueBeforeDeath();
    }
    DisableLasso();
}

void Character::Death() {
    DisableLasso();
    // A slide still running is stopped first, so two sequences never move the character at once.
    StopSequence("DeathSlide");
    StartSequence(DeathSlide(), "DeathSlide");
}

engine::Sequence Character::DeathSlide() {
    engine::Transform& t = transform();
    // Waits for the character to come down. The loop itself only holds x within the side limits;
    // the height is lowered elsewhere.
    while (t.position().y > 0) {
        engine::Vector3 local = t.localPosition();
        local.x = engine::Mathf::Clamp(local.x, -sidesClampLimit, sidesClampLimit);
        t.SetLocalPosition(local);
        co_await engine::EndOfFrame{};
    }
    if (!deathParticles.empty())
        if (engine::SceneObject* effect = engine::Instantiate(deathParticles, &t))
            engine::SceneObject::Destroy(effect, 2);
    if (characterAnimation) characterAnimation->Death();
    engine::Vector3 dest = t.position() + t.forward() * 10;
    // A slide aimed off the road is shortened sideways and also turns the character straight. With
    // a limit of 4, a target x of 8 becomes 4 and sets clampingStart.
    if (dest.x < -sidesClampLimit || dest.x > sidesClampLimit) clampingStart = true;
    dest.x = engine::Mathf::Clamp(dest.x, -sidesClampLimit, sidesClampLimit);
    while (true) {
        const float dt = engine::Time::DeltaTime();
        // Covers a share of the remaining distance per frame, 5% at 0.02 s, so it slows down and
        // would not exactly arrive; coming within 1 unit ends the slide.
        t.SetPosition(engine::Vector3::Lerp(t.position(), dest, dt * 2.5f));
        if (clampingStart)
            t.SetRotation(engine::Quaternion::Slerp(t.rotation(), engine::Quaternion::Identity(),
                                                    engine::Mathf::Clamp01(dt * 5)));
        if ((t.position() - dest).SqrMagnitude() < 1) {
            clampingStart = false;
            co_return;
        }
        co_await engine::EndOfFrame{};
    }
}

void Character::Revive() {
    // The slide has to stop before the state is reset, or it would keep pulling the character to
    // its old target.
    StopSequence("DeathSlide");
    groundHit = false;
    if (characterAnimation) characterAnimation->Revive();
    clampingStart = false;
}
