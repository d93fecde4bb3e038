#pragma once
// The shipped first scene and menu scene, driven as a player would: the
// menu scene opened at a later launch at a given tutorial stage, with the
// helpers of the shipped run fixture (script lines, texts, balances).
#include <string>

#include "menus/MainMenuScript.h"
#include "menus/MenuController.h"
#include "menus/SplashScreen.h"
#include "run_screens/ShippedRunFixture.h"

class MenuScene : public ShippedRun {
protected:
    static constexpr const char* kMainMenu = "Canvas/MainMenuScreen";

    // The first scene at a later launch at `stage`, then the menu scene on
    // `first`, started. The splash is set aside so that it does not open the
    // menu scene a second time.
    void OpenMenus(TutorialStage stage = TutorialStage::PostTutorial, MenuType first = MenuType::MainMenuScreen) {
        LoadFirstScene(stage);
        OpenTitle(first);
    }
    void LoadFirstScene(TutorialStage stage) {
        StoreStage(stage);
        ASSERT_TRUE(engine::Engine::Get().LoadSceneNow("StartUp"));
        SplashScreen::StandAside();
    }
    void OpenTitle(MenuType first = MenuType::MainMenuScreen) {
        GameController::instance->LoadMenu(first);
        Frames(2);
        ASSERT_EQ(engine::Engine::Get().ActiveSceneName(), "Title");
        controller = engine::SceneObject::Find("MenuController")->GetComponent<MenuController>();
        mainMenu = At(kMainMenu)->GetComponent<MainMenuScript>();
    }
    static TutorialStage Stage() { return GameController::instance->tutorialManager->GetTutorialStage(); }
    static void SetStage(TutorialStage stage) { GameController::instance->tutorialManager->SetTutorialStage(stage); }
    // Opens the main menu again, as the story's end or a screen's back button does.
    void ShowMainMenu() { controller->ShowMenu(MenuType::MainMenuScreen); }

    MenuController* controller = nullptr;
    MainMenuScript* mainMenu = nullptr;
};
