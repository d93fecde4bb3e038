#pragma once
// The main menu's free reward: a mystery box for watching a rewarded video,
// from three time slots 8 hours apart. A slot whose time has passed is a
// waiting reward, so up to three can wait; the menu shows how many, or a
// countdown to the next one. The reward button opens a confirmation popup
// naming the box on offer; confirming plays a video (placement MainMenu),
// and a video watched to the end opens the box, uses up a slot and may ask
// for a rating once the box screen is gone.
//
// A component on "Canvas/MainMenuScreen", where the advert manager delivers
// the video's result. The slot times follow the local clock (LocalClock);
// only the first is stored ("FirstRewardedVideoAd", as UTC ticks with the
// local-time kind bits in a signed decimal), the other two are 8 and 16 hours
// after it. Main loop only; the handlers are bound to the main menu's buttons.
#include <optional>
#include <string>

#include "data/LocalDateTime.h"
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class RewardedVideoManager : public engine::Component {
public:
    // The time between two slots.
    static constexpr TimeSpan kSlotStep = std::chrono::hours(8);
    static constexpr int kSlotCount = 3;
    // The text of the reward button while a reward waits.
    static constexpr const char* kFreeRewardText = "FREE REWARD";
    // Where the advert manager finds the component.
    static constexpr const char* kScreenPath = "Canvas/MainMenuScreen";

    // The three slot times, ascending, on the local clock.
    LocalDateTime firstTimeReward;
    LocalDateTime secondTimeReward;
    LocalDateTime thirdTimeReward;
    // How many slot times have passed, 0 to 3; recomputed every frame.
    int rewardedVideosCount = 0;

    engine::ObjectRef<engine::SceneObject> AdWaitingOverlay;
    engine::ObjectRef<engine::Button> rewardedAdsButton;
    engine::ObjectRef<engine::Text> adsAvailableText;
    engine::ObjectRef<engine::Text> timeRemainingText;
    engine::ObjectRef<engine::SceneObject> adConfirmationPopup;
    engine::ObjectRef<engine::SceneObject> commonHeading;
    engine::ObjectRef<engine::SceneObject> epicHeading;
    engine::ObjectRef<engine::SceneObject> rareHeading;
    engine::ObjectRef<engine::SceneObject> animVideoImage;
    engine::ObjectRef<engine::SceneObject> videoImage;
    engine::ObjectRef<engine::SceneObject> adNotAvailablePopup;
    // Carries the RatingController.
    engine::ObjectRef<engine::SceneObject> ratingsPopup;

    void VisitFields(engine::FieldVisitor& v) override;

    void RewardedVideoButtonCallBack();
    void ConfirmShowRewardedVideo();
    void DontShowRewardedVideo();
    void AdNotAvailableOkCalback();

    // Asks for a video, or opens the not-available popup when there is none.
    void ShowRewardedVideo();
    // The advert manager: the result of a MainMenu video.
    void RewardedVideoShownCallBack(bool videoFinshed);
    // The advert manager: no result will come for the last request (no video
    // could be shown, or the consent popup took its place): the cover goes.
    void RewardedVideoNotShown();
    // The advert manager: the video after the consent popup plays; the cover
    // is up until its result.
    void RewardedVideoShowing();

    // Uses up the first waiting slot, by the count of the last frame.
    void AdRewardSeen();
    // The countdown to the first slot.
    std::string GetTimeRemainingForUnlockString() const;
    // The countdown text of a span (a negative span reads as zero): " 7h 5m", " 45m 10 s", "1d 2h".
    static std::string CountdownText(TimeSpan remaining);

    // The stored text form of a slot time, and back: nullopt for a text that
    // is not a whole signed 64-bit decimal of a date.
    static std::string ToStoredText(LocalDateTime slot);
    static std::optional<LocalDateTime> FromStoredText(const std::string& text);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetUpSlots();
    void CountWaitingRewards();
    void ShowWaitingRewards();
    void StoreFirstSlot() const;
    engine::Sequence ShowRatingsPromptAfter(engine::Ref<engine::SceneObject> boxScreen);
};
