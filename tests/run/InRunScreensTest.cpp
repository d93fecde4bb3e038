/*
 * Opens and closes the in-run menus on a built run scene and checks which screens are left active,
 * together with the HUD, the currency bar, the run's flags and the captured analytics. Start must
 * come first in a test: it brings the application to a running, unpaused game with no menu in
 * front and an empty analytics record. Most tests then call the same menu methods that the buttons
 * use. The back-key cases instead switch screens on directly, press the key once and compare what
 * is open afterwards.
 */
#include <functional>

#include "RunSceneFixture.h"
#include "data/PlayerProfile.h"
#include "platform/PreferenceStore.h"
#include "services/AppoDealContainer.h"

namespace {

class InRunScreens : public RunSceneFixture {
protected:
    // Brings the scene to a known state. The order matters: the run needs a moment of time before
    // the pre-run screen can be closed, and the analytics are cleared last so that nothing logged
    // on the way is counted by a test. The stage decides whether the run is a tutorial one, which
    // changes the pause screen.
    void Start(TutorialStage stage = TutorialStage::PostTutorial) {
        // Both scenes get a loader that only reports success, so a test can leave the run without
        // building the real title scene.
        for (const char* scene : {"Title", "Gameplay"})
            engine::Engine::Get().RegisterScene(scene, [](const std::string&) { return true; });
        StartApplication(stage);
        BuildRun();
        engine::Engine::Get().RunSeconds(0.3f, kFrame);
        if (menus->headstartMenuInFront) menus->SetHeadstartMenu(false);
        Unpause();
        AnalyticsCapture::Clear();
    }
    // Returns the menus logged as opened since the last clear, in the order in which they were
    // logged.
    std::vector<std::string> NavMenus() {
        std::vector<std::string> opened;
        for (const auto& line : AnalyticsCapture::EngineLines("nav_menu"))
            opened.push_back(AnalyticsCapture::Values(line)["menu_opened"]);
        return opened;
    }
};

TEST_F(InRunScreens, FullScreensHideTheHudAndShowTheCurrencyBar) {
    Start();
    // Pairs a screen with the call that shows or hides it. The flag pointer is null for screens
    // whose front flag is not checked here.
    struct Switch {
        const char* object;
        std::function<void(bool)> set;
        bool* inFront;
    };
    const std::vector<Switch> switches = {
        {"PauseScreen", [&](bool on) { menus->SetPauseMenu(on); }, &menus->pausedMenuInFront},
        {"HeadstartScreen", [&](bool on) { menus->SetHeadstartMenu(on); }, &menus->headstartMenuInFront},
        {"DeathScreen", [&](bool on) { menus->SetDeathMenu(on); }, nullptr},
        {"ContinuePopup", [&](bool on) { menus->SetContinuePop(on, true, false); }, nullptr},
    };
    // Every screen is closed again before the next one opens, so the HUD has to come back and the
    // currency bar has to go four times over. A screen that failed to restore them would also
    // spoil the checks of the one after it.
    for (const Switch& s : switches) {
        s.set(true);
        EXPECT_TRUE(Active(s.object)) << s.object;
        EXPECT_FALSE(Active("HUD")) << s.object;
        EXPECT_TRUE(Active("HUDGroup")) << s.object;
        if (s.inFront) {
            EXPECT_TRUE(*s.inFront) << s.object;
        }
        s.set(false);
        EXPECT_FALSE(Active(s.object)) << s.object;
        EXPECT_TRUE(Active("HUD")) << s.object;
        EXPECT_FALSE(Active("HUDGroup")) << s.object;
        if (s.inFront) {
            EXPECT_FALSE(*s.inFront) << s.object;
        }
    }
    // Four screens were opened but only two are logged. The pre-run screen and the continue offer
    // leave no entry, and closing a screen adds none.
    EXPECT_EQ(NavMenus(), (std::vector<std::string>{"PauseMenu", "DeathMenu"}));
}

TEST_F(InRunScreens, DeathMissionsPopupKeepsTheHudAndLeavesTheBarShown) {
    Start();
    menus->SetDeathMenu(true);
    menus->DeathMissionsPopupButton();
    EXPECT_TRUE(Active("DeathMissionsPopupGroup"));
    EXPECT_TRUE(menus->deathMissionsPopupInFront);
    // Set by hand so that the check at the end shows the back button clearing it.
    run->missionsScreenShowing = true;
    menus->DeathMissionsPopupBack();
    EXPECT_FALSE(Active("DeathMissionsPopupGroup"));
    EXPECT_FALSE(menus->deathMissionsPopupInFront);
    // The death screen is still open underneath, so the currency bar must stay although a popup
    // has just closed.
    EXPECT_TRUE(Active("HUDGroup"));
    EXPECT_TRUE(Active("DeathScreen"));
    EXPECT_FALSE(run->missionsScreenShowing);
}

// In a tutorial stage the same pause call opens a different screen. The HUD is hidden and restored
// as usual, but the currency bar, the front flag and the analytics must stay untouched.
TEST_F(InRunScreens, TutorialPauseScreenTouchesOnlyTheHud) {
    Start(TutorialStage::CollectCash);
    menus->SetPauseMenu(true);
    EXPECT_TRUE(Active("TutorialPauseScreen"));
    EXPECT_FALSE(Active("PauseScreen"));
    EXPECT_FALSE(Active("HUD"));
    EXPECT_FALSE(Active("HUDGroup"));
    EXPECT_FALSE(menus->pausedMenuInFront);
    menus->SetPauseMenu(false);
    EXPECT_FALSE(Active("TutorialPauseScreen"));
    EXPECT_TRUE(Active("HUD"));
    EXPECT_TRUE(NavMenus().empty());
}

// Relies on the starting balance being too small for the premium price. Cancelling must lead back
// to the continue offer, which is still open below, so the player can choose again.
TEST_F(InRunScreens, PremiumContinueThatCannotBeAffordedOpensTheNotEnoughPopup) {
    Start();
    menus->SetContinuePop(true, true, false);
    menus->ContinuePopupContinuePremiumButton();
    EXPECT_TRUE(Active("CannotAffordPopup"));
    menus->CancelFromNotEnoughCurrencyPopup();
    EXPECT_FALSE(Active("CannotAffordPopup"));
    EXPECT_TRUE(Active("ContinuePopup"));
}

TEST_F(InRunScreens, CashDoublerNeedsAnAvailableVideo) {
    Start();
    engine::SceneObject& button = *Object("DeathScreen/DoublerGroup/CashDoublerButton");
    engine::SceneObject& disabled = *Object("DeathScreen/DoublerGroup/CashDoublerDisabled");
    // The disabled picture has to start hidden, or finding it shown at the end would prove
    // nothing.
    ASSERT_FALSE(disabled.activeSelf());
    menus->SetDeathMenu(true);

    // The first press finds no video. It must not use up the offer, so the button is still there
    // for the second press, which does find one.
    engine::AdMediationService::SetVideoAvailable(false);
    menus->CashDoublerButton();
    EXPECT_TRUE(Active("NoAdAvailable"));
    EXPECT_TRUE(button.activeSelf()) << "the doubler stays offered";
    menus->NoAdAvailablePopupOkButton();
    EXPECT_FALSE(Active("NoAdAvailable"));

    engine::AdMediationService::SetVideoAvailable(true);
    PlayerProfile::SetHasSeenFirstAd(1);  // past the consent popup
    menus->CashDoublerButton();
    EXPECT_FALSE(Active("NoAdAvailable"));
    EXPECT_FALSE(button.activeSelf());
    EXPECT_TRUE(disabled.activeSelf());
    // The overlay covers the screen while the advert is awaited.
    EXPECT_TRUE(Active("AdFinishWaitingBlackOverlay"));
}

TEST_F(InRunScreens, GarageButtonLeavesForTheGarage) {
    Start();
    menus->SetDeathMenu(true);
    menus->GarageButton();
    // Checked before the next frame, because the scene change takes effect during that frame and
    // the run's screens go with it.
    EXPECT_TRUE(Active("LoadingScreen"));
    Frames(1);
    EXPECT_EQ(engine::Engine::Get().ActiveSceneName(), "Title");
    EXPECT_EQ(GameController::instance->GetMenuType(), MenuType::GarageScreen);
    // Leaving the run must also clear the static instance, so that nothing in the title scene can
    // reach the old run.
    EXPECT_EQ(GameplayManager::instance, nullptr);
}

// One press of the back key: what is open before it, and what must be open or closed after it.
// Screens in neither result list are not checked. Both functions may be left empty and are then
// skipped.
struct BackKeyCase {
    const char* name;
    std::vector<const char*> open;  // objects open before the press, bottom first
    std::function<void(GameplayManager&)> runState;
    std::vector<const char*> openAfter;
    std::vector<const char*> closedAfter;
    std::function<void(GameplayManager&)> check;
};

class BackKey : public InRunScreens, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKey, ActsOnTheFirstScreenInTheFixedOrder) {
    Start();
    const BackKeyCase& c = GetParam();
    // The objects are switched on directly, without the menu methods, so a case can stack screens
    // in ways that need no matching play-through.
    for (const char* path : c.open) Object(path)->SetActive(true);
    // Set before the case's own run state is applied, so that a case can turn it off again.
    run->pauseEnabled = true;
    if (c.runState) c.runState(*run);
    menus->HandleBackKey();
    for (const char* path : c.openAfter) EXPECT_TRUE(Active(path)) << c.name << ": " << path << " should be open";
    for (const char* path : c.closedAfter) EXPECT_FALSE(Active(path)) << c.name << ": " << path << " should be closed";
    if (c.check) c.check(*run);
}

const auto kNothing = [](GameplayManager&) {};
// The advertising consent popup, as the first advert request opens it.
const auto OpenConsentPopup = [](GameplayManager&) {
    // The new object is found by the code under test, not passed to it. While it exists, a press
    // must leave the screens beneath it alone.
    engine::SceneObject::Create("AppoDealPopupRoot(Clone)")->AddComponent<AppoDealContainer>();
};

// Most rows put a popup over a screen and expect the press to close the popup alone. The rows with
// a single screen show what its own answer is: the pre-run screen asks for confirmation, the death
// screen starts a scene load, and the pause screen resumes the game. With nothing open the key
// pauses, unless pausing is disabled, the celebration is on or the run has ended. Tests are named
// by index because the case names contain spaces and hyphens, which GoogleTest does not accept in
// a test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackKey,
    ::testing::Values(
        BackKeyCase{"shop over the continue offer",
                    {"ContinuePopup", "ShopScreen"},
                    kNothing,
                    {"ContinuePopup"},
                    {"ShopScreen"},
                    {}},
        BackKeyCase{"quit confirmation over the pre-run screen",
                    {"HeadstartScreen", "QuitConfirmationPopup"},
                    kNothing,
                    {"HeadstartScreen"},
                    {"QuitConfirmationPopup"},
                    {}},
        BackKeyCase{"restart confirmation over the pause screen",
                    {"PauseScreen", "RestartConfirmationPopup"},
                    kNothing,
                    {"PauseScreen"},
                    {"RestartConfirmationPopup"},
                    {}},
        BackKeyCase{"not-enough popup over the continue offer",
                    {"ContinuePopup", "CannotAffordPopup"},
                    kNothing,
                    {"ContinuePopup"},
                    {"CannotAffordPopup"},
                    {}},
        BackKeyCase{"no-advert popup over the death screen",
                    {"DeathScreen", "NoAdAvailable"},
                    kNothing,
                    {"DeathScreen"},
                    {"NoAdAvailable"},
                    [](GameplayManager&) { EXPECT_FALSE(engine::Engine::Get().SceneLoadPending()); }},
        BackKeyCase{"continue offer over the death screen",
                    {"DeathScreen", "ContinuePopup"},
                    kNothing,
                    {"DeathScreen"},
                    {},
                    [](GameplayManager&) { EXPECT_FALSE(engine::Engine::Get().SceneLoadPending()); }},
        BackKeyCase{
            "pre-run screen", {"HeadstartScreen"}, kNothing, {"HeadstartScreen", "QuitConfirmationPopup"}, {}, {}},
        BackKeyCase{"death-missions popup over the death screen",
                    {"DeathScreen", "DeathMissionsPopupGroup"},
                    [](GameplayManager& r) { r.missionsScreenShowing = true; },
                    {"DeathScreen"},
                    {"DeathMissionsPopupGroup"},
                    [](GameplayManager& r) { EXPECT_FALSE(r.missionsScreenShowing); }},
        BackKeyCase{"death screen",
                    {"DeathScreen"},
                    kNothing,
                    {"LoadingScreen"},
                    {},
                    [](GameplayManager&) { EXPECT_TRUE(engine::Engine::Get().SceneLoadPending()); }},
        BackKeyCase{"pause screen",
                    {"PauseScreen"},
                    [](GameplayManager& r) { r.gamePaused = true; },
                    {},
                    {"PauseScreen"},
                    [](GameplayManager& r) { EXPECT_FALSE(r.gamePaused); }},
        BackKeyCase{
            "nothing open", {}, kNothing, {"PauseScreen"}, {}, [](GameplayManager& r) { EXPECT_TRUE(r.gamePaused); }},
        BackKeyCase{"nothing open before pausing is enabled",
                    {},
                    [](GameplayManager& r) { r.pauseEnabled = false; },
                    {},
                    {"PauseScreen"},
                    [](GameplayManager& r) { EXPECT_FALSE(r.gamePaused); }},
        BackKeyCase{"nothing open during the celebration",
                    {},
                    [](GameplayManager& r) { r.carCelebrations = true; },
                    {},
                    {"PauseScreen"},
                    [](GameplayManager& r) { EXPECT_FALSE(r.gamePaused); }},
        BackKeyCase{"consent popup over the continue offer",  // the popup answers the key itself
                    {"ContinuePopup"},
                    OpenConsentPopup,
                    {"ContinuePopup"},
                    {},
                    [](GameplayManager& r) { EXPECT_FALSE(r.dead); }},
        BackKeyCase{"consent popup over the death screen",
                    {"DeathScreen"},
                    OpenConsentPopup,
                    {"DeathScreen"},
                    {"LoadingScreen"},
                    [](GameplayManager&) { EXPECT_FALSE(engine::Engine::Get().SceneLoadPending()); }},
        BackKeyCase{"nothing open yet after the run ended",  // the wait before the end screens
                    {},
                    [](GameplayManager& r) { r.Death(false); },
                    {},
                    {"PauseScreen"},
                    [](GameplayManager& r) { EXPECT_FALSE(r.gamePaused); }}),
    [](const ::testing::TestParamInfo<BackKeyCase>& info) { return "Case" + std::to_string(info.index); });

// The confirmation is closed by the first press and opened again by the second, since the pre-run
// screen is then in front and answers the key by asking. Pressing back repeatedly therefore
// switches between the two and does not leave the run.
TEST_F(InRunScreens, TwoBackPressesOverThePreRunScreenReopenTheConfirmation) {
    Start();
    Object("HeadstartScreen")->SetActive(true);
    menus->QuitClicked();
    menus->HandleBackKey();
    EXPECT_FALSE(Active("QuitConfirmationPopup"));
    EXPECT_TRUE(Active("HeadstartScreen"));
    menus->HandleBackKey();
    EXPECT_TRUE(Active("QuitConfirmationPopup"));
}

}  // namespace
