// The shipped main menu as laid out on the screen: the menu tutorial's
// prompts leave the menu's own buttons uncovered.
#include <ostream>
#include <string>

#include "menus/MenuSceneFixture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace {

struct PromptCase {
    TutorialStage stage;
    const char* prompt;  // under Canvas/TutorialScreenRevamp
    // GoogleTest finds this by argument-dependent lookup and prints the prompt's name for a
    // failing case instead of the raw bytes of the struct.
    friend void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.prompt; }
};

class MainMenuPrompt : public MenuScene, public ::testing::WithParamInterface<PromptCase> {
protected:
    // Gives an empty rectangle when the path does not exist or the object has no RectTransform. An
    // empty rectangle overlaps nothing, so callers have to make sure first that they got a real
    // one.
    static engine::Rect OnScreen(const std::string& path) {
        engine::SceneObject* object = At(path);
        auto* rect = object ? dynamic_cast<engine::RectTransform*>(&object->transform()) : nullptr;
        return rect ? engine::UiSystem::ScreenRect(*rect) : engine::Rect();
    }
};

TEST_P(MainMenuPrompt, CoversNoneOfTheMenusButtons) {
    const PromptCase& c = GetParam();
    OpenMenus(c.stage);
    const std::string popup = std::string("Canvas/TutorialScreenRevamp/") + c.prompt + "/TaptoPlayPopup";
    ASSERT_TRUE(ActiveAt(popup));
    const engine::Rect shown = OnScreen(popup);
    // Without this check a prompt with no area would pass the loop below without testing anything.
    ASSERT_GT(shown.width, 0);
    // The list includes the play area, TapToTextContainer: the prompt that tells the player to tap
    // must not lie over it either.
    for (const char* button : {"RewardedVideoButton", "SettingsButton", "LeaderboardButton", "ShopButton",
                               "GarageButton", "GearButton", "TapToTextContainer"}) {
        const std::string path = std::string(kMainMenu) + "/" + button;
        // Also guards the overlap check, which a missing button would pass with its empty
        // rectangle.
        ASSERT_TRUE(ActiveAt(path)) << path;
        EXPECT_EQ(engine::Rect::Intersect(shown, OnScreen(path)).width, 0) << c.prompt << " covers " << button;
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, MainMenuPrompt,
                         ::testing::Values(PromptCase{TutorialStage::TapToPlay, "TapToPlay"},
                                           PromptCase{TutorialStage::CollectCash, "TapToPlayCollectCash"},
                                           PromptCase{TutorialStage::CaptureCar, "TapToPlayCaptureVehicle"},
                                           PromptCase{TutorialStage::CompleteMission, "TapToPlayCompleteMissions"}),
                         [](const auto& info) { return TutorialStageName(info.param.stage); });

}  // namespace
