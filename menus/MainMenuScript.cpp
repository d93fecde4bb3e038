/*
 * Refreshes the home screen each time it opens and turns its button presses into screen switches.
 * Enable takes the badge source, shows the screen with its hints off, then lets ShowForStage
 * choose one branch by tutorial stage. The badge methods read the VisitMenuIndicator that Enable
 * took, so they must run after that step. The button handlers go through Show, which passes the
 * choice to the menu controller.
 */
#include "menus/MainMenuScript.h"

#include <string>

#include "data/InventoryManager.h"
#include "data/PlayerProfile.h"
#include "data/WealthStateManager.h"
#include "menus/DisplayCharacterController.h"
#include "menus/MenuController.h"
#include "menus/ShopMenuScript.h"
#include "menus/StoryScreen.h"
#include "menus/TutorialManager.h"
#include "menus/VisitMenuIndicator.h"
#include "platform/ObjectRefs.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"
#include "run/GameController.h"

using engine::ObjectRefs;

namespace {
void SetNumber(const engine::ObjectRef<engine::Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}

// Null when there is no GameController or it holds no tutorial manager, so callers must test the
// result.
TutorialManager* Tutorial() { return GameController::instance ? GameController::instance->tutorialManager : nullptr; }
}  // namespace

void MainMenuScript::VisitFields(engine::FieldVisitor& v) {
    BaseMenu::VisitFields(v);
    v.Field("storyScreen", storyScreen);
    v.Field("indicationButton", indicationButton);
    v.Field("indicationNumber", indicationNumber);
    v.Field("gearTutorial", gearTutorial);
    v.Field("garageIndicationImage", garageIndicationImage);
    v.Field("garageUpgradeIndicator", garageUpgradeIndicator);
    v.Field("garageCollectionIndicator", garageCollectionIndicator);
    v.Field("shopIndicationImage", shopIndicationImage);
    v.Field("shopIndicationNumber", shopIndicationNumber);
    v.Field("displayCharacter", displayCharacter);
}

void MainMenuScript::Enable() {
    if (auto* wealth = GetComponent<WealthStateManager>()) wealth->SetWealthState();
    if (displayCharacter) displayCharacter->UpdateCharacterForMainMenu();
    // Must be taken before ShowForStage, which reads it for the badges; without the component both
    // counts are 0.
    visitMenuIndicator.Reset(GetComponent<VisitMenuIndicator>());
    sceneObject().SetActive(true);
    // Clears what an earlier opening lit. Only the PostTutorial branch sets the badges again, so
    // in other stages an old one would stay on screen.
    ObjectRefs::SetActive(indicationButton, false);
    ObjectRefs::SetActive(garageIndicationImage, false);
    ObjectRefs::SetActive(shopIndicationImage, false);
    ObjectRefs::SetActive(gearTutorial, false);
    ShowForStage();
}

void MainMenuScript::ShowForStage() {
    TutorialManager* tutorial = Tutorial();
    // No tutorial manager counts as PostTutorial, so the badges still show. It also means that the
    // cases below that use the pointer are reached only when it is not null.
    const TutorialStage stage = tutorial ? tutorial->GetTutorialStage() : TutorialStage::PostTutorial;
    switch (stage) {
        case TutorialStage::ShowStory:
            ObjectRefs::SetActive(storyScreen, true);
            if (storyScreen)
                if (auto* story = storyScreen->GetComponent<StoryScreen>()) story->ShowStory();
            break;
        case TutorialStage::TapToPlay: tutorial->ShowTapToPlayTutorial(); break;
        case TutorialStage::CollectCash: tutorial->ShowTapToPlayCollectCash(); break;
        // Both stages send the player to the garage, so the cash hint is taken down before the
        // garage hint goes up.
        case TutorialStage::VisitGarage:
        case TutorialStage::GarageCollectionUnlock:
            tutorial->HideTapToPlayCollectCash();
            tutorial->ShowVisitGarage();
            break;
        case TutorialStage::CaptureCar: tutorial->ShowTapToPlayCaptureCar(); break;
        case TutorialStage::CompleteMission: tutorial->ShowTapToPlayCompleteMissions(); break;
        case TutorialStage::VisitGarageAfterCapture:
        case TutorialStage::UpgradeCollection:
            tutorial->HideTapToPlayCompleteMissions();
            tutorial->ShowVisitGarageAfterCapture();
            break;
        case TutorialStage::CheatRace: tutorial->FinishTutorial(); break;
        // The switch has already chosen its case, so the badges wait for an opening that finds the
        // stage at PostTutorial.
        case TutorialStage::TutorialComplete: tutorial->SetTutorialStage(TutorialStage::PostTutorial); break;
        case TutorialStage::PostTutorial:
            ShowGearBadge();
            CheckGarageIndicator();
            ShowShopBadge();
            break;
        default: break;
    }
}

void MainMenuScript::Disable() { sceneObject().SetActive(false); }

// A count of 3 lights the badge with the number 3 and may add the hint; a count of 0 hides the
// badge and returns before the hint is considered.
void MainMenuScript::ShowGearBadge() {
    const int n = visitMenuIndicator ? visitMenuIndicator->GetGearIndicator() : 0;
    if (n == 0) {
        ObjectRefs::SetActive(indicationButton, false);
        SetNumber(indicationNumber, 0);
        return;
    }
    ObjectRefs::SetActive(indicationButton, true);
    SetNumber(indicationNumber, n);
    PlayerProfile* profile = GameController::instance ? GameController::instance->profile : nullptr;
    // Without a profile the hint stays off, as Enable left it.
    if (profile && !profile->GetHasSeenGearScreenTutorial()) ObjectRefs::SetActive(gearTutorial, true);
}

// Writes both indicators on each call, so one that no longer applies goes out. They are
// independent and can be lit together; with no garage both are off.
void MainMenuScript::CheckGarageIndicator() {
    const auto& garage = InventoryManager::SportsCars();
    ObjectRefs::SetActive(garageUpgradeIndicator, garage && garage->IsUpgradeAvailable());
    ObjectRefs::SetActive(garageCollectionIndicator, garage && garage->IsCollectStateActive());
}

void MainMenuScript::ShowShopBadge() {
    const int n = visitMenuIndicator ? visitMenuIndicator->GetShopIndicator() : 0;
    // The number below is written even when the badge is hidden, so no old count stays in the
    // text.
    ObjectRefs::SetActive(shopIndicationImage, n != 0);
    SetNumber(shopIndicationNumber, n);
}

// Without a menuController the switch is dropped, but the calling handler still carries out its
// other steps.
void MainMenuScript::Show(MenuType type) {
    if (menuController) menuController->ShowMenu(type);
}

void MainMenuScript::SettingsButttonCallback() { Show(MenuType::SettingsScreen); }

void MainMenuScript::CostumeButttonCallback() {
    Show(MenuType::GearScreen);
    // Following the hint dismisses it for now. It can return at the next opening while the profile
    // still reports the gear tutorial as unseen.
    if (gearTutorial && gearTutorial->activeSelf()) gearTutorial->SetActive(false);
}

void MainMenuScript::LeaderboardButttonCallback() { Show(MenuType::Leaderboard); }

void MainMenuScript::GarageButttonCallback() { Show(MenuType::GarageScreen); }

void MainMenuScript::GarageButttonCallbackFromTutorialForUpgrade() { Show(MenuType::GarageScreen); }

void MainMenuScript::ShopButttonCallback() {
    // Switches first, so the shop's own Enable has run by the time ShowBundles picks the tab.
    Show(MenuType::ShopScreen);
    engine::Transform* parent = transform().parent();
    // The shop is looked up by name under this menu's parent. If that object is renamed or moved
    // elsewhere, the shop still opens through the switcher but the bundles tab is not chosen here.
    engine::Transform* shop = parent ? parent->Find("ShopScreen") : nullptr;
    if (shop)
        if (auto* script = shop->sceneObject().GetComponent<ShopMenuScript>()) script->ShowBundles();
}

void MainMenuScript::PlayButttonCallback() {
    if (TutorialManager* tutorial = Tutorial()) {
        // Each test reads the stage afresh: the second moves it.
        if (tutorial->GetTutorialStage() != TutorialStage::PostTutorial) tutorial->HideTapToPlayTutorial();
        // From TapToPlay this sets CollectCash, so the next test matches as well: one press takes
        // down both the tap hint and the cash hint.
        if (tutorial->GetTutorialStage() == TutorialStage::TapToPlay)
            tutorial->SetTutorialStage(TutorialStage::CollectCash);
        if (tutorial->GetTutorialStage() == TutorialStage::CollectCash) tutorial->HideTapToPlayCollectCash();
        if (tutorial->GetTutorialStage() == TutorialStage::CompleteMission) tutorial->HideTapToPlayCaptureCar();
        if (tutorial->GetTutorialStage() == TutorialStage::CaptureCar) tutorial->HideAfterUnlockTutorialPopup();
    }
    // Runs with or without a tutorial manager, so a run can start either way.
    Show(MenuType::LoadingScreen);
}
