/*
 * Maps analytics event values to the names sent to the services. ToString searches one table of
 * value and name pairs, so the result does not depend on the order of the rows or on the numbers
 * behind the enum.
 */
#include "services/CustomAnalyticsEvent.h"

#include <array>
#include <utility>

namespace {

using Entry = std::pair<CustomAnalyticsEvent, std::string_view>;
using enum CustomAnalyticsEvent;

// A new event needs a row here and a larger array size. Too small a size does not compile; too
// large a size compiles but leaves extra rows at the end with value 0 and an empty name.
// LogLastEventBeforeQuit writes its event name as a literal, so a change to the
// last_event_before_quit text has to be made there as well.
constexpr std::array<Entry, 39> kNames{{
    {app_launch, "app_launch"},
    {nav_menu, "nav_menu"},
    {gameplay_run_started, "gameplay_run_started"},
    {gameplay_run_ended, "gameplay_run_ended"},
    {gameplay_run_continued, "gameplay_run_continued"},
    {mission_skipped, "mission_skipped"},
    {mission_completed, "mission_completed"},
    {mission_reward_collected, "mission_reward_collected"},
    {all_preset_missions_completed, "all_preset_missions_completed"},
    {costume_item_unlocked, "costume_item_unlocked"},
    {headstart_purchased, "headstart_purchased"},
    {mystery_box_purchased, "mystery_box_purchased"},
    {cash_bundle_purchased, "cash_bundle_purchased"},
    {ad_viewed, "ad_viewed"},
    {cash_added, "cash_added"},
    {cash_deducted, "cash_deducted"},
    {music_toggle, "music_toggle"},
    {sfx_toggle, "sfx_toggle"},
    {vehicle_revealed, "vehicle_revealed"},
    {vehicle_captured, "vehicle_captured"},
    {vehicle_count_maxed, "vehicle_count_maxed"},
    {vehicle_upgraded, "vehicle_upgraded"},
    {vehicle_upgrades_maxed, "vehicle_upgrades_maxed"},
    {vehicle_race_cheat_used, "vehicle_race_cheat_used"},
    {vehicle_race_earning_collected, "vehicle_race_earning_collected"},
    {garage_earning_doubled, "garage_earning_doubled"},
    {tutorial_stage_started, "tutorial_stage_started"},
    {tutorial_ingame_touch_and_hold_finished, "tutorial_ingame_touch_and_hold_finished"},
    {tutorial_ingame_drag_to_steer_finished, "tutorial_ingame_drag_to_steer_finished"},
    {tutorial_ingame_collect_cash_finished, "tutorial_ingame_collect_cash_finished"},
    {tutorial_ingame_dodge_obstacles_finished, "tutorial_ingame_dodge_obstacles_finished"},
    {tutorial_ingame_release_to_jump_finished, "tutorial_ingame_release_to_jump_finished"},
    {tutorial_ingame_hold_to_land_finished, "tutorial_ingame_hold_to_land_finished"},
    {tutorial_ingame_jump_on_car_1_finished, "tutorial_ingame_jump_on_car_1_finished"},
    {tutorial_ingame_jump_on_car_2_finished, "tutorial_ingame_jump_on_car_2_finished"},
    {last_event_before_quit, "last_event_before_quit"},
    {firebase_dynamic_link_callback, "firebase_dynamic_link_callback"},
    {appsflyer_attribution, "appsflyer_attribution"},
    {appsflyer_conversion_data, "appsflyer_conversion_data"},
}};

}  // namespace

// Builds a new string on each call, so the caller owns the result. The search is linear, which is
// cheap for a table of this size.
std::string ToString(CustomAnalyticsEvent event) {
    for (const Entry& entry : kNames) {
        if (entry.first == event) return std::string(entry.second);
    }
    // An event without a row still gets a usable name, its number in decimal: an unlisted value of
    // 500 gives "500". A forgotten row therefore shows up as a numeric event name, not as an
    // error.
    return std::to_string(static_cast<int>(event));
}
