#pragma once
// Local stand-in for the advertising mediation service: no network, nothing
// shown. Whether a rewarded video can be shown is a setting
// (SetVideoAvailable, or $HH_AD_VIDEO_AVAILABLE = 0/1 read at the first
// call; available by default). A shown video closes at once, watched to the
// end unless SetVideosWatchedToEnd(false); the closed report comes on the
// service's own worker thread, as a real service may send it. With
// SetHoldsVideosOpen(true) a shown video stays open until CloseShownVideo.
// With SetRefusesToShow(true) the service says it can show a video but
// refuses at the moment of showing: nothing is shown and no report comes.
// The settings calls and Initialize come from the main loop.
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class AdMediationService {
public:
    enum class LogLevel { None, Verbose };
    static constexpr int kRewardedVideo = 128;

    struct Settings {
        LogLevel logLevel = LogLevel::None;
        bool testing = false;
        bool locationPermissionCheck = true;
        bool writeExternalStoragePermissionCheck = true;
        bool childDirectedTreatment = false;
        bool muteVideosIfCallsMuted = false;
        std::vector<std::string> disabledNetworks;  // in the order they were disabled
    };
    struct InitializeCall {
        std::string appKey;
        int adTypes = 0;
        bool consent = false;
    };

    // Called once for every shown video, possibly on another thread.
    using RewardedVideoClosed = std::function<void(bool finished)>;

    static void SetLogLevel(LogLevel level);
    static void SetTesting(bool testing);
    static void DisableLocationPermissionCheck();
    static void DisableWriteExternalStoragePermissionCheck();
    static void SetChildDirectedTreatment(bool value);
    static void MuteVideosIfCallsMuted(bool value);
    static void DisableNetwork(const std::string& network);
    static void Initialize(const std::string& appKey, int adTypes, bool consent);
    static void SetRewardedVideoCallbacks(RewardedVideoClosed listener);

    static bool IsInitialized();
    // True once initialised for the type while a video is available.
    static bool CanShow(int adTypes);
    // False (and nothing reported) when CanShow is false.
    static bool Show(int adTypes, const std::string& placement = "");
    static void OnResume();

    // Stand-in settings and what it was told (tests, the front-end).
    static void SetVideoAvailable(bool available);
    static void SetVideosWatchedToEnd(bool watched);
    static void SetRefusesToShow(bool refuses);
    static void SetHoldsVideosOpen(bool holds);
    // Closes the video held open (false when none is) from the service's thread.
    static bool CloseShownVideo(bool finished);
    static const Settings& CurrentSettings();
    static const std::vector<InitializeCall>& InitializeCalls();
    static const std::vector<std::string>& ShownPlacements();
    static int ResumeCount();
    // Waits for a pending closed report, then forgets everything.
    static void ResetForTests();
    // Waits until the last shown video's closed report was sent.
    static void WaitForPendingReport();
};

}  // namespace engine
