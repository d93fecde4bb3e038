// In-run effects: damage smoke and fire by health, the glow's fade, blinkers
// and rotaters on their clocks, the roadside celebration, the motion-blur
// lock, the sink-hole fall and the one-shot effects that go by themselves.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RoadFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Instantiate.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostProcessProfile.h"
#include "platform/TextResources.h"
#include "platform/scene/Templates.h"
#include "run/RoadEffects.h"
#include "run/CelebrationSpawner.h"
#include "run/ContinuousRotation.h"
#include "run/DamageParticleManagerController.h"
#include "run/GlowBlinker.h"
#include "run/PostEffects.h"
#include "run/PulsatingAnimation.h"
#include "run/SimpleRotater.h"
#include "run/VehicleSinkHoleAnimation.h"

namespace {

struct HealthCase {
    float health;
    float smoke, fire;
};

class EffectsDamage : public ::testing::TestWithParam<HealthCase> {};

TEST_P(EffectsDamage, SmokeRisesAndFireSwitchesOnByHealth) {
    const HealthCase c = GetParam();
    EXPECT_NEAR(DamageParticleManagerController::SmokeRate(c.health), c.smoke, 1e-4f) << c.health;
    EXPECT_FLOAT_EQ(DamageParticleManagerController::FireRate(c.health), c.fire) << c.health;
}

// Smoke is 0 at 0.95, starts with 0.1 at 0.9, rises evenly to 7 at 0.4 and then holds: 0.65 is
// halfway, 0.1 + 6.9 / 2 = 3.55. Fire has no ramp; it is 0 at 0.4 and 40 at 0.39.
INSTANTIATE_TEST_SUITE_P(Health, EffectsDamage,
                         ::testing::Values(HealthCase{0.95f, 0, 0}, HealthCase{0.9f, 0.1f, 0},
                                           HealthCase{0.65f, 3.55f, 0}, HealthCase{40.0f / 100.0f, 7, 0},
                                           HealthCase{0.39f, 7, 40}, HealthCase{0, 7, 40}));

class Effects : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        StartRun();
        SettleRun();
    }
};

TEST_F(Effects, TheDamageEffectDrivesBothEmitters) {
    // The test assigns no emitters, so the controller has to pick them up from the template's two
    // children.
    DefineTemplate("TestDamage",
                   R"({"name":"TestDamage","components":[{"component":"DamageParticleManagerController"}],)"
                   R"("children":[{"name":"SmokeDark","components":[{"component":"ParticleSystem"}]},)"
                   R"({"name":"Fire Ball PS","components":[{"component":"ParticleSystem"}]}]})");
    engine::SceneObject* fx = engine::Instantiate(std::string("TestDamage"));
    auto* controller = fx->GetComponent<DamageParticleManagerController>();
    ASSERT_NE(controller->smokeParticles, nullptr);
    EXPECT_EQ(controller->smokeParticles->emission.rateOverTime, 0);
    controller->HandleHealthChanged(0.2f);
    EXPECT_FLOAT_EQ(controller->smokeParticles->emission.rateOverTime, 7);
    EXPECT_FLOAT_EQ(controller->fireParticles->emission.rateOverTime, 40);
}

class EffectsGlow : public Effects, public ::testing::WithParamInterface<std::pair<float, int>> {};

TEST_P(EffectsGlow, AFadingGlowIsDeactivatedAfterItsFrames) {
    const auto [alpha, frames] = GetParam();
    engine::SceneObject* glow = engine::SceneObject::Create("Glow");
    auto* renderer = glow->AddComponent<engine::MeshRenderer>();
    auto* pulse = glow->AddComponent<PulsatingAnimation>();
    // Lets the pulse run first; the tint is then overwritten so that the fade starts from a known
    // alpha.
    Frames(3);
    renderer->material().SetColor(engine::Material::kTintColor, {0.2f, 1, 0.3f, alpha});
    pulse->DisableGlow();
    int n = 0;
    // The cap of 100 frames turns a glow that never goes inactive into a failed count instead of
    // an endless loop.
    while (glow->activeSelf() && n < 100) {
        Frames(1);
        ++n;
    }
    EXPECT_EQ(n, frames);
    EXPECT_EQ(renderer->material().GetColor(engine::Material::kTintColor).a, 0);
}

// The fade is not linear: if 0.8 takes 27 frames, a constant step would clear 0.5 in about 17, not
// 22.
INSTANTIATE_TEST_SUITE_P(Alphas, EffectsGlow, ::testing::Values(std::pair{0.8f, 27}, std::pair{0.5f, 22}));

TEST_F(Effects, ThePulseStaysInItsRange) {
    engine::SceneObject* glow = engine::SceneObject::Create("Glow");
    glow->transform().SetLocalScale({2, 2, 2});
    auto* renderer = glow->AddComponent<engine::MeshRenderer>();
    glow->AddComponent<PulsatingAnimation>();
    engine::SceneObject* blinker = engine::SceneObject::Create("Blinker");
    blinker->AddComponent<GlowBlinker>();
    // 120 frames are two seconds. The glow's scale, set to 2, moves between 1.4 and 2, its alpha
    // between 0.5 and 0.8, and the blinker's scale between 1 and 8; the 1e-4 absorbs rounding.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        const float s = glow->transform().localScale().x;
        EXPECT_GE(s, 1.4f - 1e-4f);
        EXPECT_LE(s, 2 + 1e-4f);
        const float a = renderer->material().GetColor(engine::Material::kTintColor).a;
        EXPECT_GE(a, 0.5f - 1e-4f);
        EXPECT_LE(a, 0.8f + 1e-4f);
        const float b = blinker->transform().localScale().x;
        EXPECT_GE(b, 1 - 1e-4f);
        EXPECT_LE(b, 8 + 1e-4f);
    }
}

TEST_F(Effects, TheSimpleRotaterKeepsRealTimeInSlowMotion) {
    engine::SceneObject* a = engine::SceneObject::Create("Real");
    a->AddComponent<SimpleRotater>()->rotationVector = {0, 90, 0};
    engine::SceneObject* b = engine::SceneObject::Create("Game");
    b->AddComponent<ContinuousRotation>();
    engine::Time::SetTimeScale(0.1f);
    // At scale 0.1, 0.5 s of real time is 0.05 s of game time. The real-time rotater turns 90 *
    // 0.5 = 45 degrees, the other one 100 * 0.05 = 5 at its default speed.
    Frames(30);  // half a second of real time
    EXPECT_NEAR(a->transform().eulerAngles().y, 45, 0.2f);
    EXPECT_NEAR(b->transform().eulerAngles().z, 5, 0.2f);
    // The time scale is global, so it is put back before other tests run.
    engine::Time::SetTimeScale(1);
}

TEST_F(Effects, TheCelebrationPlacesPairsFromBehindToAheadOfThePlayer) {
    DefineTemplate("TestSpark", R"({"name":"TestSpark"})");
    MoveTo(500);
    // Creation is held so that the particle template is set before the spawner starts.
    engine::Engine::Get().HoldCreation();
    auto* spawner = engine::SceneObject::Create("Celebration")->AddComponent<CelebrationSpawner>();
    spawner->particles = {"TestSpark"};
    engine::Engine::Get().ReleaseCreation();
    Frames(1);
    engine::SceneObject* group = spawner->parent.Get();
    ASSERT_NE(group, nullptr);
    // With the player at 500, pairs stand 10 apart from 480 to 590: 12 places, 24 objects. Moving
    // on by 20 adds two pairs, which makes 28; after StopSpawningParticles a move to 700 adds
    // none.
    ASSERT_EQ(group->transform().childCount(), 24);
    EXPECT_FLOAT_EQ(group->transform().GetChild(0)->position().z, 480);
    EXPECT_FLOAT_EQ(group->transform().GetChild(0)->position().x, -5);
    EXPECT_FLOAT_EQ(group->transform().GetChild(23)->position().z, 590);
    MoveTo(520);
    Frames(1);
    EXPECT_EQ(group->transform().childCount(), 28);
    spawner->StopSpawningParticles();
    MoveTo(700);
    Frames(1);
    EXPECT_EQ(group->transform().childCount(), 28);
}

TEST_F(Effects, TheFirstMotionBlurRequestStandsForTheWholeRun) {
    engine::SceneObject* object = engine::SceneObject::Create("PostEffectsProbe");
    auto* profile = object->AddComponent<engine::PostProcessProfile>();
    auto* post = object->AddComponent<PostEffects>();
    post->ppProfile = profile;
    profile->motionBlur.shutterAngle = 0;
    post->SetMotionBlurNow(true);
    EXPECT_FLOAT_EQ(profile->motionBlur.shutterAngle, 270);
    EXPECT_FLOAT_EQ(profile->motionBlur.frameBlending, 1);
    Frames(1);
    // The first request has locked the setting, so switching off a frame later has no effect and
    // the angle stays at 270.
    post->SetMotionBlurNow(false);
    post->SetMotionBlur(true);
    EXPECT_FLOAT_EQ(profile->motionBlur.shutterAngle, 270);
}

class EffectsSinkHole : public Effects, public ::testing::WithParamInterface<float> {};

// Both start heights must end at y = -1.8. Were the drop relative, a start at 0.5 would end at
// -1.3.
TEST_P(EffectsSinkHole, TheDropTargetIsAnAbsoluteHeight) {
    const float startY = GetParam();
    engine::SceneObject* car = engine::SceneObject::Create("Car");
    car->transform().SetPosition({3.65f, startY, 50});
    car->AddComponent<engine::BoxCollider>();
    auto* fall = car->AddComponent<VehicleSinkHoleAnimation>();
    fall->StartSinkHoleAnimation(nullptr);
    // After two frames the car is still sliding forward, with z growing from 50 towards 52 and y
    // unchanged; 40 more frames are enough to finish the slide and the drop.
    Frames(2);
    EXPECT_GT(car->transform().position().z, 50);
    EXPECT_FLOAT_EQ(car->transform().position().y, startY) << "the slide keeps the height";
    Frames(40);
    const engine::Vector3 p = car->transform().position();
    EXPECT_FLOAT_EQ(p.x, 3.65f);
    EXPECT_FLOAT_EQ(p.z, 52);
    EXPECT_FLOAT_EQ(p.y, -1.8f);
    EXPECT_NEAR(car->transform().eulerAngles().x, 27.28f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Heights, EffectsSinkHole, ::testing::Values(0.0f, 0.5f));

// The pitch after a share t of the drop, by normalised interpolation from no
// turn to a turn of `tilt` degrees about x: the weighted sum of the two
// rotations, normalised, turns by 2 atan2(t sin(h), 1 - t + t cos(h)).
float NormalisedPitch(float tilt, float t) {
    // h is half the tilt in radians, hence 360. A share of 1 gives 2h, the full tilt, and 0 gives
    // none. In between it departs from a straight line: tilt 80 at share 0.25 gives about 19.37
    // degrees, not 20, well outside the test's 0.002 tolerance.
    const double h = tilt * std::numbers::pi / 360.0;
    return static_cast<float>(2.0 * std::atan2(t * std::sin(h), 1.0 - t + t * std::cos(h)) * 180.0 / std::numbers::pi);
}

class EffectsSinkHoleTilt : public Effects, public ::testing::WithParamInterface<float> {};

TEST_P(EffectsSinkHoleTilt, TheDropTipsByNormalisedInterpolation) {
    const float tilt = GetParam();
    engine::SceneObject* car = engine::SceneObject::Create("Car");
    car->transform().SetPosition({3.65f, 0, 50});
    car->AddComponent<engine::BoxCollider>();
    auto* fall = car->AddComponent<VehicleSinkHoleAnimation>();
    fall->targetXRotation = tilt;
    fall->StartSinkHoleAnimation(nullptr);
    int dropFrames = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        // Skips the slide before the drop, the instant with no time elapsed yet, and the frames
        // after the drop, since the share means nothing there.
        if (!fall->IsSequenceRunning("RotateDownward") || fall->timeElapsed == 0) continue;
        ++dropFrames;
        const float share = fall->timeElapsed / fall->rotationDuration;
        EXPECT_NEAR(car->transform().eulerAngles().x, NormalisedPitch(tilt, share), 0.002f)
            << "tilt " << tilt << ", share " << share;
    }
    // Guards against the loop skipping every frame, which would pass without comparing a single
    // pitch.
    EXPECT_GE(dropFrames, 10) << "the drop was followed frame by frame";
    EXPECT_NEAR(car->transform().eulerAngles().x, tilt, 0.01f) << "it ends at the full tilt";
}

INSTANTIATE_TEST_SUITE_P(Tilts, EffectsSinkHoleTilt, ::testing::Values(27.28f, 80.0f));

// The shipped templates whose root particle system does not loop: the hit,
// collect and impact effects the run spawns once and forgets.
std::vector<std::string> OneShotEffectTemplates() {
    std::vector<std::string> names;
    const auto dir = std::filesystem::path(engine::TextResources::Root()) / "scenes" / "templates";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const auto root = nlohmann::json::parse(
            *engine::TextResources::Load(engine::Templates::ResourcePath(entry.path().stem().string())));
        // Looks at the root's own components and takes a missing looping as true, so a template is
        // listed when it states false there; child emitters do not count.
        for (const auto& c : root.value("components", nlohmann::json::array()))
            if (c.value("component", "") == "ParticleSystem" && !c.value("looping", true))
                names.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified; sorting keeps the test's order the same between runs.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(Effects, EveryOneShotEffectGoesOnceItsParticlesHaveEnded) {
    const std::vector<std::string> names = OneShotEffectTemplates();
    // Without a lower bound, an empty list would let the loop below pass with nothing checked.
    ASSERT_GE(names.size(), 6u);
    for (const std::string& name : names) {
        const engine::TemplateRef effect{name};
        // The reference turns empty when the object is destroyed, so it can still be tested then,
        // unlike the particles pointer, which is read before the frames run.
        engine::Ref<engine::SceneObject> spawned(
            RoadEffects::SpawnParticles(effect, {0, 0, run->GetPlayerPositionZ()}));
        ASSERT_TRUE(spawned) << name;
        auto* particles = spawned->GetComponent<engine::ParticleSystem>();
        // Frames are counted at 60 a second with 6 to spare on either side. A particle emitted at
        // the end of the duration lives one more lifetime, so with duration 1 and lifetime 0.5 the
        // effect must be there after 24 frames and gone after 96. A lifetime of 0.1 s or less
        // would leave no frames for the first check.
        const int flying = static_cast<int>(particles->startLifetime * 60) - 6;
        const int ended = static_cast<int>((particles->duration + particles->startLifetime) * 60) + 6;
        Frames(flying);
        EXPECT_TRUE(spawned) << name << " went before its particles ended";
        Frames(ended - flying);
        EXPECT_FALSE(spawned) << name << " outlived its particles";
    }
    EXPECT_EQ(ChildCount("ParticlesGroup"), 0);
}

}  // namespace
