// The shipped story at the first launch: covers uncovered one after another,
// the page waits, the back key skipping ahead, and its end; then stories
// built in code without pages or covers.
#include "menus/MenuSceneFixture.h"
#include "menus/StoryScreen.h"
#include "platform/input/Input.h"

namespace {

class Story : public MenuScene {
protected:
    void SetUp() override {
        MenuScene::SetUp();
        OpenMenus(TutorialStage::ShowStory);
        story = At("Canvas/StoryScreen")->GetComponent<StoryScreen>();
        ASSERT_NE(story, nullptr);
        AnalyticsCapture::Clear();
    }
    // The opacity of each cover of the current page.
    std::vector<float> Covers() const {
        std::vector<float> alphas;
        for (const auto& cover : story->CurrentPanels()) alphas.push_back(cover ? cover->color.a : -1.0f);
        return alphas;
    }
    bool PageShown(int page) const { return ActiveAt("Canvas/StoryScreen/Page" + std::to_string(page)); }
    static int NavEvents() { return static_cast<int>(AnalyticsCapture::EngineLines("nav_menu").size()); }

    StoryScreen* story = nullptr;
};

TEST_F(Story, PlaysOverTheMainMenuAtTheFirstLaunch) {
    EXPECT_TRUE(ActiveAt(kMainMenu));
    EXPECT_TRUE(ActiveAt("Canvas/StoryScreen"));
    EXPECT_TRUE(PageShown(1));
    EXPECT_FALSE(PageShown(2));
    EXPECT_EQ(story->storyState, StoryScreen::StoryState::Uncovering);
    ASSERT_EQ(Covers().size(), 3u);
}

TEST_F(Story, UncoversOnePanelASecondThenWaitsAtThePageEnd) {
    // Started one frame ago: the first cover fades at 3 a second and is gone in a third of a second.
    GameSeconds(1.0 / 6);
    std::vector<float> covers = Covers();
    EXPECT_NEAR(covers[0], 0.5f, 0.06f);
    EXPECT_FLOAT_EQ(covers[1], 1);
    EXPECT_FLOAT_EQ(covers[2], 1);
    GameSeconds(0.25);
    EXPECT_FLOAT_EQ(Covers()[0], 0) << "uncovered, though the panel's second is not over";
    EXPECT_EQ(story->panelIndex, 0);
    GameSeconds(0.6);
    EXPECT_EQ(story->panelIndex, 1) << "each panel takes a second";
    GameSeconds(1.0 / 6);
    EXPECT_NEAR(Covers()[1], 0.5f, 0.06f);
    GameSeconds(2);
    EXPECT_EQ(story->storyState, StoryScreen::StoryState::PageEnd);
    EXPECT_EQ(Covers(), (std::vector<float>{0, 0, 0}));
    GameSeconds(1.3);
    EXPECT_TRUE(PageShown(1)) << "a finished page stays a second and a half";
    GameSeconds(0.3);
    EXPECT_FALSE(PageShown(1));
    EXPECT_TRUE(PageShown(2));
    EXPECT_EQ(story->storyState, StoryScreen::StoryState::Uncovering);
    EXPECT_LT(Covers()[0], 1);
    EXPECT_FLOAT_EQ(Covers()[1], 1);
    EXPECT_FLOAT_EQ(Covers()[2], 1);
}

TEST_F(Story, TheFrameThatEndsAPageWaitStartsTheNextPagesFirstCover) {
    while (!PageShown(2)) Frames(1);
    EXPECT_EQ(story->storyState, StoryScreen::StoryState::Uncovering);
    EXPECT_FLOAT_EQ(story->panelCurrentTime, kFrame) << "the first cover's second began with the page";
    EXPECT_FLOAT_EQ(story->colorLerp, kFrame * story->panelSpeed);
    EXPECT_FLOAT_EQ(Covers()[0], 1) << "its fade starts from opaque";
}

TEST_F(Story, TheBackKeyUncoversThePageThenEndsItsWait) {
    GameSeconds(0.5);
    Script("back");
    EXPECT_EQ(Covers(), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(story->storyState, StoryScreen::StoryState::PageEnd);
    EXPECT_EQ(story->currentPage, 1);
    Script("back");
    EXPECT_TRUE(PageShown(1)) << "the second press ends the wait at the next frame";
    Frames(1);
    EXPECT_TRUE(PageShown(2));
    EXPECT_FALSE(PageShown(1));
}

TEST_F(Story, TheEndMovesTheTutorialOnAndShowsTheMainMenuTwice) {
    for (int press = 0; press < 6; ++press) {
        Script("back");
        Frames(1);
    }
    EXPECT_EQ(story->storyState, StoryScreen::StoryState::Finished);
    EXPECT_FALSE(ActiveAt("Canvas/StoryScreen"));
    EXPECT_TRUE(ActiveAt(kMainMenu));
    EXPECT_EQ(Stage(), TutorialStage::TapToPlay);
    EXPECT_EQ(NavEvents(), 2);
    EXPECT_EQ(AnalyticsCapture::EngineLines("tutorial_stage_started").size(), 1u);
}

TEST_F(Story, PlaysThroughOnItsOwnInAboutFourAndAHalfSecondsAPage) {
    GameSeconds(13.4);
    EXPECT_TRUE(ActiveAt("Canvas/StoryScreen"));
    EXPECT_TRUE(PageShown(3));
    GameSeconds(0.3);
    EXPECT_FALSE(ActiveAt("Canvas/StoryScreen"));
    EXPECT_EQ(Stage(), TutorialStage::TapToPlay);
}

TEST_F(Story, AReplayAtALaterStageKeepsTheStageAndReturnsToTheMainMenu) {
    Script("back\nback\nback\nback\nback\nback");
    Frames(2);
    ASSERT_EQ(Stage(), TutorialStage::TapToPlay);
    AnalyticsCapture::Clear();
    story->StartStory();
    EXPECT_TRUE(ActiveAt("Canvas/StoryScreen"));
    EXPECT_TRUE(PageShown(1));
    for (int press = 0; press < 6; ++press) {
        Script("back");
        Frames(1);
    }
    EXPECT_FALSE(ActiveAt("Canvas/StoryScreen"));
    EXPECT_EQ(Stage(), TutorialStage::TapToPlay);
    EXPECT_EQ(NavEvents(), 1);
}

TEST_F(Story, ALaterOpeningOfTheMainMenuHidesTheStory) {
    SetStage(TutorialStage::TapToPlay);
    story->ShowStory();
    EXPECT_FALSE(ActiveAt("Canvas/StoryScreen"));
}

// Stories whose scene data is broken: built in code, started at stage ShowStory.
class BrokenStory : public MenuScene {
protected:
    void SetUp() override {
        MenuScene::SetUp();
        OpenMenus(TutorialStage::ShowStory);
        At("Canvas/StoryScreen")->SetActive(false);
        AnalyticsCapture::Clear();
    }
    // Pages with the given numbers of covers; `rename` names page 1's child i
    // otherwise before the story is created.
    StoryScreen* Make(const std::vector<int>& coversPerPage, int rename = 0) {
        engine::SceneObject* object = engine::SceneObject::Create("BrokenStory");
        object->SetActive(false);
        auto* made = object->AddComponent<StoryScreen>();
        made->menuController = controller;
        for (std::size_t p = 0; p < coversPerPage.size(); ++p) {
            engine::SceneObject* page =
                engine::SceneObject::Create("Page" + std::to_string(p + 1), &object->transform());
            for (int i = 1; i <= coversPerPage[p]; ++i)
                engine::SceneObject::Create("Panel" + std::to_string(i), &page->transform())
                    ->AddComponent<engine::Image>();
            made->storyPages.emplace_back(page);
        }
        if (rename > 0)
            made->storyPages[0]->transform().Find("Panel" + std::to_string(rename))->sceneObject().SetName("Cover");
        object->SetActive(true);  // created now: the scene checks run
        return made;
    }
};

TEST_F(BrokenStory, WithoutPagesItIsLoggedAndEndsAtOnce) {
    StoryScreen* made = Make({});
    EXPECT_TRUE(engine::DebugLog::CapturedContains("the story has no pages"));
    made->StartStory();
    Frames(1);
    EXPECT_EQ(made->storyState, StoryScreen::StoryState::Finished);
    EXPECT_FALSE(made->sceneObject().activeSelf());
    EXPECT_EQ(Stage(), TutorialStage::TapToPlay);
    EXPECT_TRUE(ActiveAt(kMainMenu));
}

TEST_F(BrokenStory, APageWithoutCoversIsLoggedAndEndsTheStoryWhenReached) {
    StoryScreen* made = Make({1, 0});
    EXPECT_TRUE(engine::DebugLog::CapturedContains("\"Page2\" has no covers"));
    made->StartStory();
    made->NextButton();
    made->NextButton();
    Frames(2);
    EXPECT_EQ(made->currentPage, 1);
    EXPECT_EQ(made->storyState, StoryScreen::StoryState::Finished);
    EXPECT_FALSE(made->sceneObject().activeSelf());
    EXPECT_EQ(Stage(), TutorialStage::TapToPlay);
}

TEST_F(BrokenStory, AMissingCoverIsLoggedAndTheOthersStillUncover) {
    StoryScreen* made = Make({2}, 2);
    EXPECT_TRUE(engine::DebugLog::CapturedContains("\"Page1\" has no image Panel2"));
    made->StartStory();
    GameSeconds(2.2);
    EXPECT_EQ(made->storyState, StoryScreen::StoryState::PageEnd);
    EXPECT_FLOAT_EQ(made->CurrentPanels()[0]->color.a, 0);
    EXPECT_EQ(made->CurrentPanels()[1].Get(), nullptr);
}

}  // namespace
