/*
 * Reads and writes the player's settings and one-time flags in PreferenceStore. The methods hold
 * no values of their own: each call goes to the store under one of the fixed keys, so a value set
 * here is what the next get returns. Flags are ints, and the getters return 0 or an empty string
 * for a key that was not written. Where that is not enough, a separate check tells whether the key
 * exists.
 */
#include "data/PlayerProfile.h"

#include "platform/DebugLog.h"
#include "platform/PreferenceStore.h"

using engine::PreferenceStore;

namespace {
// These strings identify values already stored on a device. Changing one would make the old value
// unreachable, and the getter would fall back to its default.
constexpr const char* kSFXEnabled = "SFXEnabled";
constexpr const char* kMusicEnabled = "MusicEnabled";
constexpr const char* kHasSeenTutorial = "HasSeenTutorial";
constexpr const char* kCanSeenNotification = "GetCanSeenNotification";
constexpr const char* kHasSeenFirstAd = "HasSeenFirstAd";
constexpr const char* kResultGdprSdk = "result_gdpr_sdk";
constexpr const char* kHasSeenGearScreenTutorial = "HasSeenGearScreenTutorial";
constexpr const char* kFirstRewardedVideoAd = "FirstRewardedVideoAd";
constexpr const char* kRewardedVideoMysteryBox = "RewardedVideoMysteryBox";
constexpr const char* kHasUserRated = "HasUserRated";
constexpr const char* kSessionsSinceReview = "SessionsSinceReview";
constexpr const char* kBuildNumber = "BuildNumber";
constexpr int kFirstLaunchBuildNumber = 78;
}  // namespace

// Writes 1 whatever is stored, so a later call would turn sound and music back on for a player who
// had switched them off.
void PlayerProfile::OnCreate() {
    SetSFXEnabled(1);
    SetMusicEnabled(1);
}

void PlayerProfile::SetSFXEnabled(int value) { PreferenceStore::SetInt(kSFXEnabled, value); }
// Reads as off until OnCreate, SetPPForFirstLaunch or the setter has written the key;
// GetMusicEnabled works the same way.
int PlayerProfile::GetSFXEnabled() { return PreferenceStore::GetInt(kSFXEnabled, 0); }

void PlayerProfile::SetMusicEnabled(int value) { PreferenceStore::SetInt(kMusicEnabled, value); }
int PlayerProfile::GetMusicEnabled() { return PreferenceStore::GetInt(kMusicEnabled, 0); }

void PlayerProfile::SetHasSeenTutorial(int value) { PreferenceStore::SetInt(kHasSeenTutorial, value); }
int PlayerProfile::GetHasSeenTutorial() { return PreferenceStore::GetInt(kHasSeenTutorial, 0); }

void PlayerProfile::SetCanSeenNotification(int value) { PreferenceStore::SetInt(kCanSeenNotification, value); }
int PlayerProfile::GetCanSeenNotification() { return PreferenceStore::GetInt(kCanSeenNotification, 0); }

void PlayerProfile::SetHasSeenFirstAd(int value) { PreferenceStore::SetInt(kHasSeenFirstAd, value); }
int PlayerProfile::GetHasSeenFirstAd() { return PreferenceStore::GetInt(kHasSeenFirstAd, 0); }

void PlayerProfile::SetResultGdprSdk(int value) { PreferenceStore::SetInt(kResultGdprSdk, value); }
int PlayerProfile::GetResultGdprSdk() {
    // The first read also stores the 0, so the key exists from then on and a later HasKey cannot
    // tell this default from a result that was set to 0.
    if (!PreferenceStore::HasKey(kResultGdprSdk)) PreferenceStore::SetInt(kResultGdprSdk, 0);
    return PreferenceStore::GetInt(kResultGdprSdk, 0);
}

void PlayerProfile::SetHasSeenGearScreenTutorial(int value) {
    PreferenceStore::SetInt(kHasSeenGearScreenTutorial, value);
}
int PlayerProfile::GetHasSeenGearScreenTutorial() { return PreferenceStore::GetInt(kHasSeenGearScreenTutorial, 0); }

void PlayerProfile::SetRewardedVideoMysteryBox(int value) {
    // The new value is logged before it is stored, as in SetFirstRewardedVideoAd.
    engine::DebugLog::Info("RewardedVideoMysteryBox: " + std::to_string(value));
    PreferenceStore::SetInt(kRewardedVideoMysteryBox, value);
}
int PlayerProfile::GetRewardedVideoMysteryBox() { return PreferenceStore::GetInt(kRewardedVideoMysteryBox, 0); }

void PlayerProfile::SetFirstRewardedVideoAd(const std::string& value) {
    engine::DebugLog::Info("FirstRewardedVideoAd: " + value);
    PreferenceStore::SetString(kFirstRewardedVideoAd, value);
}
std::string PlayerProfile::GetFirstRewardedVideoAd() { return PreferenceStore::GetString(kFirstRewardedVideoAd, ""); }
// Tests for the key, not its content, so an empty string that was stored still counts as existing.
bool PlayerProfile::CheckIfRewardedVideoExists() { return PreferenceStore::HasKey(kFirstRewardedVideoAd); }

// Separates a player with no stored answer from one whose stored answer is 0; GetHasUserRated
// returns 0 for both. The check for SessionsSinceReview serves the same purpose.
bool PlayerProfile::CheckIfUserRatedExists() { return PreferenceStore::HasKey(kHasUserRated); }
int PlayerProfile::GetHasUserRated() { return PreferenceStore::GetInt(kHasUserRated, 0); }
void PlayerProfile::SetHasUserRated(int value) { PreferenceStore::SetInt(kHasUserRated, value); }
bool PlayerProfile::CheckIfSessionsSinceReviewExists() { return PreferenceStore::HasKey(kSessionsSinceReview); }
int PlayerProfile::GetSessionsSinceReview() { return PreferenceStore::GetInt(kSessionsSinceReview, 0); }
void PlayerProfile::SetSessionsSinceReview(int value) { PreferenceStore::SetInt(kSessionsSinceReview, value); }

// Overwrites the listed keys without looking at what they hold, so it belongs before the player
// has made choices. The rating, review and rewarded video keys are not touched, which leaves their
// existence checks unaffected.
void PlayerProfile::SetPPForFirstLaunch() {
    PreferenceStore::SetInt(kHasSeenTutorial, 0);
    PreferenceStore::SetInt(kSFXEnabled, 1);
    PreferenceStore::SetInt(kMusicEnabled, 1);
    // Starts at 1, unlike the has-seen flags around it, which start at 0.
    PreferenceStore::SetInt(kCanSeenNotification, 1);
    PreferenceStore::SetInt(kHasSeenFirstAd, 0);
    PreferenceStore::SetInt(kResultGdprSdk, 0);
    PreferenceStore::SetInt(kHasSeenGearScreenTutorial, 0);
    // The build number is written here without a setter of its own, and it is a fixed constant
    // rather than a value read from the running app.
    PreferenceStore::SetInt(kBuildNumber, kFirstLaunchBuildNumber);
}
