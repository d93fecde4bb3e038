/*
 * Checks where a setting's value comes from: the settings/services text, an environment variable
 * that wins over it, or the caller's fallback. The fixture swaps in its own text and drops it
 * afterwards, with a Reload after each swap so that the change takes effect. The last test sets no
 * text of its own and reads what is in place.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Settings.h"
#include "platform/TextResources.h"

using engine::Settings;
using engine::TextResources;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TextResources::SetOverride("settings/services", R"({"advertisingAppKey": "from-file", "count": 3})");
        Settings::Reload();
    }
    void TearDown() override {
        ::unsetenv("HH_SETTING_ADVERTISINGAPPKEY");
        TextResources::ClearOverrides();
        Settings::Reload();
    }
};

TEST_F(SettingsTest, ReadsTheFileAndLetsTheEnvironmentOverride) {
    EXPECT_EQ(Settings::Get("advertisingAppKey"), "from-file");
    EXPECT_EQ(Settings::Get("count", "none"), "none") << "only text values are settings";
    EXPECT_EQ(Settings::Get("missing", "fallback"), "fallback");
    ::setenv("HH_SETTING_ADVERTISINGAPPKEY", "from-env", 1);
    // No Reload comes after setenv, so Get has to see the variable at the time of the call.
    EXPECT_EQ(Settings::Get("advertisingAppKey"), "from-env");
}

TEST_F(SettingsTest, ADamagedFileGivesNoValues) {
    TextResources::SetOverride("settings/services", "{\"advertisingAppKey\": ");
    Settings::Reload();
    EXPECT_EQ(Settings::Get("advertisingAppKey", "none"), "none");
}

TEST(ShippedSettings, HoldTheServiceKeys) {
    Settings::Reload();
    EXPECT_FALSE(Settings::Get("advertisingAppKey").empty());
    EXPECT_FALSE(Settings::Get("leaderboardId").empty());
}

}  // namespace
