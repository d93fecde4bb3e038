// Mission: matching, counting and completion.
#include <string>

#include "data/Mission.h"
#include "data/ProgressManager.h"
#include "data/SaturatedInt.h"
#include "services/AnalyticsManager.h"

engine::Event<Mission&, bool> Mission::MissionCompletedEvent;

namespace {

// Completing or skipping the mission with this uid sends the analytics event for the finished
// presets.
constexpr int kLastPresetMissionID = 48;

// Does nothing while there is no live manager, so missions can also be changed before one is set
// up.
void SaveThroughLiveManager() {
    if (const auto& manager = ProgressManager::MissionsManager()) manager->SaveMissionsProgressToDisk();
}

}  // namespace

// Not symmetric: the reference sets the conditions and the event must meet them. A reference with
// id 3 rejects an event with id 4 or with no id, while a reference without an id takes both.
bool Mission::MatchEvents(const MissionEvent* reference, const MissionEvent* givenEvent) {
    if (!reference || !givenEvent) return false;
    if (reference->type != givenEvent->type) return false;
    // A reference without data names no data type: any data matches.
    if (!reference->data || reference->data->dataType == MissionEventDataType::Unspecified) return true;
    if (!givenEvent->data || reference->data->dataType != givenEvent->data->dataType) return false;
    if (!reference->data->id) return true;
    return givenEvent->data->id && *givenEvent->data->id == *reference->data->id;
}

void Mission::HandleEvent(const MissionEvent& givenEvent) {
    if (status != MissionStatus::Active || !MatchEvents(trackedEvent.get(), &givenEvent)) return;
    // An event without a value counts as one step; with a value of 250 it adds 250.
    const int increment = (givenEvent.data && givenEvent.data->value) ? *givenEvent.data->value : 1;
    progressCounter = SaturatingAdd(progressCounter, increment);
    UpdateStatus();
}

void Mission::UpdateStatus() {
    if (!trackedEvent) return;
    if (attemptsLimit > 0 && attemptsCounter > attemptsLimit) {
        MissionFailed();
    } else if (progressCounter >= targetCount) {
        if (AnalyticsManager::instance)
            AnalyticsManager::instance->LogCustomEvent("mission_completed", {{"mission_id", std::to_string(uid)}});
        MissionAccomplished(false);
    }
}

void Mission::MissionAccomplished(bool isSkipped) {
    // The status changes before the handlers run, so an event they send back into HandleEvent
    // cannot complete this mission again.
    status = MissionStatus::Completed;
    isCompletedBySkip = isSkipped;
    MissionCompletedEvent.Invoke(*this, isSkipped);
    if (uid == kLastPresetMissionID && AnalyticsManager::instance)
        AnalyticsManager::instance->LogCustomEvent("all_preset_missions_completed", {});
    SaveThroughLiveManager();
}

void Mission::ActivateMission() {
    status = MissionStatus::Active;
    progressCounter = 0;
    attemptsCounter = 0;
}

// Starts the count afresh but leaves the status alone, so the mission stays on its panel.
void Mission::MissionFailed() {
    progressCounter = 0;
    attemptsCounter = 0;
    SaveThroughLiveManager();
}

void Mission::CountAttempt() {
    if (status != MissionStatus::Active) return;
    // The reset comes before the increment, so with a limit of 1 a second attempt goes from 1 to 0
    // and back to 1, not to 2.
    if (attemptsLimit > 0 && attemptsCounter >= attemptsLimit) MissionFailed();
    attemptsCounter = SaturatingAdd(attemptsCounter, 1);
}
