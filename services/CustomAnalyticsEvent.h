#pragma once
// The analytics events of the game; a value's name is the event name sent.
#include <string>
#include <string_view>

enum class CustomAnalyticsEvent {
    app_launch = 0,
    nav_menu = 1,
    gameplay_run_started = 2,
    gameplay_run_ended = 3,
    gameplay_run_continued = 4,
    mission_skipped = 5,
    mission_completed = 6,
    mission_reward_collected = 7,
    all_preset_missions_completed = 8,
    costume_item_unlocked = 9,
    headstart_purchased = 10,
    mystery_box_purchased = 11,
    cash_bundle_purchased = 12,
    ad_viewed = 15,
    cash_added = 16,
    cash_deducted = 17,
    music_toggle = 18,
    sfx_toggle = 19,
    vehicle_revealed = 20,
    vehicle_captured = 21,
    vehicle_count_maxed = 22,
    vehicle_upgraded = 23,
    vehicle_upgrades_maxed = 24,
    vehicle_race_cheat_used = 25,
    vehicle_race_earning_collected = 26,
    garage_earning_doubled = 27,
    tutorial_stage_started = 28,
    tutorial_ingame_touch_and_hold_finished = 29,
    tutorial_ingame_drag_to_steer_finished = 30,
    tutorial_ingame_collect_cash_finished = 31,
    tutorial_ingame_dodge_obstacles_finished = 32,
    tutorial_ingame_release_to_jump_finished = 33,
    tutorial_ingame_hold_to_land_finished = 34,
    tutorial_ingame_jump_on_car_1_finished = 35,
    tutorial_ingame_jump_on_car_2_finished = 36,
    last_event_before_quit = 37,
    firebase_dynamic_link_callback = 38,
    appsflyer_attribution = 39,
    appsflyer_conversion_data = 40,
};

// The event name of a value; the decimal value as text for an unassigned one.
std::string ToString(CustomAnalyticsEvent event);
