// The shipped first scene's splash: the fade from nothing, the hand-over to
// the main menu at the frame its picture passes 0.96, and one launch counted
// per start, whatever the start's path.
#include <cmath>

#include "data/Localization.h"
#include "menus/MenuSceneFixture.h"
#include "menus/StoryScreen.h"
#include "platform/services/AdMediationService.h"

namespace {

class Splash : public MenuScene {
protected:
    void LoadStartUp(TutorialStage stage) {
        StoreStage(stage);
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow("StartUp"));
        splash = At("Canvas/Splash")->GetComponent<SplashScreen>();
        ASSERT_NE(splash, nullptr);
    }
    float Alpha() const { return splash->spalshImage->color.a; }
    static int Launches() { return ProgressManager::Stats()->totalAppLaunches; }
    static std::vector<int> LaunchEvents() {
        std::vector<int> counts;
        for (const auto& line : AnalyticsCapture::EngineLines("app_launch"))
            counts.push_back(AnalyticsCapture::Values(line)["launch_count"].get<int>());
        return counts;
    }
    // The frame (from 1) that asked for the menu scene, which loads at its end;
    // the menu scene then starts with one more frame.
    int FramesUntilTheMenus() {
        for (int frame = 1; frame <= 200; ++frame) {
            Frames(1);
            if (engine::Engine::Get().ActiveSceneName() != "Title") continue;
            Frames(1);
            return frame;
        }
        return -1;
    }

    SplashScreen* splash = nullptr;
};

TEST_F(Splash, FadesInFromNothingEvenWhenThePictureStartsOpaque) {
    LoadStartUp(TutorialStage::PostTutorial);
    ASSERT_FLOAT_EQ(Alpha(), 1) << "the scene gives an opaque picture";
    Frames(1);
    EXPECT_NEAR(Alpha(), 4.0f / 60, 1e-5) << "set to 0, then one step of a quarter second's share";
    Frames(1);
    EXPECT_NEAR(Alpha(), 4.0f / 60 + (1 - 4.0f / 60) * 4.0f / 60, 1e-5);
    EXPECT_EQ(engine::AdMediationService::InitializeCalls().size(), 2u) << "started once more by the splash";
}

TEST_F(Splash, HandsOverOnTheFrameThePicturePassesTheThresholdAndCountsOneLaunch) {
    LoadStartUp(TutorialStage::PostTutorial);
    // 1 - alpha shrinks by 14/15 a frame: the first frame past 0.96 is the 47th.
    const int expected = static_cast<int>(std::ceil(std::log(0.04) / std::log(14.0 / 15)));
    EXPECT_EQ(FramesUntilTheMenus(), expected);
    EXPECT_EQ(Launches(), 1);
    EXPECT_EQ(LaunchEvents(), std::vector<int>{1});
    EXPECT_TRUE(ActiveAt(kMainMenu));
    EXPECT_FALSE(ActiveAt("Canvas/StoryScreen")) << "a later launch opens the main menu without the story";
    engine::Engine::Get().RunSeconds(2, kFrame);
    EXPECT_EQ(Launches(), 1);
}

TEST_F(Splash, TheFirstLaunchOpensTheStoryOverTheMainMenu) {
    engine::PreferenceStore::ResetForTests();  // no stage stored: the first launch
    ASSERT_TRUE(engine::Engine::Get().LoadSceneNow("StartUp"));
    engine::Engine::Get().RunSeconds(1, kFrame);
    EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), "Title");
    EXPECT_TRUE(ActiveAt("Canvas/StoryScreen"));
    EXPECT_EQ(Stage(), TutorialStage::ShowStory);
    EXPECT_EQ(LaunchEvents(), std::vector<int>{1});
}

TEST_F(Splash, TheSavedCountGoesOnFromTheLastLaunch) {
    LoadStartUp(TutorialStage::PostTutorial);
    ProgressManager::Stats()->totalAppLaunches = 6;
    FramesUntilTheMenus();
    EXPECT_EQ(LaunchEvents(), std::vector<int>{7});
}

TEST_F(Splash, ALaunchIsCountedOnceWhateverThePath) {
    LoadStartUp(TutorialStage::PostTutorial);
    // The run shortcut: the splash stands aside and the start counts the launch itself.
    SplashScreen::StandAside();
    SplashScreen::CountLaunch();
    GameController::instance->LoadGameplay(false);
    engine::Engine::Get().RunSeconds(2, kFrame);
    EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), "Gameplay") << "the splash did not take the start elsewhere";
    EXPECT_EQ(engine::AdMediationService::InitializeCalls().size(), 1u);
    // The menus, and the first scene again, count nothing more in this process.
    GameController::instance->LoadMenu(MenuType::MainMenuScreen);
    engine::Engine::Get().RunSeconds(1, kFrame);
    ASSERT_TRUE(engine::Engine::Get().LoadSceneNow("StartUp"));
    engine::Engine::Get().RunSeconds(1, kFrame);
    SplashScreen::CountLaunch();
    EXPECT_EQ(Launches(), 1);
    EXPECT_EQ(LaunchEvents(), std::vector<int>{1});
}

TEST_F(Splash, WithoutStatisticsNothingIsCountedAndALaterStartStillCounts) {
    ProgressManager::ResetForTests();
    SplashScreen::CountLaunch();
    EXPECT_FALSE(SplashScreen::LaunchCounted());
    LoadStartUp(TutorialStage::PostTutorial);
    FramesUntilTheMenus();
    EXPECT_EQ(Launches(), 1);
}

// The menu scene opened on its own, as `--scene Title` does: no first scene,
// so no application object, wallet or statistics.
class MenusAlone : public MenuScene {};

TEST_F(MenusAlone, OpensTheMainMenuWithTheSceneValuesOfTheWealthDisplay) {
    ASSERT_TRUE(engine::Engine::Get().LoadSceneNow("Title"));
    Frames(2);
    EXPECT_TRUE(ActiveAt(kMainMenu));
    EXPECT_EQ(TextAt("Canvas/MainMenuScreen/WealthGroup/WealthAmount"), "$");
    EXPECT_TRUE(engine::DebugLog::CapturedContains("no wallet"));
    EXPECT_EQ(TextAt("Canvas/MainMenuScreen/TapToTextContainer/TapToPlayText"),
              Localization::GetText("HomeScreen_TapToPlayButtonText"));
    Script("press Canvas/MainMenuScreen/TapToTextContainer");
    EXPECT_TRUE(ActiveAt("Canvas/LoadingScreen"));
    GameSeconds(1);
    EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), "Title") << "no application object to open the run";
}

}  // namespace
