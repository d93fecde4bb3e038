#pragma once
// The intro story, on the story object of the menu scene: pages in playing
// order, each uncovered panel by panel. A page's children are its covers,
// "Panel1" to "PanelN", black images laid over parts of the page's art; one
// after another each fades from opaque to transparent, then the finished
// page stays a moment before the next. The back key (NextButton) uncovers the
// whole page at once, or ends the page's wait. At the end the tutorial moves
// from ShowStory to TapToPlay and the main menu shows. It plays at the first
// launch and whenever settings replay it.
// A story without pages, or a page without covers, is a scene error logged
// when the scene loads; the story then ends when it reaches it.
// Main loop only.
#include <vector>

#include "menus/MenuController.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Ref.h"

#include "platform/ui/Image.h"

class StoryScreen : public engine::Component {
public:
    enum class StoryState { Uncovering = 0, PageEnd = 10, Finished = -1 };

    std::vector<engine::ObjectRef<engine::SceneObject>> storyPages;
    float panelSpeed = 3;          // cover fade per second
    float panelEndWaitTime = 1;    // seconds each panel takes
    float pageEndWaitTime = 1.5f;  // seconds a finished page stays
    engine::ObjectRef<MenuController> menuController;

    StoryState storyState = StoryState::Finished;
    int currentPage = 0;
    int panelIndex = 0;
    float colorLerp = 0;
    float panelCurrentTime = 0;
    float pageCurrentTime = 0;
    engine::Color transparent{0, 0, 0, 0};
    engine::Color opaque{0, 0, 0, 1};

    void VisitFields(engine::FieldVisitor& v) override;

    // Starts from the first page.
    void StartStory();
    // At stage ShowStory starts the story; at any other stage hides it.
    void ShowStory();
    // Skips ahead: the whole page uncovered, or the page's wait ended.
    void NextButton();

    // The covers of the current page, in panel order (null where a cover is missing).
    const std::vector<engine::Ref<engine::Image>>& CurrentPanels() const { return currentPanels; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Uncover();
    void WaitAtPageEnd();
    void ShowCurrentPage();
    void SetCover(std::size_t index, const engine::Color& color);
    void EndPage();
    void EndStory();

    std::vector<engine::Ref<engine::Image>> currentPanels;
};
