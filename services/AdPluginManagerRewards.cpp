// AdPluginManager: showing a rewarded video for a placement, the consent popup
// in place of the very first video, and the routing of a closed video's result
// (or of a request that brings none) to the placement's receiver.
#include "data/PlayerProfile.h"
#include "data/ProgressManager.h"
#include "menus/GarageMenuScript.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/services/AdMediationService.h"
#include "run/AudioManager.h"
#include "run/GameController.h"
#include "run/GameplayManager.h"
#include "services/AdPluginManager.h"
#include "services/AnalyticsManager.h"
#include "services/AppoDealContainer.h"
#include "services/CustomAnalyticsEvent.h"
#include "services/RewardedVideoManager.h"

using engine::AdMediationService;

namespace {

// The main menu's free reward, when the main menu is up.
RewardedVideoManager* MainMenuReward() {
    engine::SceneObject* screen = engine::SceneObject::Find(RewardedVideoManager::kScreenPath);
    return screen ? screen->GetComponent<RewardedVideoManager>() : nullptr;
}

}  // namespace

bool AdPluginManager::MusicWanted() { return PlayerProfile::GetMusicEnabled() == 1; }

void AdPluginManager::SetMusic(int active) {
    if (AudioManager::instance) AudioManager::instance->SetMusicActive(active);
}

void AdPluginManager::ShowRewardedVideo(AdLocation adLocation) {
    adLocationInManager = adLocation;
    if (PlayerProfile::GetHasSeenFirstAd() == 0) {
        if (GameController::instance) GameController::instance->ShowAppodeal();
        // Without a popup nothing would ever follow this request. The main
        // menu's cover goes while the popup asks; a video after it puts it back.
        if (!engine::Engine::Get().FindObjectOfType<AppoDealContainer>(true) || adLocation == AdLocation::MainMenu)
            RouteNoResult();
        return;
    }
    if (!ShowVideo(std::string(AdLocationName(adLocation)))) RouteNoResult();
}

void AdPluginManager::FirstTimeShowRewardedVideo() {
    if (!ShowVideo("")) {
        RouteNoResult();
        return;
    }
    if (adLocationInManager == AdLocation::MainMenu)
        if (RewardedVideoManager* reward = MainMenuReward()) reward->RewardedVideoShowing();
}

bool AdPluginManager::ShowVideo(const std::string& placement) {
    if (!AdMediationService::CanShow(AdMediationService::kRewardedVideo)) return false;
    const bool music = MusicWanted();
    if (music) SetMusic(0);
    videoFinshed = false;
    if (AdMediationService::Show(AdMediationService::kRewardedVideo, placement)) return true;
    if (music) SetMusic(1);  // refused at the moment of showing: the music stays as it was
    return false;
}

void AdPluginManager::OnRewardedVideoClosed(bool finished) {
    if (finished) videoFinshed = true;
    StartSequence(Wait(), "Wait");
}

engine::Sequence AdPluginManager::Wait() {
    co_await engine::WaitSeconds{1.0f};
    RouteResult();
    const auto& stats = ProgressManager::Stats();
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->LogCustomEvent(ToString(CustomAnalyticsEvent::ad_viewed),
                                                   {{"location", std::string(AdLocationName(adLocationInManager))},
                                                    {"user_total_ads_viewed", stats ? stats->TotalAdsViewed() : 0}});
    if (MusicWanted()) SetMusic(1);
}

void AdPluginManager::RouteResult() {
    const bool finished = videoFinshed;
    switch (adLocationInManager) {
        case AdLocation::CashDoubler:
            if (GameplayManager::instance) GameplayManager::instance->CashDoubled(finished);
            break;
        case AdLocation::PTC:
            if (GameplayManager::instance) GameplayManager::instance->ContinueGame(true, finished);
            break;
        case AdLocation::Repairs:
            if (GarageMenuScript* garage = engine::Engine::Get().FindObjectOfType<GarageMenuScript>())
                garage->OnRewardeVideoClosedCallHandler(finished);
            break;
        case AdLocation::MainMenu:
            if (RewardedVideoManager* reward = MainMenuReward()) reward->RewardedVideoShownCallBack(finished);
            break;
        default: break;
    }
}

void AdPluginManager::RouteNoResult() {
    switch (adLocationInManager) {
        case AdLocation::CashDoubler:
        case AdLocation::PTC:
            if (GameplayManager::instance) GameplayManager::instance->RewardedVideoNotShown(adLocationInManager);
            break;
        case AdLocation::MainMenu:
            if (RewardedVideoManager* reward = MainMenuReward()) reward->RewardedVideoNotShown();
            break;
        default: break;
    }
}
