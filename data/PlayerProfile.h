#pragma once
// Typed access to the settings and flags kept in the preference store, and
// the one place their keys are spelled. A component on the persistent
// application object; creating it switches sound effects and music on. It
// keeps nothing of its own: every operation reads or writes one key at once,
// so the operations are static and callers need no instance.
#include <string>

#include "platform/Component.h"

class PlayerProfile : public engine::Component {
public:
    static void SetSFXEnabled(int value);
    static int GetSFXEnabled();
    static void SetMusicEnabled(int value);
    static int GetMusicEnabled();
    static void SetHasSeenTutorial(int value);
    static int GetHasSeenTutorial();
    static void SetCanSeenNotification(int value);
    static int GetCanSeenNotification();
    static void SetHasSeenFirstAd(int value);
    static int GetHasSeenFirstAd();
    static void SetResultGdprSdk(int value);
    // Writes 0 first when the key is missing.
    static int GetResultGdprSdk();
    static void SetHasSeenGearScreenTutorial(int value);
    static int GetHasSeenGearScreenTutorial();
    static void SetRewardedVideoMysteryBox(int value);
    static int GetRewardedVideoMysteryBox();
    static void SetFirstRewardedVideoAd(const std::string& value);
    static std::string GetFirstRewardedVideoAd();
    static bool CheckIfRewardedVideoExists();
    // The rating prompt's counters.
    static bool CheckIfUserRatedExists();
    static int GetHasUserRated();
    static void SetHasUserRated(int value);
    static bool CheckIfSessionsSinceReviewExists();
    static int GetSessionsSinceReview();
    static void SetSessionsSinceReview(int value);

    // The first launch's values; the menu tutorial calls it once.
    static void SetPPForFirstLaunch();

protected:
    void OnCreate() override;
};
