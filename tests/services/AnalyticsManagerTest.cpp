/*
 * Checks how one raised event fans out to the engine, mobile and attribution services, each with
 * its own value types. Events go in through the manager, and the tests read back the JSON lines
 * that each service recorded. The manager also remembers the last event, which a quit sends again
 * inside a wrapper event. That memory is separate from the captured lines, so a test can clear the
 * capture and still see the last event resent. The remaining tests cover the text conversion, a
 * second manager and the enum's names and numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "services/CustomAnalyticsEvent.h"
#include "support/AnalyticsCapture.h"

namespace {

using json = nlohmann::ordered_json;

// key, type, value as a service's JSON line shows them.
json Param(const std::string& key, const std::string& type, json value) {
    // ordered_json keeps its keys in insertion order and compares them in that order, so key, type
    // and value must stay in this sequence.
    return json{{"key", key}, {"type", type}, {"value", std::move(value)}};
}

class AnalyticsManagerTest : public ::testing::Test {
protected:
    // Must be declared before the manager reference, which is initialised from it; members are
    // initialised in order of declaration.
    AnalyticsCapture capture;
    AnalyticsManager& manager = capture.Manager();
};

TEST_F(AnalyticsManagerTest, EachServiceGetsItsOwnValueTypesInOrder) {
    manager.LogCustomEvent("gameplay_run_ended", {{"distance_covered", 1200},
                                                  {"cash_collected", 345},
                                                  {"death_type", std::string("missed-jump")},
                                                  {"total_runs_ended", 2},
                                                  {"mean_run_duration", 12.5f}});
    auto engineLines = AnalyticsCapture::Engine();
    auto mobileLines = AnalyticsCapture::Mobile();
    auto attributionLines = AnalyticsCapture::Attribution();
    ASSERT_EQ(engineLines.size(), 1u);
    ASSERT_EQ(mobileLines.size(), 1u);
    ASSERT_EQ(attributionLines.size(), 1u);
    for (const auto* line : {&engineLines[0], &mobileLines[0], &attributionLines[0]})
        EXPECT_EQ((*line)["event"], "gameplay_run_ended");

    // A braced list of objects becomes a JSON array, so the order of the parameters is compared
    // too. 12.5 has an exact binary form and compares equal as float and as double.
    EXPECT_EQ(engineLines[0]["params"],
              (json{Param("distance_covered", "int32", 1200), Param("cash_collected", "int32", 345),
                    Param("death_type", "text", "missed-jump"), Param("total_runs_ended", "int32", 2),
                    Param("mean_run_duration", "float", 12.5)}));
    EXPECT_EQ(mobileLines[0]["params"],
              (json{Param("distance_covered", "int64", 1200), Param("cash_collected", "int64", 345),
                    Param("death_type", "text", "missed-jump"), Param("total_runs_ended", "int64", 2),
                    Param("mean_run_duration", "double", 12.5)}));
    // This service gets text for each value, numbers included: 1200 becomes "1200" and 12.5f
    // becomes "12.5".
    EXPECT_EQ(attributionLines[0]["params"],
              (json{Param("distance_covered", "text", "1200"), Param("cash_collected", "text", "345"),
                    Param("death_type", "text", "missed-jump"), Param("total_runs_ended", "text", "2"),
                    Param("mean_run_duration", "text", "12.5")}));
}

TEST_F(AnalyticsManagerTest, EmptyDictionaryReachesAllThreeWithoutParameters) {
    manager.LogCustomEvent("all_preset_missions_completed", {});
    for (const auto& lines :
         {AnalyticsCapture::Engine(), AnalyticsCapture::Mobile(), AnalyticsCapture::Attribution()}) {
        // A size check with ASSERT stops the test before the index below could read past an empty
        // list.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]["event"], "all_preset_missions_completed");
        EXPECT_TRUE(lines[0]["params"].empty());
    }
}

struct AttributionTextCase {
    AnalyticsValue value;
    std::string text;
};

class AttributionTextTest : public ::testing::TestWithParam<AttributionTextCase> {};

TEST_P(AttributionTextTest, ConvertsToText) {
    EXPECT_EQ(AnalyticsManager::ToAttributionText(GetParam().value), GetParam().text);
}

// Whole floats lose their decimal point (75.0f gives "75"), 0.1f shows none of its binary rounding
// error, and 1234567.0f keeps all seven digits, where a default stream would write 1.23457e+06.
// The empty alternative gets a word of its own and not an empty text.
INSTANTIATE_TEST_SUITE_P(Values, AttributionTextTest,
                         ::testing::Values(AttributionTextCase{250, "250"}, AttributionTextCase{-17, "-17"},
                                           AttributionTextCase{0, "0"}, AttributionTextCase{12.5f, "12.5"},
                                           AttributionTextCase{75.0f, "75"}, AttributionTextCase{0.1f, "0.1"},
                                           AttributionTextCase{1234567.0f, "1234567"},
                                           AttributionTextCase{-2.25f, "-2.25"},
                                           AttributionTextCase{std::string("MainMenu"), "MainMenu"},
                                           AttributionTextCase{std::monostate{}, "no-value"}));

// A missing value keeps its key with all three services: attribution gets the text "no-value", the
// other two a null of type "none".
TEST_F(AnalyticsManagerTest, MissingValueIsNoValueForAttributionAndNullElsewhere) {
    manager.LogCustomEvent("nav_menu", {{"menu_opened", std::monostate{}}});
    EXPECT_EQ(AnalyticsCapture::Attribution()[0]["params"][0], Param("menu_opened", "text", "no-value"));
    EXPECT_EQ(AnalyticsCapture::Engine()[0]["params"][0], Param("menu_opened", "none", nullptr));
    EXPECT_EQ(AnalyticsCapture::Mobile()[0]["params"][0], Param("menu_opened", "none", nullptr));
}

TEST_F(AnalyticsManagerTest, QuitBeforeAnyEventSendsNothing) {
    manager.LogLastEventBeforeQuit();
    EXPECT_TRUE(AnalyticsCapture::Engine().empty());
    EXPECT_TRUE(AnalyticsCapture::Mobile().empty());
    EXPECT_TRUE(AnalyticsCapture::Attribution().empty());
    // The quit does not record itself either, so the wrapper cannot become the last event when
    // there was nothing to wrap.
    EXPECT_FALSE(manager.LastEventLogged().has_value());
}

TEST_F(AnalyticsManagerTest, QuitResendsTheLastEventWrapped) {
    manager.LogCustomEvent("cash_added", {{"amount", 5}, {"total_cash", 10}});
    manager.LogCustomEvent("ad_viewed", {{"location", std::string("MainMenu")}, {"user_total_ads_viewed", 0}});
    // Empties only the recorded lines; the manager still holds ad_viewed with its parameters. Of
    // the two events raised, just the later one may come back.
    AnalyticsCapture::Clear();
    manager.LogLastEventBeforeQuit();

    auto engineLines = AnalyticsCapture::Engine();
    ASSERT_EQ(engineLines.size(), 1u);
    EXPECT_EQ(engineLines[0]["event"], "last_event_before_quit");
    // The wrapped event's name goes first, followed by its own parameters in their order and with
    // their types.
    EXPECT_EQ(engineLines[0]["params"],
              (json{Param("last_event_name", "text", "ad_viewed"), Param("location", "text", "MainMenu"),
                    Param("user_total_ads_viewed", "int32", 0)}));
    auto attributionLines = AnalyticsCapture::Attribution();
    ASSERT_EQ(attributionLines.size(), 1u);
    EXPECT_EQ(attributionLines[0]["params"],
              (json{Param("last_event_name", "text", "ad_viewed"), Param("location", "text", "MainMenu"),
                    Param("user_total_ads_viewed", "text", "0")}));
    EXPECT_EQ(manager.LastEventLogged(), "last_event_before_quit");

    // A second quit wraps the wrapper; its own key is not repeated.
    AnalyticsCapture::Clear();
    manager.LogLastEventBeforeQuit();
    auto again = AnalyticsCapture::Engine();
    ASSERT_EQ(again.size(), 1u);
    // The name now says last_event_before_quit in place of ad_viewed, and the other two parameters
    // are carried over. Wrapping without dropping the old key would give last_event_name twice.
    EXPECT_EQ(
        AnalyticsCapture::Values(again[0]),
        (json{{"last_event_name", "last_event_before_quit"}, {"location", "MainMenu"}, {"user_total_ads_viewed", 0}}));
}

TEST_F(AnalyticsManagerTest, EveryEventIsSentAtOnceInRaiseOrder) {
    // The events differ only in total_cash, which counts from 0 to 4 and so shows the order. No
    // frame runs before the lines are read, so a queue emptied by the main loop would fail here.
    for (int i = 0; i < 5; ++i) manager.LogCustomEvent("cash_deducted", {{"amount", 250}, {"total_cash", i}});
    auto lines = AnalyticsCapture::Attribution();
    ASSERT_EQ(lines.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(AnalyticsCapture::Values(lines[i]), (json{{"amount", "250"}, {"total_cash", std::to_string(i)}}));
}

TEST_F(AnalyticsManagerTest, ALaterCopyRemovesItselfAndEventsKeepGoingThroughTheFirst) {
    EXPECT_EQ(AnalyticsManager::instance, &manager);
    engine::SceneObject* second = engine::SceneObject::Create("Analytics (2)");
    second->AddComponent<AnalyticsManager>();
    EXPECT_EQ(AnalyticsManager::instance, &manager);
    // The second copy never takes over the instance, but its object is gone only after a frame, so
    // the lookup has to wait for one.
    engine::Engine::Get().Frame(0.02f);
    EXPECT_EQ(engine::Engine::Get().Find("Analytics (2)"), nullptr);
    EXPECT_TRUE(manager.sceneObject().IsPersistent());
    manager.LogCustomEvent("garage_earning_doubled", {});
    EXPECT_EQ(AnalyticsCapture::Names(), std::vector<std::string>{"garage_earning_doubled"});
    EXPECT_EQ(manager.LastEventLogged(), "garage_earning_doubled");
}

TEST(CustomAnalyticsEventTest, ValueNamesAreEventNames) {
    EXPECT_EQ(ToString(CustomAnalyticsEvent::app_launch), "app_launch");
    EXPECT_EQ(ToString(CustomAnalyticsEvent::ad_viewed), "ad_viewed");
    EXPECT_EQ(static_cast<int>(CustomAnalyticsEvent::ad_viewed), 15);
    EXPECT_EQ(ToString(CustomAnalyticsEvent::last_event_before_quit), "last_event_before_quit");
    EXPECT_EQ(static_cast<int>(CustomAnalyticsEvent::appsflyer_conversion_data), 40);
    // 13 has no name in the enum, so the conversion falls back to the number as text. The fixed
    // values 15 and 40 above hold the numbering in place around such gaps.
    EXPECT_EQ(ToString(static_cast<CustomAnalyticsEvent>(13)), "13");
}

}  // namespace
