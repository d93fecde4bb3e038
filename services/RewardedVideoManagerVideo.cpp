// RewardedVideoManager: the buttons, the video request and its result, the
// box and the rating prompt that may follow.
#include <utility>

#include "data/PlayerProfile.h"
#include "platform/Engine.h"
#include "platform/ObjectRefs.h"
#include "run/GameController.h"
#include "services/AdPluginManager.h"
#include "services/RatingController.h"
#include "services/RewardedVideoManager.h"

using engine::ObjectRefs;

void RewardedVideoManager::RewardedVideoButtonCallBack() {
    ObjectRefs::SetActive(adConfirmationPopup, true);
    const int box = PlayerProfile::GetRewardedVideoMysteryBox();
    if (box < 1 || box > 3) return;
    ObjectRefs::SetActive(commonHeading, box == 1);
    ObjectRefs::SetActive(epicHeading, box == 2);
    ObjectRefs::SetActive(rareHeading, box == 3);
}

void RewardedVideoManager::ConfirmShowRewardedVideo() {
    ShowRewardedVideo();
    ObjectRefs::SetActive(adConfirmationPopup, false);
}

void RewardedVideoManager::DontShowRewardedVideo() { ObjectRefs::SetActive(adConfirmationPopup, false); }

void RewardedVideoManager::AdNotAvailableOkCalback() { ObjectRefs::SetActive(adNotAvailablePopup, false); }

void RewardedVideoManager::ShowRewardedVideo() {
    AdPluginManager* ads = engine::Engine::Get().FindObjectOfType<AdPluginManager>();
    if (!ads || !ads->IsAdAvailable()) {
        ObjectRefs::SetActive(adNotAvailablePopup, true);
        return;
    }
    // The cover goes up first: a request that brings no result takes it down at once.
    ObjectRefs::SetActive(AdWaitingOverlay, true);
    ads->ShowRewardedVideo(AdLocation::MainMenu);
}

void RewardedVideoManager::RewardedVideoNotShown() { ObjectRefs::SetActive(AdWaitingOverlay, false); }

void RewardedVideoManager::RewardedVideoShowing() { ObjectRefs::SetActive(AdWaitingOverlay, true); }

void RewardedVideoManager::RewardedVideoShownCallBack(bool videoFinshed) {
    ObjectRefs::SetActive(AdWaitingOverlay, false);
    if (!videoFinshed) return;
    engine::SceneObject* boxScreen =
        GameController::instance ? GameController::instance->ShowVideoRewardMysteryBox() : nullptr;
    AdRewardSeen();
    RatingController* rating = ratingsPopup ? ratingsPopup->GetComponent<RatingController>() : nullptr;
    if (rating && rating->GetSessionsSinceRatingsPopup())
        StartSequence(ShowRatingsPromptAfter(engine::Ref<engine::SceneObject>(boxScreen)), "ShowRatingsPrompt");
}

engine::Sequence RewardedVideoManager::ShowRatingsPromptAfter(engine::Ref<engine::SceneObject> boxScreen) {
    // The box screen takes the back key while it is up: the prompt waits until it is gone.
    engine::WaitWhile boxUp{[boxScreen] { return static_cast<bool>(boxScreen); }};
    co_await std::move(boxUp);
    ObjectRefs::SetActive(ratingsPopup, true);
}
