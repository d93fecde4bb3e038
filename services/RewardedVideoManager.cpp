// RewardedVideoManager: the slots, their stored form, the countdown and the
// per-frame display.
#include "services/RewardedVideoManager.h"

#include <charconv>
#include <cstdint>

#include "data/LocalClock.h"
#include "data/PlayerProfile.h"
#include "platform/DebugLog.h"
#include "platform/ObjectRefs.h"
#include "platform/input/Input.h"
#include "run/GameController.h"

using engine::ObjectRefs;

namespace {
LocalDateTime After(LocalDateTime at, TimeSpan span) { return LocalDateTime{at.ticks + span.count(), at.kind}; }

void Write(const engine::ObjectRef<engine::Text>& widget, const std::string& text) {
    if (widget) widget->text = text;
}
}  // namespace

void RewardedVideoManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("AdWaitingOverlay", AdWaitingOverlay);
    v.Field("rewardedAdsButton", rewardedAdsButton);
    v.Field("adsAvailableText", adsAvailableText);
    v.Field("timeRemainingText", timeRemainingText);
    v.Field("adConfirmationPopup", adConfirmationPopup);
    v.Field("commonHeading", commonHeading);
    v.Field("epicHeading", epicHeading);
    v.Field("rareHeading", rareHeading);
    v.Field("animVideoImage", animVideoImage);
    v.Field("videoImage", videoImage);
    v.Field("adNotAvailablePopup", adNotAvailablePopup);
    v.Field("ratingsPopup", ratingsPopup);
}

std::string RewardedVideoManager::ToStoredText(LocalDateTime slot) {
    const LocalDateTime utc{LocalClock::ToUtcTicks(slot), DateKind::Local};
    return std::to_string(static_cast<std::int64_t>(utc.SavedBits()));
}

std::optional<LocalDateTime> RewardedVideoManager::FromStoredText(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    const LocalDateTime stored = LocalDateTime::FromSavedBits(static_cast<std::uint64_t>(value));
    if (stored.ticks > LocalDateTime::kMaxTicks) return std::nullopt;
    // A local time is kept as UTC; a time of another kind is taken as it stands.
    const bool local = stored.kind == DateKind::Local || stored.kind == DateKind::LocalAmbiguous;
    return local ? LocalClock::FromUtcTicks(stored.ticks) : LocalDateTime{stored.ticks, DateKind::Local};
}

void RewardedVideoManager::OnStart() {
    ObjectRefs::SetActive(adConfirmationPopup, false);
    SetUpSlots();
}

void RewardedVideoManager::SetUpSlots() {
    std::optional<LocalDateTime> first;
    if (PlayerProfile::CheckIfRewardedVideoExists()) {
        const std::string stored = PlayerProfile::GetFirstRewardedVideoAd();
        first = FromStoredText(stored);
        if (!first)
            engine::DebugLog::Warning("The stored first free-reward time \"" + stored +
                                      "\" is not a time; the free rewards start afresh");
    }
    if (first) {
        firstTimeReward = *first;
    } else {
        firstTimeReward = LocalClock::Now();
        StoreFirstSlot();
        if (GameController::instance) GameController::instance->DetermineVideoRewardMysteryBox();
    }
    secondTimeReward = After(firstTimeReward, kSlotStep);
    thirdTimeReward = After(firstTimeReward, 2 * kSlotStep);
}

void RewardedVideoManager::StoreFirstSlot() const {
    PlayerProfile::SetFirstRewardedVideoAd(ToStoredText(firstTimeReward));
}

void RewardedVideoManager::OnUpdate() {
    CountWaitingRewards();
    ShowWaitingRewards();
    if (engine::Input::BackPressed() && adConfirmationPopup && adConfirmationPopup->activeSelf())
        adConfirmationPopup->SetActive(false);
}

void RewardedVideoManager::CountWaitingRewards() {
    const LocalDateTime now = LocalClock::Now();
    rewardedVideosCount = 0;
    for (LocalDateTime slot : {firstTimeReward, secondTimeReward, thirdTimeReward})
        if (slot.ticks < now.ticks) ++rewardedVideosCount;
}

void RewardedVideoManager::ShowWaitingRewards() {
    const bool waiting = rewardedVideosCount > 0;
    Write(adsAvailableText, std::to_string(rewardedVideosCount));
    Write(timeRemainingText, waiting ? kFreeRewardText : GetTimeRemainingForUnlockString());
    if (rewardedAdsButton) rewardedAdsButton->interactable = waiting;
    ObjectRefs::SetActive(animVideoImage, waiting);
    ObjectRefs::SetActive(videoImage, !waiting);
}

std::string RewardedVideoManager::GetTimeRemainingForUnlockString() const {
    return CountdownText(firstTimeReward - LocalClock::Now());
}

std::string RewardedVideoManager::CountdownText(TimeSpan remaining) {
    using namespace std::chrono;
    const auto whole = duration_cast<seconds>(std::max(remaining, TimeSpan::zero()));
    const long long d = duration_cast<days>(whole).count();
    const long long h = duration_cast<hours>(whole).count() % 24;
    const long long m = duration_cast<minutes>(whole).count() % 60;
    const long long s = whole.count() % 60;
    std::string text;
    if (d > 0) text += std::to_string(d) + "d";
    if (d < 30 && h > 0) text += " " + std::to_string(h) + "h";
    if (d == 0 && m > 0) text += " " + std::to_string(m) + "m";
    if (d == 0 && h == 0) text += " " + std::to_string(s) + " s";
    return text;
}

void RewardedVideoManager::AdRewardSeen() {
    const LocalDateTime now = LocalClock::Now();
    switch (rewardedVideosCount) {
        case 3:
            firstTimeReward = secondTimeReward;
            secondTimeReward = thirdTimeReward;
            thirdTimeReward = After(now, kSlotStep);
            break;
        case 2:
            firstTimeReward = secondTimeReward;
            secondTimeReward = After(now, kSlotStep);
            thirdTimeReward = After(now, 2 * kSlotStep);
            break;
        case 1:
            firstTimeReward = secondTimeReward;
            secondTimeReward = thirdTimeReward;
            thirdTimeReward = After(thirdTimeReward, kSlotStep);
            break;
        default: return;
    }
    StoreFirstSlot();
}
