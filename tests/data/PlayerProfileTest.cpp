/*
 * Checks that the PlayerProfile accessors and PreferenceStore see the same values under fixed key
 * names, and which values a launch writes by itself. The fixture gives each test a store backed by
 * its own JSON file, and Launch reloads that file and adds a new profile component. Tests then
 * write through one side and read through the other. Launching may already fill some keys, so
 * tests that need a missing key delete it first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/PlayerProfile.h"
#include "platform/Engine.h"
#include "platform/PersistentData.h"
#include "platform/PreferenceStore.h"

using engine::PreferenceStore;

namespace {

class PlayerProfileTest : public ::testing::Test {
protected:
    // The leftover file goes before LoadFrom, otherwise values from an interrupted earlier run
    // would be loaded.
    void SetUp() override {
        engine::Engine::Get().Reset();
        file = engine::PersistentData::Path() + "/profile-test.json";
        std::filesystem::remove(file);
        PreferenceStore::LoadFrom(file);
    }
    // The file is deleted last, so anything the two resets might still write to it does not reach
    // the next test.
    void TearDown() override {
        engine::Engine::Get().Reset();
        PreferenceStore::ResetForTests();
        std::filesystem::remove(file);
    }
    // A new launch: the store read back from disk, the profile created anew.
    PlayerProfile& Launch() {
        // Only what has reached the file by now survives into the new launch.
        PreferenceStore::LoadFrom(file);
        return *engine::SceneObject::Create("GameController")->AddComponent<PlayerProfile>();
    }
    std::string file;
};

// Ties a stored key to its accessors. Plain function pointers fit because these PlayerProfile
// members are static.
struct IntKey {
    const char* key;
    void (*set)(int);
    int (*get)();
};

TEST_F(PlayerProfileTest, EveryIntKeyIsWrittenAndReadUnderItsName) {
    Launch();
    const std::vector<IntKey> keys = {
        {"SFXEnabled", &PlayerProfile::SetSFXEnabled, &PlayerProfile::GetSFXEnabled},
        {"MusicEnabled", &PlayerProfile::SetMusicEnabled, &PlayerProfile::GetMusicEnabled},
        {"HasSeenTutorial", &PlayerProfile::SetHasSeenTutorial, &PlayerProfile::GetHasSeenTutorial},
        {"GetCanSeenNotification", &PlayerProfile::SetCanSeenNotification, &PlayerProfile::GetCanSeenNotification},
        {"HasSeenFirstAd", &PlayerProfile::SetHasSeenFirstAd, &PlayerProfile::GetHasSeenFirstAd},
        {"result_gdpr_sdk", &PlayerProfile::SetResultGdprSdk, &PlayerProfile::GetResultGdprSdk},
        {"HasSeenGearScreenTutorial", &PlayerProfile::SetHasSeenGearScreenTutorial,
         &PlayerProfile::GetHasSeenGearScreenTutorial},
        {"RewardedVideoMysteryBox", &PlayerProfile::SetRewardedVideoMysteryBox,
         &PlayerProfile::GetRewardedVideoMysteryBox},
    };
    for (const IntKey& k : keys) {
        SCOPED_TRACE(k.key);
        // Launch has already set some of these keys, so the key is removed to see the value read
        // without it.
        PreferenceStore::DeleteKey(k.key);
        EXPECT_EQ(k.get(), 0) << "a missing key reads 0";
        k.set(7);
        // The default of -1 differs from both 7 and 0, so a setter that wrote under another name
        // would show up here.
        EXPECT_EQ(PreferenceStore::GetInt(k.key, -1), 7);
        // Writing 3 behind the profile's back shows that the getter reads the store and not a
        // remembered 7.
        PreferenceStore::SetInt(k.key, 3);
        EXPECT_EQ(k.get(), 3);
    }
    PlayerProfile::SetFirstRewardedVideoAd("slot-1");
    EXPECT_EQ(PreferenceStore::GetString("FirstRewardedVideoAd"), "slot-1");
    EXPECT_EQ(PlayerProfile::GetFirstRewardedVideoAd(), "slot-1");
}

TEST_F(PlayerProfileTest, FreshInstallReadsTheMissingValues) {
    PlayerProfile& profile = Launch();
    EXPECT_EQ(profile.GetRewardedVideoMysteryBox(), 0);
    EXPECT_EQ(profile.GetFirstRewardedVideoAd(), "");
    EXPECT_FALSE(profile.CheckIfRewardedVideoExists());
    // This must come before GetResultGdprSdk, because that getter creates the key.
    EXPECT_FALSE(PreferenceStore::HasKey("result_gdpr_sdk"));
    EXPECT_EQ(profile.GetResultGdprSdk(), 0);
    EXPECT_TRUE(PreferenceStore::HasKey("result_gdpr_sdk")) << "reading the consent creates it with 0";
    profile.SetFirstRewardedVideoAd("");
    EXPECT_TRUE(profile.CheckIfRewardedVideoExists());
}

TEST_F(PlayerProfileTest, FirstLaunchWritesItsValues) {
    PlayerProfile& profile = Launch();
    // Clears what Launch wrote, so every key found below comes from SetPPForFirstLaunch.
    PreferenceStore::DeleteAll();
    profile.SetPPForFirstLaunch();
    const std::vector<std::pair<const char*, int>> expected = {
        {"HasSeenTutorial", 0},           {"SFXEnabled", 1},     {"MusicEnabled", 1},
        {"GetCanSeenNotification", 1},    {"HasSeenFirstAd", 0}, {"result_gdpr_sdk", 0},
        {"HasSeenGearScreenTutorial", 0}, {"BuildNumber", 78}};
    for (const auto& [key, value] : expected) {
        EXPECT_TRUE(PreferenceStore::HasKey(key)) << key;
        EXPECT_EQ(PreferenceStore::GetInt(key, -1), value) << key;
    }
    EXPECT_FALSE(PreferenceStore::HasKey("FirstRewardedVideoAd"));
    EXPECT_FALSE(PreferenceStore::HasKey("RewardedVideoMysteryBox"));
}

// Music and sound go from a stored 0 back to 1 on the second launch, while the tutorial flag keeps
// its stored 1.
TEST_F(PlayerProfileTest, EveryLaunchSwitchesSoundAndMusicOn) {
    PlayerProfile& first = Launch();
    first.SetMusicEnabled(0);
    first.SetSFXEnabled(0);
    first.SetHasSeenTutorial(1);
    engine::Engine::Get().Reset();

    PlayerProfile& second = Launch();
    EXPECT_EQ(second.GetMusicEnabled(), 1);
    EXPECT_EQ(second.GetSFXEnabled(), 1);
    EXPECT_EQ(second.GetHasSeenTutorial(), 1) << "other settings survive the restart";
}

}  // namespace
