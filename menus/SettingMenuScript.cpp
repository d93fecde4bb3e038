/*
 * Runs the settings screen's opening and closing animation and answers its buttons. Enable and
 * HomeButtonCallback only set a target scale and a flag; OnUpdate then does the scaling frame by
 * frame and switches to the main menu when the shrink is done. The remaining callbacks open web
 * pages, the consent popup or the story, and leave the animation alone.
 */
#include "menus/SettingMenuScript.h"

#include "menus/MenuController.h"
#include "menus/ScreenScale.h"
#include "menus/StoryScreen.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/ObjectRefs.h"
#include "platform/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/services/WebPages.h"
#include "run/GameController.h"
#include "services/AppoDealContainer.h"
#include "services/WebLinks.h"

using engine::DebugLog;
using engine::ObjectRefs;

void SettingMenuScript::VisitFields(engine::FieldVisitor& v) {
    BaseMenu::VisitFields(v);
    v.Field("appodealContainer", appodealContainer);
    v.Field("storyContainer", storyContainer);
}

// Each opening restarts from half size, whatever scale the last close left behind.
void SettingMenuScript::Enable() {
    sceneObject().SetActive(true);
    const float opening = ScreenScale::kOpeningScale;
    transform().SetLocalScale({opening, opening, opening});
    target = normalScale;
    canLerp = true;
    // A close cut short (the screen switched away mid-shrink) must not close it again.
    canClose = false;
}

void SettingMenuScript::Disable() { sceneObject().SetActive(false); }

void SettingMenuScript::PrivacyPolicyCallback() {
    DebugLog::Info("PrivacyPolicyCallback");
    engine::WebPages::Open(WebLinks::PrivacyPolicy());
}

void SettingMenuScript::TOSPolicyCallback() {
    DebugLog::Info("TOSPolicyCallback");
    engine::WebPages::Open(WebLinks::TermsOfService());
}

// The popup is requested from GameController; the panel in appodealContainer is not touched here.
void SettingMenuScript::AdsPrivacyCallback() {
    DebugLog::Info("AdsPrivacyCallback");
    if (GameController::instance) GameController::instance->ShowAppodeal();
}

void SettingMenuScript::PrivacyCallback() { DebugLog::Info("PrivacyCallback"); }

// Agreeing and ignoring both just hide the panel; neither answer is stored here.
void SettingMenuScript::AppodealAgreed() {
    DebugLog::Info("AppodealAgreed");
    ObjectRefs::SetActive(appodealContainer, false);
}

void SettingMenuScript::AppodealIgnored() {
    DebugLog::Info("AppodealIgnored");
    ObjectRefs::SetActive(appodealContainer, false);
}

void SettingMenuScript::ShowStory() {
    ObjectRefs::SetActive(storyContainer, true);
    // A container without a StoryScreen is still shown, but no story starts.
    if (storyContainer)
        if (auto* story = storyContainer->GetComponent<StoryScreen>()) story->StartStory();
}

// Only starts the shrink; the menu changes when OnUpdate sees it finished. Pressing again while it
// shrinks sets the same values and does no harm.
void SettingMenuScript::HomeButtonCallback() {
    DebugLog::Info("HomeButtonCallback");
    target = engine::Vector3::Zero();
    canClose = true;
}

void SettingMenuScript::OnUpdate() {
    // Both animations share target, so a close during the opening turns the growth round at once.
    // Both steps then run in the same frame until the first one ends, and the switch of menu still
    // waits for the closing step below.
    if (canLerp && ScreenScale::Towards(transform(), target, ScreenScale::kOpenRate)) canLerp = false;
    if (canClose && ScreenScale::Towards(transform(), target, ScreenScale::kCloseRate)) {
        canClose = false;
        if (menuController) menuController->ShowMenu(MenuType::MainMenuScreen);
    }
    // The consent popup answers the back key itself while it is open.
    if (engine::Input::BackPressed() && !AppoDealContainer::IsOpen()) HomeButtonCallback();
}
