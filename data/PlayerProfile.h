#pragma once
// Typed access to the settings and flags kept in the preference store. A
// component on the persistent application object; every operation reads or
// writes one key at once. Creating it switches sound effects and music on.
#include <string>

#include "platform/Component.h"

class PlayerProfile : public engine::Component {
public:
    void SetSFXEnabled(int value);
    int GetSFXEnabled() const;
    void SetMusicEnabled(int value);
    int GetMusicEnabled() const;
    void SetHasSeenTutorial(int value);
    int GetHasSeenTutorial() const;
    void SetCanSeenNotification(int value);
    int GetCanSeenNotification() const;
    void SetHasSeenFirstAd(int value);
    int GetHasSeenFirstAd() const;
    void SetResultGdprSdk(int value);
    // Writes 0 first when the key is missing.
    int GetResultGdprSdk();
    void SetHasSeenGearScreenTutorial(int value);
    int GetHasSeenGearScreenTutorial() const;
    void SetRewardedVideoMysteryBox(int value);
    int GetRewardedVideoMysteryBox() const;
    void SetFirstRewardedVideoAd(const std::string& value);
    std::string GetFirstRewardedVideoAd() const;
    bool CheckIfRewardedVideoExists() const;

    // The first launch's values; the menu tutorial calls it once.
    void SetPPForFirstLaunch();

protected:
    void OnCreate() override;
};
