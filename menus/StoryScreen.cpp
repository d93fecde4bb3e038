/*
 * Plays the intro as a small state machine. StartStory resets the counters and shows the first
 * page; Uncover fades its covers one at a time, EndPage moves the page number on, and
 * WaitAtPageEnd holds the finished page before it shows the next or calls EndStory. The covers in
 * currentPanels belong to one page, so ShowCurrentPage has to refill them before Uncover works on
 * the next. EndStory opens the main menu and switches the story off.
 */
#include "menus/StoryScreen.h"

#include <algorithm>
#include <string>

#include "menus/MenuController.h"
#include "menus/TutorialManager.h"
#include "platform/DebugLog.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "run/GameController.h"

namespace {
// The wait NextButton leaves at a page's end, so that the next frame ends it.
constexpr float kSkipWait = 1000;

std::string CoverName(std::size_t index) { return "Panel" + std::to_string(index + 1); }

TutorialManager* Tutorial() { return GameController::instance ? GameController::instance->tutorialManager : nullptr; }
}  // namespace

void StoryScreen::VisitFields(engine::FieldVisitor& v) {
    v.Field("storyPages", storyPages);
    v.Field("panelSpeed", panelSpeed);
    v.Field("panelEndWaitTime", panelEndWaitTime);
    v.Field("pageEndWaitTime", pageEndWaitTime);
    v.Field("menuController", menuController);
}

void StoryScreen::OnCreate() {
    if (storyPages.empty()) engine::DebugLog::Error("DEBUG: the story has no pages");
    for (std::size_t p = 0; p < storyPages.size(); ++p) {
        const auto& page = storyPages[p];
        if (!page) {
            engine::DebugLog::Error("DEBUG: story page " + std::to_string(p + 1) + " is missing");
            continue;
        }
        // Every child is counted as a cover, whatever its name: with Panel1, Panel2 and one other
        // child, Panel3 is reported as missing.
        const auto covers = static_cast<std::size_t>(page->transform().childCount());
        if (covers == 0) engine::DebugLog::Error("DEBUG: story page \"" + page->name() + "\" has no covers");
        for (std::size_t i = 0; i < covers; ++i) {
            engine::Transform* cover = page->transform().Find(CoverName(i));
            if (!cover || !cover->sceneObject().GetComponent<engine::Image>())
                engine::DebugLog::Error("DEBUG: story page \"" + page->name() + "\" has no image " + CoverName(i));
        }
    }
}

void StoryScreen::StartStory() {
    storyState = StoryState::Uncovering;
    currentPage = panelIndex = 0;
    panelCurrentTime = pageCurrentTime = colorLerp = 0;
    transparent = {0, 0, 0, 0};
    opaque = {0, 0, 0, 1};
    ShowCurrentPage();
    sceneObject().SetActive(true);
}

// Without a tutorial manager the story is hidden too.
void StoryScreen::ShowStory() {
    TutorialManager* tutorial = Tutorial();
    if (tutorial && tutorial->GetTutorialStage() == TutorialStage::ShowStory) StartStory();
    else sceneObject().SetActive(false);
}

// Steps 2 to 4 of the start: the current page alone, its covers collected and all opaque.
void StoryScreen::ShowCurrentPage() {
    for (const auto& page : storyPages)
        if (page) page->SetActive(false);
    // Emptied before the checks, so a missing page leaves no covers, and Uncover then ends the
    // whole story instead of skipping the page.
    currentPanels.clear();
    if (currentPage >= static_cast<int>(storyPages.size()) || !storyPages[static_cast<std::size_t>(currentPage)])
        return;
    engine::SceneObject& page = *storyPages[static_cast<std::size_t>(currentPage)].Get();
    page.SetActive(true);
    const auto covers = static_cast<std::size_t>(page.transform().childCount());
    for (std::size_t i = 0; i < covers; ++i) {
        engine::Transform* cover = page.transform().Find(CoverName(i));
        // A missing cover keeps its place as null, so panelIndex still matches the names; its turn
        // passes with nothing to fade.
        currentPanels.emplace_back(cover ? cover->sceneObject().GetComponent<engine::Image>() : nullptr);
    }
    for (std::size_t i = 0; i < currentPanels.size(); ++i) SetCover(i, opaque);
}

void StoryScreen::SetCover(std::size_t index, const engine::Color& color) {
    if (index < currentPanels.size())
        if (engine::Image* cover = currentPanels[index].Get()) cover->color = color;
}

void StoryScreen::OnUpdate() {
    switch (storyState) {
        case StoryState::PageEnd:
            WaitAtPageEnd();
            // The frame that ends the wait also starts the next page's first cover.
            if (storyState == StoryState::Uncovering) Uncover();
            break;
        case StoryState::Uncovering: Uncover(); break;
        case StoryState::Finished: break;
    }
    if (engine::Input::BackPressed()) NextButton();
}

void StoryScreen::WaitAtPageEnd() {
    pageCurrentTime += engine::Time::DeltaTime();
    if (pageCurrentTime <= pageEndWaitTime) return;
    // EndPage has already moved currentPage on. With two pages it is 2 after the second, so the
    // last page also gets its wait before the story ends.
    if (currentPage >= static_cast<int>(storyPages.size())) {
        EndStory();
        return;
    }
    pageCurrentTime = 0;
    storyState = StoryState::Uncovering;
    ShowCurrentPage();
}

void StoryScreen::Uncover() {
    // No page or no covers to uncover: a scene error, logged at load.
    if (currentPanels.empty()) {
        EndStory();
        return;
    }
    const float dt = engine::Time::DeltaTime();
    // colorLerp runs past 1 while the panel waits, hence the cap. At speed 3 and a wait of 1 s a
    // cover is clear after a third of a second, and the rest is a pause.
    SetCover(static_cast<std::size_t>(panelIndex), engine::Color::Lerp(opaque, transparent, std::min(colorLerp, 1.0f)));
    colorLerp += dt * panelSpeed;
    panelCurrentTime += dt;
    if (panelCurrentTime <= panelEndWaitTime) return;
    panelCurrentTime = colorLerp = 0;
    // Finishes the fade when panelSpeed is too low for the wait: at 0.5 and 1 s the cover would be
    // only about half clear.
    SetCover(static_cast<std::size_t>(panelIndex), transparent);
    if (++panelIndex >= static_cast<int>(currentPanels.size())) EndPage();
}

void StoryScreen::EndPage() {
    panelIndex = 0;
    ++currentPage;
    storyState = StoryState::PageEnd;
}

// From a page still being uncovered it takes two presses to move on: the first clears the covers,
// the second cuts the wait short.
void StoryScreen::NextButton() {
    switch (storyState) {
        case StoryState::PageEnd: pageCurrentTime = kSkipWait; break;
        case StoryState::Uncovering:
            for (std::size_t i = 0; i < currentPanels.size(); ++i) SetCover(i, transparent);
            EndPage();
            break;
        case StoryState::Finished: break;
    }
}

void StoryScreen::EndStory() {
    storyState = StoryState::Finished;
    TutorialManager* tutorial = Tutorial();
    // A story begun through StartStory at another stage leaves the stage as it is.
    if (tutorial && tutorial->GetTutorialStage() == TutorialStage::ShowStory) {
        tutorial->SetTutorialStage(TutorialStage::TapToPlay);
        if (menuController) menuController->ShowMenu(MenuType::MainMenuScreen);
    }
    if (menuController) menuController->ShowMenu(MenuType::MainMenuScreen);
    sceneObject().SetActive(false);
}
