// The shipped settings screen, opened from the main menu: its four switches
// with their preferences, audio and analytics, the links, the consent popup,
// the story replay, and its grow-and-shrink.
#include <cstdlib>
#include <string>
#include <vector>

#include "data/LocalClock.h"
#include "data/Localization.h"
#include "data/PlayerProfile.h"
#include "menus/MenuSceneFixture.h"
#include "menus/SettingMenuScript.h"
#include "platform/PreferenceStore.h"
#include "platform/Settings.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/WebPages.h"
#include "run/AudioManager.h"
#include "services/AppoDealContainer.h"
#include "services/LocalNotificationManager.h"
#include "services/WebLinks.h"

namespace {

constexpr const char* kScreen = "Canvas/SettingsScreen";
// Ends in a slash so that the path of a switch can be appended directly.
constexpr const char* kSwitches = "Canvas/SettingsScreen/SettingContainer/";

class SettingsScreen : public MenuScene {
protected:
    void SetUp() override {
        MenuScene::SetUp();
        engine::WebPages::ResetForTests();
    }
    void TearDown() override {
        ::unsetenv("HH_SETTING_PRIVACYPOLICYURL");
        // Reloaded after the variable is removed, since a reload before that would take the
        // overridden address in again and pass it on to the next test.
        engine::Settings::Reload();
        engine::WebPages::ResetForTests();
        MenuScene::TearDown();
    }
    // The main menu, the preferences set by `prepare`, then the settings screen opened.
    void Open(const std::function<void()>& prepare = {}) {
        // The order matters: starting the game switches music and effects on, so values that
        // `prepare` stored any earlier would be overwritten. They are in place before the settings
        // screen opens, and the second that follows lets its growth finish.
        OpenMenus();
        if (prepare) prepare();
        Script("press Canvas/MainMenuScreen/SettingsButton\nseconds 1");
        settings = At(kScreen)->GetComponent<SettingMenuScript>();
        ASSERT_NE(settings, nullptr);
    }
    // Both helpers read whether the audio source is enabled, which is what the switches change;
    // they don't tell whether a sound is being played at that moment.
    static bool MusicPlays() { return AudioManager::instance->musicSource->enabled(); }
    static bool EffectsPlay() { return AudioManager::instance->FindEffect("UiClick")->source->enabled(); }

    SettingMenuScript* settings = nullptr;
};

TEST_F(SettingsScreen, GrowsFromHalfSizeAndShrinksAwayToTheMainMenu) {
    OpenMenus();
    Script("press Canvas/MainMenuScreen/SettingsButton");
    EXPECT_EQ(At(kScreen)->transform().localScale().x, 0.5f);
    Frames(1);
    // The first frame covers 15 / 60 = 0.25 of the way from 0.5 to 1, which gives 0.625.
    EXPECT_NEAR(At(kScreen)->transform().localScale().x, 0.5f + 0.5f * 15.0f / 60.0f, 1e-5);
    Script("seconds 1");
    EXPECT_EQ(At(kScreen)->transform().localScale().x, 1.0f);
    EXPECT_TRUE(ActiveAt("Canvas/HUDGroup"));
    EXPECT_EQ(TextAt(std::string(kSwitches) + "MusicToggle/MusicText"), Localization::GetText("Settings_music"));
    EXPECT_EQ(TextAt(std::string(kSwitches) + "MusicToggle/MusicButton/OnText"),
              Localization::GetText("SettingButton_on"));
    // The screen has to stay active while it shrinks, or the animation would not be seen. It is
    // switched off only when the shrinking is done.
    Script("press Canvas/SettingsScreen/HomeButton\nframes 2");
    EXPECT_TRUE(ActiveAt(kScreen)) << "still shrinking";
    EXPECT_LT(At(kScreen)->transform().localScale().x, 1.0f);
    Script("seconds 0.5");
    EXPECT_FALSE(ActiveAt(kScreen));
    EXPECT_TRUE(ActiveAt(kMainMenu));
    // Closing leaves the scale at 0, so an opening has to set its own starting scale, the 0.5
    // checked above.
    EXPECT_EQ(At(kScreen)->transform().localScale().x, 0.0f);
}

// One press of one switch: the value stored under `key` before and after it, the object that must
// then be visible, and the analytics event with its state. A null event means that neither toggle
// event may be sent.
struct SwitchCase {
    const char* what;
    const char* press;  // below the switches' container
    const char* key;
    int before;
    int after;
    const char* shown;  // the on or off object below the switches' container, after the press
    const char* event;  // the analytics event, or null
    const char* state;
};

class Switch : public SettingsScreen, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(Switch, APressFlipsTheStoredValueAndTheShownState) {
    const SwitchCase& c = GetParam();
    // Stored before the screen opens, so that the switch starts from this value and the press has
    // a known state to flip.
    Open([&] { engine::PreferenceStore::SetInt(c.key, c.before); });
    // Drops whatever was logged while the menus opened, so that the counts below belong to the
    // press alone.
    AnalyticsCapture::Clear();
    Script(std::string("press ") + kSwitches + c.press);
    // The fallback of -1 is no value used by the cases, so a missing key fails here instead of
    // passing as 0.
    EXPECT_EQ(engine::PreferenceStore::GetInt(c.key, -1), c.after) << c.what;
    EXPECT_TRUE(ActiveAt(std::string(kSwitches) + c.shown)) << c.what;
    const std::string key = c.key;
    // Music plays only at exactly 1. With 5 stored the press changes nothing and the switch still
    // shows on, yet the source must be disabled.
    if (key == "MusicEnabled") {
        EXPECT_EQ(MusicPlays(), c.after == 1) << c.what;
    }
    if (key == "SFXEnabled") {
        EXPECT_EQ(EffectsPlay(), c.after == 1) << c.what << ": the button click too";
    }
    // Both event names are checked in every case, so a switch that reports under the other one's
    // name fails as well. For "music off" this expects one music_toggle with state "false" and no
    // sfx_toggle.
    for (const char* name : {"music_toggle", "sfx_toggle"}) {
        const auto lines = AnalyticsCapture::EngineLines(name);
        const bool expected = c.event && std::string(c.event) == name;
        ASSERT_EQ(lines.size(), expected ? 1u : 0u) << c.what << ": " << name;
        if (expected) {
            EXPECT_EQ(AnalyticsCapture::Values(lines[0]), (nlohmann::ordered_json{{"state", c.state}})) << c.what;
        }
    }
}

// HasSeenTutorial works the other way round from the other keys: 0 means that tips are on, so
// switching them off stores 1 and shows FalseImage. Where a value is neither 0 nor 1, the press
// leaves it as it was and the switch shows on.
INSTANTIATE_TEST_SUITE_P(
    Cases, Switch,
    ::testing::Values(SwitchCase{"music off", "MusicToggle/MusicButton", "MusicEnabled", 1, 0,
                                 "MusicToggle/MusicButton/OffText", "music_toggle", "false"},
                      SwitchCase{"music on", "MusicToggle/MusicButton", "MusicEnabled", 0, 1,
                                 "MusicToggle/MusicButton/OnText", "music_toggle", "true"},
                      SwitchCase{"music at another value stays and is silent", "MusicToggle/MusicButton",
                                 "MusicEnabled", 5, 5, "MusicToggle/MusicButton/OnText", nullptr, nullptr},
                      SwitchCase{"effects off", "SoundToggle/SoundButton", "SFXEnabled", 1, 0,
                                 "SoundToggle/SoundButton/OffText", "sfx_toggle", "false"},
                      SwitchCase{"effects on", "SoundToggle/SoundButton", "SFXEnabled", 0, 1,
                                 "SoundToggle/SoundButton/OnText", "sfx_toggle", "true"},
                      SwitchCase{"reminders off", "NotificationToggle/NotificationButton", "GetCanSeenNotification", 1,
                                 0, "NotificationToggle/NotificationButton/OffText", nullptr, nullptr},
                      SwitchCase{"reminders on", "NotificationToggle/NotificationButton", "GetCanSeenNotification", 0,
                                 1, "NotificationToggle/NotificationButton/OnText", nullptr, nullptr},
                      SwitchCase{"reminders at another value do nothing", "NotificationToggle/NotificationButton",
                                 "GetCanSeenNotification", 7, 7, "NotificationToggle/NotificationButton/OnText",
                                 nullptr, nullptr},
                      SwitchCase{"tips off", "TutorialToggle", "HasSeenTutorial", 0, 1,
                                 "TutorialToggle/Switch/FalseImage", nullptr, nullptr},
                      SwitchCase{"tips on", "TutorialToggle", "HasSeenTutorial", 1, 0,
                                 "TutorialToggle/Switch/TrueImage", nullptr, nullptr}));

TEST_F(SettingsScreen, AFreshInstallationShowsEverySwitchOn) {
    LoadFirstScene(TutorialStage::TapToPlay);
    // The first-launch values are written before the settings screen is opened, so what it shows
    // comes from them and not from values another test left behind.
    PlayerProfile::SetPPForFirstLaunch();
    OpenTitle();
    Script("press Canvas/MainMenuScreen/SettingsButton\nseconds 1");
    for (const char* on : {"MusicToggle/MusicButton/OnText", "SoundToggle/SoundButton/OnText",
                           "NotificationToggle/NotificationButton/OnText", "TutorialToggle/Switch/TrueImage"})
        EXPECT_TRUE(ActiveAt(std::string(kSwitches) + on)) << on;
}

// PlayerProfile switches music and effects on at every start; tips and reminders keep their values.
TEST_F(SettingsScreen, MusicAndEffectsAreOnAgainAtTheNextStart) {
    // Music and effects are already on from the start of the game, so with these two values all
    // four switches are on and one press turns each of them off.
    Open([] {
        PlayerProfile::SetCanSeenNotification(1);
        PlayerProfile::SetHasSeenTutorial(0);
    });
    for (const char* press : {"MusicToggle/MusicButton", "SoundToggle/SoundButton",
                              "NotificationToggle/NotificationButton", "TutorialToggle"})
        Script(std::string("press ") + kSwitches + press);
    ASSERT_EQ(PlayerProfile::GetMusicEnabled(), 0);
    ASSERT_EQ(PlayerProfile::GetSFXEnabled(), 0);
    // The reset and the second OpenMenus act as a restart. Stored preferences outlive it, which is
    // why reminders and tips can still be found switched off below.
    engine::Engine::Get().Reset();
    OpenMenus();
    EXPECT_EQ(PlayerProfile::GetMusicEnabled(), 1);
    EXPECT_EQ(PlayerProfile::GetSFXEnabled(), 1);
    EXPECT_TRUE(MusicPlays());
    EXPECT_TRUE(EffectsPlay());
    EXPECT_EQ(PlayerProfile::GetCanSeenNotification(), 0);
    EXPECT_EQ(PlayerProfile::GetHasSeenTutorial(), 1);
}

// Switching off cancels the scheduled reminders; switching on schedules nothing itself.
TEST_F(SettingsScreen, RemindersSwitchedOffAreCancelled) {
    engine::LocalNotifications::ResetForTests();
    // The scene is loaded twice: the preference is stored after the first load, and after the
    // reset the second load starts the notification manager with reminders already allowed.
    LoadFirstScene(TutorialStage::PostTutorial);
    PlayerProfile::SetCanSeenNotification(1);
    engine::Engine::Get().Reset();
    LoadFirstScene(TutorialStage::PostTutorial);
    ASSERT_TRUE(LocalNotificationManager::instance && LocalNotificationManager::instance->initialized);
    OpenTitle();
    LocalDateTime due = LocalClock::Now();
    // A tick is 100 nanoseconds, so this is one day ahead: 86,400 seconds x 10,000,000. The LL
    // keeps the product, 864,000,000,000, from overflowing an int. A time in the future leaves the
    // reminder pending until the switch is pressed.
    due.ticks += 24LL * 3600 * 10000000;
    LocalNotificationManager::instance->ScheduleLocalNotification(due, "Reminder!", "Your cash is ready to collect",
                                                                  247);
    ASSERT_EQ(engine::LocalNotifications::Pending().size(), 1u);
    Script("press Canvas/MainMenuScreen/SettingsButton\nseconds 1");
    const std::string button = std::string("press ") + kSwitches + "NotificationToggle/NotificationButton";
    Script(button);
    EXPECT_TRUE(engine::LocalNotifications::Pending().empty());
    // Has to stop the test when the log is empty, because the next line reads its last entry.
    ASSERT_FALSE(engine::LocalNotifications::Log().empty());
    EXPECT_EQ(engine::LocalNotifications::Log().back()["call"], "cancelAll");
    // The number of calls is kept to show that switching on makes no call to the notification
    // service at all; an empty pending list alone would not prove that.
    const std::size_t calls = engine::LocalNotifications::Log().size();
    Script(button);
    EXPECT_EQ(PlayerProfile::GetCanSeenNotification(), 1);
    EXPECT_EQ(engine::LocalNotifications::Log().size(), calls);
    engine::LocalNotifications::ResetForTests();
}

TEST_F(SettingsScreen, TheLinksOpenTheirSettingsInTheBrowserAndNothingElse) {
    Open();
    Script(std::string("press ") + kSwitches + "PrivacyPolicyButton\npress " + kSwitches + "TOSbutton\npress " +
           kSwitches + "DataPrivacyButton");
    // Three buttons were pressed but two pages are expected, in the order of the presses: the data
    // privacy button opens nothing in the browser. The exact comparison would also catch a page
    // opened twice.
    EXPECT_EQ(engine::WebPages::Opened(),
              (std::vector<std::string>{WebLinks::PrivacyPolicy(), WebLinks::TermsOfService()}));
    // rfind with position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(WebLinks::PrivacyPolicy().rfind("https://", 0), 0u);

    ::setenv("HH_SETTING_PRIVACYPOLICYURL", "file:///etc/passwd", 1);
    // The reload makes the changed environment variable count, and clearing the list of opened
    // pages lets the next check stand for this press alone. An address that points to a file must
    // then open nothing and leave a line in the log.
    engine::Settings::Reload();
    engine::WebPages::ResetForTests();
    Script(std::string("press ") + kSwitches + "PrivacyPolicyButton");
    EXPECT_TRUE(engine::WebPages::Opened().empty());
    EXPECT_TRUE(engine::DebugLog::CapturedContains("Not opening \"file:///etc/passwd\""));
}

TEST_F(SettingsScreen, TheBackKeyIsTheConsentPopupsWhileItIsOpen) {
    Open();
    Script(std::string("press ") + kSwitches + "AdsPrivacyButton");
    ASSERT_NE(engine::Engine::Get().FindObjectOfType<AppoDealContainer>(), nullptr);
    // This back key belongs to the popup, so the settings screen must still be there after half a
    // second, long enough for its shrinking to have ended.
    Script("back\nseconds 0.5");
    EXPECT_FALSE(settings->canClose);
    EXPECT_TRUE(ActiveAt(kScreen));
    // Removes the popup directly, without going through its buttons. The frame run next lets the
    // removal take effect before the back key is pressed again, which now closes the settings.
    engine::SceneObject::Destroy(&engine::Engine::Get().FindObjectOfType<AppoDealContainer>()->sceneObject());
    Script("frames 1\nback\nseconds 0.5");
    EXPECT_FALSE(ActiveAt(kScreen));
    EXPECT_TRUE(ActiveAt(kMainMenu));
}

TEST_F(SettingsScreen, TheStoryReplayedFromHereEndsOnTheMainMenu) {
    Open();
    // Remembered before the replay, because the story must not move the tutorial on when it is
    // started from here.
    const TutorialStage stage = Stage();
    Script(std::string("press ") + kSwitches + "StoryButton");
    EXPECT_TRUE(ActiveAt("Canvas/StoryScreen/Page1"));
    // Enough time for the story to run to its end without a press. It then leads to the main menu
    // and not back to the settings screen it was started from.
    Script("seconds 14");
    EXPECT_FALSE(ActiveAt("Canvas/StoryScreen"));
    EXPECT_TRUE(ActiveAt(kMainMenu));
    EXPECT_FALSE(ActiveAt(kScreen));
    EXPECT_EQ(Stage(), stage) << "a replay leaves the tutorial where it is";
}

}  // namespace
