// The small menu animations: their draws and timers on objects built in code,
// and the click of the shipped menu scene's buttons.
#include <cmath>

#include "menus/Arrow.h"
#include "menus/ButtonEventDetector.h"
#include "menus/IdleAnimationController.h"
#include "menus/LoadingCircle.h"
#include "menus/MenuSceneFixture.h"
#include "menus/Progressbar.h"
#include "menus/SparkleRandomizer.h"
#include "platform/Random.h"
#include "platform/ui/UiComponents.h"
#include "run/AudioManager.h"

namespace {

// Both ends of each quarter are tried, so a threshold off by one fails: 25 still sets nothing and
// 26 already gives Idle4. The names do not rise with the draw, since Idle4 comes before Idle3.
TEST(MenuAnimationDraws, IdleTriggersByQuarters) {
    struct Case {
        int draw;
        const char* trigger;
    };
    for (Case c : {Case{1, nullptr}, Case{25, nullptr}, Case{26, "Idle4"}, Case{50, "Idle4"}, Case{51, "Idle3"},
                   Case{75, "Idle3"}, Case{76, "Idle5"}, Case{100, "Idle5"}}) {
        const char* trigger = IdleAnimationController::TriggerFor(c.draw);
        // A null trigger means no animation; it becomes "none" first because a std::string must
        // not be built from null, and the strings compare by content rather than by pointer.
        EXPECT_EQ(std::string(trigger ? trigger : "none"), std::string(c.trigger ? c.trigger : "none")) << c.draw;
    }
}

TEST(MenuAnimationDraws, SparklesByNinths) {
    // Slot 0 is padding, since draws start at 1. Result 0 means no sparkle, so of nine draws two
    // give none, three give 4, two give 2, and 3 and 1 get one each.
    const int expected[] = {0, 0, 0, 4, 4, 4, 2, 2, 3, 1};  // index: the draw
    for (int draw = 1; draw <= 9; ++draw) EXPECT_EQ(SparkleRandomizer::SparkleFor(draw), expected[draw]) << draw;
}

class MenuAnimations : public RunFixture {
protected:
    static engine::Animator* AnimatedObject(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<engine::Animator>();
    }
    // Adds up the idle triggers and the sparkle trigger, so one counter serves the animators of
    // both components.
    static int Triggers(const engine::Animator& animator) {
        int n = 0;
        for (const char* name : {"Idle3", "Idle4", "Idle5", "EnableSparkle"}) n += animator.TriggerCount(name);
        return n;
    }
};

TEST_F(MenuAnimations, IdleDrawsEveryThreeAndAHalfSecondsOfGameTimeOnly) {
    engine::Animator* animator = AnimatedObject("Character");
    auto* idle = animator->sceneObject().AddComponent<IdleAnimationController>();
    // 3.45 s stops just short of the 3.5 s period, so the timer has run up but no draw has been
    // made.
    engine::Engine::Get().RunSeconds(3.45f, kFrame);
    EXPECT_EQ(Triggers(*animator), 0);
    EXPECT_GT(idle->timePassed, 3.4f);
    // 200 draws: about three in four set a trigger.
    engine::Engine::Get().RunSeconds(3.52f * 200, 0.05f);
    // Three quarters of 200 draws is 150, with a standard deviation near 6. The band of 25 also
    // absorbs a few draws gained or lost because the timer is only checked once a frame.
    EXPECT_NEAR(Triggers(*animator), 150, 25);
    engine::Time::SetTimeScale(0);
    const float standing = idle->timePassed;
    // Ten seconds is well over one period, so a timer that ignored the time scale would have moved
    // by now.
    engine::Engine::Get().RunSeconds(10, kFrame);
    EXPECT_FLOAT_EQ(idle->timePassed, standing) << "the timer stands still at time scale 0";
}

TEST_F(MenuAnimations, SparklesGoToThePickedAnimator) {
    auto* sparkles = engine::SceneObject::Create("Wealth")->AddComponent<SparkleRandomizer>();
    engine::Animator* animators[] = {AnimatedObject("S1"), AnimatedObject("S2"), AnimatedObject("S3"),
                                     AnimatedObject("S4")};
    // Each slot gets its own animator, so the separate counts below show which slot a draw went
    // to, not merely that something sparkled.
    sparkles->sparkle1 = animators[0];
    sparkles->sparkle2 = animators[1];
    sparkles->sparkle3 = animators[2];
    sparkles->sparkle4 = animators[3];
    engine::Engine::Get().RunSeconds(3.52f * 900, 0.1f);
    // 900 draws: 100, 200, 100 and 300 expected, none for the other 200.
    EXPECT_NEAR(Triggers(*animators[0]), 100, 35);
    // The tolerances are about three and a half standard deviations to each side: for 200 expected
    // out of 900 the deviation is about 12.5, hence 45.
    EXPECT_NEAR(Triggers(*animators[1]), 200, 45);
    EXPECT_NEAR(Triggers(*animators[2]), 100, 35);
    EXPECT_NEAR(Triggers(*animators[3]), 300, 50);
    EXPECT_TRUE(engine::DebugLog::CapturedContains("SparkleRandomizer"));
}

TEST_F(MenuAnimations, IdleAndSparkleDrawsLeaveTheGamesRollsAlone) {
    engine::Random::InitState(7);
    const int roll = engine::Random::Range(0, 1000000);
    // Seeding again with the same value rewinds the shared generator, so the next Range must
    // repeat `roll` unless something has drawn from it in between.
    engine::Random::InitState(7);
    engine::Animator* animator = AnimatedObject("Character");
    animator->sceneObject().AddComponent<IdleAnimationController>();
    auto* sparkles = engine::SceneObject::Create("Wealth")->AddComponent<SparkleRandomizer>();
    sparkles->sparkle4 = AnimatedObject("S4");
    engine::Engine::Get().RunSeconds(3.52f * 20, 0.1f);  // twenty draws of each
    // Proves that idle draws really took place; with none, the comparison of rolls below would
    // hold without showing anything.
    ASSERT_GT(Triggers(*animator), 0);
    EXPECT_EQ(engine::Random::Range(0, 1000000), roll) << "a wait on the main menu shifts no run's roll";
}

TEST_F(MenuAnimations, TheArrowBobsOnRealTimeEvenWhenTimeStands) {
    engine::SceneObject* parent = engine::SceneObject::Create("Hint");
    engine::SceneObject* object = engine::SceneObject::Create("Arrow", &parent->transform());
    // Starts off the axis on purpose: x and z must read 0 after a frame, so the arrow has to write
    // its whole local position and not just y.
    object->transform().SetLocalPosition({5, 5, 5});
    object->AddComponent<Arrow>();
    // With scaled time standing still, only a bob driven by real time can follow the sine below.
    engine::Time::SetTimeScale(0);
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        const engine::Vector3 at = object->transform().localPosition();
        EXPECT_FLOAT_EQ(at.x, 0);
        EXPECT_FLOAT_EQ(at.z, 0);
        // The sine has amplitude 1 and a period of 2π/10, about 0.63 s. Forty frames of a sixtieth
        // of a second cover about 0.67 s, so a full bob is compared frame by frame.
        EXPECT_NEAR(at.y, std::sin(10 * engine::Time::RealTime()), 1e-4);
    }
}

TEST_F(MenuAnimations, TheBarDrainsInItsWaitTimeOnlyWhileCoolingDown) {
    engine::SceneObject* object = engine::SceneObject::CreateWith("Bar", engine::MakeRectTransform());
    auto* image = object->AddComponent<engine::Image>();
    auto* bar = object->AddComponent<Progressbar>();
    bar->cooldown = image;
    bar->waitTime = 2;
    engine::Engine::Get().RunSeconds(1, kFrame);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1) << "not cooling down: the fill stays";
    bar->coolingDown = true;
    engine::Engine::Get().RunSeconds(1, kFrame);
    // A waitTime of 2 drains half the bar each second, so one second leaves 0.5. One frame takes
    // off about 0.008, so the tolerance allows for two frames either way.
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.02f);
    // Two more seconds would take off a whole bar from the half that is left, so the fill reaches
    // -0.5 unless it stops at 0.
    engine::Engine::Get().RunSeconds(2, kFrame);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0) << "and no lower";
}

TEST_F(MenuAnimations, TheLoadingCircleTurnsClockwise) {
    engine::SceneObject* object = engine::SceneObject::CreateWith("Circle", engine::MakeRectTransform());
    object->AddComponent<LoadingCircle>();
    Frames(15);  // a quarter second: 50 degrees clockwise
    // Clockwise is negative z, and the angle reads back between 0 and 360, so -50 becomes 310. One
    // frame turns about 3.3 degrees, so a frame too many or too few fails.
    EXPECT_NEAR(object->transform().localEulerAngles().z, 310, 0.5f);
}

using ButtonClick = MenuScene;

TEST_F(ButtonClick, APressClicksOnce) {
    OpenMenus();
    engine::AudioSource* click = AudioManager::instance->FindEffect("UiClick")->source;
    // The play id marks one start of the sound, so comparing ids shows a new click even if an
    // earlier one were still sounding.
    const auto before = click->playId();
    Script("press Canvas/MainMenuScreen/TapToTextContainer");
    Frames(1);
    const auto clicked = click->playId();
    EXPECT_NE(clicked, before);
    EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), nullptr) << "the selection is cleared";
    // Leaves time for a second click from the same press, which would change the id again.
    Frames(5);
    EXPECT_EQ(click->playId(), clicked) << "one click for one press";
}

}  // namespace
