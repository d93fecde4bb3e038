/*
 * Simulates an ad service inside the process: it records settings, initialisations and shown
 * placements, and plays no video. Show checks the initialised types and the availability, then
 * either leaves the video open until CloseShownVideo or reports it closed at once. Reports reach
 * the listener on a separate thread, one at a time, because the previous thread is joined before
 * the next starts. All methods share the single ServiceState, and the Set calls for availability,
 * refusal and holding steer what Show does.
 */
#include "platform/services/AdMediationService.h"

#include <cstdlib>
#include <mutex>

#include "platform/DebugLog.h"

namespace engine {
namespace {

struct ServiceState {
    // Taken where the listener is set, where the reporter thread copies it, and during the reset.
    std::mutex mutex;
    AdMediationService::Settings settings;
    std::vector<AdMediationService::InitializeCall> initializeCalls;
    std::vector<std::string> shownPlacements;
    AdMediationService::RewardedVideoClosed listener;
    // The ad types of all Initialize calls, combined as bits.
    int initializedTypes = 0;
    int resumeCount = 0;
    // Once true, the environment no longer decides videoAvailable.
    bool availabilityRead = false;
    bool videoAvailable = true;
    bool watchedToEnd = true;
    bool refusesToShow = false;
    bool holdsVideosOpen = false;
    bool videoHeldOpen = false;
    std::thread reporter;

    // Destroying a std::thread that is still joinable ends the program, so the last report is
    // waited for.
    ~ServiceState() {
        if (reporter.joinable()) reporter.join();
    }
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

bool VideoAvailable(ServiceState& s) {
    if (!s.availabilityRead) {
        s.availabilityRead = true;
        // Only the exact value "0" makes videos unavailable; another value, even an empty one,
        // makes them available, and an unset variable keeps the current setting.
        if (const char* env = std::getenv("HH_AD_VIDEO_AVAILABLE")) s.videoAvailable = std::string(env) != "0";
    }
    return s.videoAvailable;
}

void JoinReporter(ServiceState& s) {
    if (s.reporter.joinable()) s.reporter.join();
}

}  // namespace

void AdMediationService::SetLogLevel(LogLevel level) { State().settings.logLevel = level; }
void AdMediationService::SetTesting(bool testing) { State().settings.testing = testing; }
void AdMediationService::DisableLocationPermissionCheck() { State().settings.locationPermissionCheck = false; }
void AdMediationService::DisableWriteExternalStoragePermissionCheck() {
    State().settings.writeExternalStoragePermissionCheck = false;
}
void AdMediationService::SetChildDirectedTreatment(bool value) { State().settings.childDirectedTreatment = value; }
void AdMediationService::MuteVideosIfCallsMuted(bool value) { State().settings.muteVideosIfCallsMuted = value; }

void AdMediationService::DisableNetwork(const std::string& network) {
    auto& disabled = State().settings.disabledNetworks;
    // A network disabled twice is listed once.
    for (const auto& n : disabled)
        if (n == network) return;
    disabled.push_back(network);
}

void AdMediationService::Initialize(const std::string& appKey, int adTypes, bool consent) {
    ServiceState& s = State();
    s.initializeCalls.push_back({appKey, adTypes, consent});
    // Types add up over calls: 1 and then 2 gives 3. A call with 0 is recorded but leaves
    // IsInitialized as it was.
    s.initializedTypes |= adTypes;
    if (s.settings.logLevel == LogLevel::Verbose)
        DebugLog::Info(std::string("Ads: initialised, consent ") + (consent ? "given" : "not given"));
}

void AdMediationService::SetRewardedVideoCallbacks(RewardedVideoClosed listener) {
    std::lock_guard lock(State().mutex);
    State().listener = std::move(listener);
}

bool AdMediationService::IsInitialized() { return State().initializedTypes != 0; }

bool AdMediationService::CanShow(int adTypes) {
    ServiceState& s = State();
    // Every requested bit must be initialised: with 1 initialised, asking for 3 gives 1, not 3,
    // and fails. The availability is looked up only after this test passes.
    return (s.initializedTypes & adTypes) == adTypes && VideoAvailable(s);
}

namespace {
void ReportClosed(ServiceState& s, bool finished) {
    // Assigning to a joinable std::thread would end the program, so the earlier one is joined
    // first. The listener runs on that thread, so calls that join it have to come from another
    // one.
    JoinReporter(s);
    s.reporter = std::thread([finished] {
        AdMediationService::RewardedVideoClosed listener;
        {
            // The listener is copied under the lock and called after it is released, so it may
            // itself call SetRewardedVideoCallbacks without blocking on the mutex.
            std::lock_guard lock(State().mutex);
            listener = State().listener;
        }
        if (listener) listener(finished);
    });
}
}  // namespace

bool AdMediationService::Show(int adTypes, const std::string& placement) {
    if (!CanShow(adTypes)) return false;
    ServiceState& s = State();
    // Lets Show fail although CanShow has just said yes; the placement is then not recorded.
    if (s.refusesToShow) return false;
    // Waits until the previous video's listener has returned before this one is recorded.
    JoinReporter(s);
    s.shownPlacements.push_back(placement);
    if (s.holdsVideosOpen) {
        s.videoHeldOpen = true;
        return true;
    }
    ReportClosed(s, s.watchedToEnd);
    return true;
}

bool AdMediationService::CloseShownVideo(bool finished) {
    ServiceState& s = State();
    if (!s.videoHeldOpen) return false;
    // Cleared before the report, so a second call returns false and the video is reported closed
    // once.
    s.videoHeldOpen = false;
    ReportClosed(s, finished);
    return true;
}

void AdMediationService::OnResume() { ++State().resumeCount; }

void AdMediationService::SetVideoAvailable(bool available) {
    // Marks the availability as read, or the first CanShow could overwrite this choice from the
    // environment.
    State().availabilityRead = true;
    State().videoAvailable = available;
}
void AdMediationService::SetVideosWatchedToEnd(bool watched) { State().watchedToEnd = watched; }
void AdMediationService::SetRefusesToShow(bool refuses) { State().refusesToShow = refuses; }
void AdMediationService::SetHoldsVideosOpen(bool holds) { State().holdsVideosOpen = holds; }
// This and the next two getters return references to the live state, so later calls change what
// the caller sees; copy the result to keep it.
const AdMediationService::Settings& AdMediationService::CurrentSettings() { return State().settings; }
const std::vector<AdMediationService::InitializeCall>& AdMediationService::InitializeCalls() {
    return State().initializeCalls;
}
const std::vector<std::string>& AdMediationService::ShownPlacements() { return State().shownPlacements; }
int AdMediationService::ResumeCount() { return State().resumeCount; }

// After this returns, the listener has finished with the last closed video.
void AdMediationService::WaitForPendingReport() { JoinReporter(State()); }

void AdMediationService::ResetForTests() {
    ServiceState& s = State();
    // Joined before locking: the reporter needs the same mutex to copy the listener, so waiting
    // for it with the lock held could block forever.
    JoinReporter(s);
    std::lock_guard lock(s.mutex);
    s.settings = Settings{};
    s.initializeCalls.clear();
    s.shownPlacements.clear();
    s.listener = nullptr;
    s.initializedTypes = 0;
    s.resumeCount = 0;
    // The environment variable is read again at the next availability check.
    s.availabilityRead = false;
    s.videoAvailable = true;
    s.watchedToEnd = true;
    s.refusesToShow = false;
    s.holdsVideosOpen = false;
    s.videoHeldOpen = false;
}

}  // namespace engine
