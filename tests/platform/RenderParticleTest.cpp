/*
 * Runs particle systems through simulated engine frames and checks how many particles live, when a
 * system counts as playing or ended, and what becomes of its object. The fixture's Make creates a
 * system with a given rate and lifetime, and RunFrames advances it by a fixed time step, which
 * makes the expected counts exact. A separate test at the end checks the trigger bookkeeping of
 * Animator.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"

using namespace engine;

namespace {

class RenderParticleTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Get().Reset(); }
    void TearDown() override { Engine::Get().Reset(); }
    ParticleSystem* Make(float rate, float lifetime) {
        auto* ps = SceneObject::Create("Smoke")->AddComponent<ParticleSystem>();
        ps->emission.rateOverTime = rate;
        ps->startLifetime = lifetime;
        return ps;
    }
};

// A lifetime of 100 s outlasts the run, so in those rows the count is everything emitted. At 7 per
// second and 0.02 s a frame is worth 0.14 of a particle; if the fraction were dropped each frame,
// none would ever appear, while carrying it over gives 7 after 50 frames. The fourth row emits 80
// in 2 s, but only those of the last 0.5 s remain: 40 * 0.5 = 20.
struct EmissionCase {
    float rate, frameTime;
    int frames;
    float lifetime;
    int expectedAlive;
};

// Alive = emitted in the last `lifetime` seconds.
const EmissionCase kEmissionCases[] = {
    {10, 0.1f, 10, 100, 10},     // 1 s at 10/s
    {7, 0.02f, 50, 100, 7},      // fractions carry over between frames
    {0.1f, 0.02f, 500, 100, 1},  // slow smoke: one every 10 s
    {40, 0.02f, 100, 0.5f, 20},  // steady state: rate x lifetime
    {0, 0.02f, 100, 100, 0},
};

class ParticleEmissionCases : public RenderParticleTest, public ::testing::WithParamInterface<EmissionCase> {};

TEST_P(ParticleEmissionCases, EmitsAtTheRateOverTime) {
    const EmissionCase& c = GetParam();
    ParticleSystem* ps = Make(c.rate, c.lifetime);
    Engine::Get().RunFrames(c.frames, c.frameTime);
    EXPECT_EQ(ps->particleCount(), c.expectedAlive);
    EXPECT_TRUE(ps->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleEmissionCases, ::testing::ValuesIn(kEmissionCases));

TEST_F(RenderParticleTest, RateChangesTakeEffectOnTheNextFrame) {
    ParticleSystem* ps = Make(0, 100);
    Engine::Get().RunFrames(10, 0.1f);
    EXPECT_EQ(ps->particleCount(), 0);
    // The second spent at rate 0 must not build up any credit, so one second at 20 per second
    // gives exactly 20.
    ps->emission.rateOverTime = 20;
    Engine::Get().RunFrames(10, 0.1f);
    EXPECT_EQ(ps->particleCount(), 20);
}

TEST_F(RenderParticleTest, ClearStopAndPlay) {
    ParticleSystem* ps = Make(10, 1);
    Engine::Get().RunFrames(5, 0.1f);
    // Clear removes the particles but leaves the system emitting, as the five new ones after the
    // next five frames show.
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());

    Engine::Get().RunFrames(5, 0.1f);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    int left = ps->particleCount();
    EXPECT_EQ(left, 5);
    // After these two frames the oldest particle is at most about 0.7 s old, within its lifetime
    // of 1 s. The ten frames that follow take all of them past it.
    Engine::Get().RunFrames(2, 0.1f);
    EXPECT_EQ(ps->particleCount(), left);  // no new ones; the old ones live out their second
    Engine::Get().RunFrames(10, 0.1f);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->burstCount = 3;
    // Play emits the burst at once, before any frame runs, so the count is 3 with nothing added by
    // the rate.
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 3);
    // With true, Stop also removes the living particles instead of letting them fly out.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(RenderParticleTest, NonLoopingSystemEndsAfterItsDurationAndLastParticle) {
    ParticleSystem* ps = Make(10, 0.5f);
    ps->looping = false;
    ps->duration = 1;
    ps->Play();
    Engine::Get().RunFrames(10, 0.1f);
    // Emission is over after 1 s, yet the system still counts as playing while particles live.
    // That differs from Stop(), after which isPlaying() is false at once. The last particles go
    // within 0.5 s, so 0.4 s later some remain and 0.6 s later none do.
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    int emitted = ps->particleCount();
    Engine::Get().RunFrames(4, 0.1f);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_LT(ps->particleCount(), emitted);
    Engine::Get().RunFrames(2, 0.1f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

// When a system with the stop action Destroy has ended, its object goes.
struct StopActionCase {
    const char* name;
    ParticleStopAction action;
    bool looping;
    bool played;           // Play() called (playOnAwake off)
    bool stopEarly;        // Stop() while particles fly
    int framesAlive;       // frames of 0.1 s after which the object still exists
    bool goneAfterSecond;  // gone after 2 s more
};

// Each played system bursts 5 particles that live 0.5 s, so after 4 frames (0.4 s) they still fly,
// and 2 s later they are long gone. The object must go only if the action is Destroy, the system
// was played, and it either does not loop or was stopped.
const StopActionCase kStopActionCases[] = {
    {"BurstLeavesWithItsLastParticle", ParticleStopAction::Destroy, false, true, false, 4, true},
    {"WithoutTheActionItStays", ParticleStopAction::None, false, true, false, 4, false},
    {"LoopingNeverEnds", ParticleStopAction::Destroy, true, true, false, 4, false},
    {"NeverPlayedStays", ParticleStopAction::Destroy, false, false, false, 4, false},
    {"StoppedLeavesWhenItsParticlesDie", ParticleStopAction::Destroy, true, true, true, 4, true},
};

class ParticleStopActionCases : public RenderParticleTest, public ::testing::WithParamInterface<StopActionCase> {};

TEST_P(ParticleStopActionCases, DestroysTheObjectOnceEnded) {
    const StopActionCase& c = GetParam();
    Engine::Get().HoldCreation();  // configured before it wakes
    ParticleSystem* ps = Make(0, 0.5f);
    ps->playOnAwake = false;
    ps->looping = c.looping;
    ps->duration = 0.2f;
    ps->burstCount = 5;
    ps->stopAction = c.action;
    Engine::Get().ReleaseCreation();
    // The Ref turns false once the object is destroyed. The raw ps pointer must not be used after
    // the frames below, because the system may be gone with its object.
    Ref<SceneObject> object(&ps->sceneObject());
    if (c.played) ps->Play();
    // Stop comes after Play, so the burst is already in the air and has to die out before the
    // object goes.
    if (c.stopEarly) ps->Stop();
    Engine::Get().RunFrames(c.framesAlive, 0.1f);
    EXPECT_TRUE(object) << "particles still fly";
    Engine::Get().RunFrames(20, 0.1f);
    EXPECT_EQ(!object, c.goneAfterSecond);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleStopActionCases, ::testing::ValuesIn(kStopActionCases),
                         [](const ::testing::TestParamInfo<StopActionCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(RenderParticleTest, CapAndDeterministicMotion) {
    ParticleSystem* a = Make(1000, 10);
    // One second at 1000 per second would give 1000 particles; the cap holds the count at 25.
    a->maxParticles = 25;
    Engine::Get().RunFrames(10, 0.1f);
    EXPECT_EQ(a->particleCount(), 25);

    auto run = [&] {
        Engine::Get().Reset();
        ParticleSystem* ps = Make(30, 10);
        ps->gravityModifier = 1;
        ps->transform().SetPosition({1, 2, 3});
        Engine::Get().RunFrames(20, 0.05f);
        // The lambda's deduced return type is a value, so this is a copy that outlives the Reset
        // of the next run.
        return ps->particles();
    };
    auto first = run(), second = run();
    ASSERT_EQ(first.size(), second.size());
    ASSERT_FALSE(first.empty());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].position, second[i].position);
    // Guards against a trivial match: if particles all moved alike, two equal runs would prove
    // little.
    EXPECT_FALSE(first[0].position == first[1].position);
    EXPECT_LT(first[0].velocity.y, first.back().velocity.y);  // older particles fell for longer
}

// Uses no fixture, so it resets the engine itself at both ends.
TEST(RenderAnimatorTest, TriggersAreRecordedAndReset) {
    Engine::Get().Reset();
    auto* animator = SceneObject::Create("Skin")->AddComponent<Animator>();
    EXPECT_FALSE(animator->IsTriggerSet("Jump"));
    EXPECT_EQ(animator->TriggerCount("Jump"), 0);
    animator->SetTrigger("Jump");
    animator->SetTrigger("Land");
    animator->SetTrigger("Jump");
    EXPECT_EQ(animator->TriggerCount("Jump"), 2);
    EXPECT_EQ(animator->TriggerCount("Land"), 1);
    EXPECT_EQ(animator->lastTrigger(), "Jump");
    animator->SetTrigger("Death");
    animator->ResetTrigger("Death");
    animator->SetTrigger("Revive");
    EXPECT_FALSE(animator->IsTriggerSet("Death"));
    EXPECT_TRUE(animator->IsTriggerSet("Revive"));
    // ResetTrigger clears only the set flag; the count goes on telling how often the trigger was
    // fired.
    EXPECT_EQ(animator->TriggerCount("Death"), 1);
    EXPECT_EQ(animator->lastTrigger(), "Revive");
    // Resetting a name that was never set must not create it as set.
    animator->ResetTrigger("Never");
    EXPECT_FALSE(animator->IsTriggerSet("Never"));
    Engine::Get().Reset();
}

}  // namespace
