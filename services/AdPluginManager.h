#pragma once
// The game's one entry to the advertising mediation service. Callers find it
// by type among the live objects, so exactly one must exist (on a persistent
// object of the first scene). Main loop only; the service's closed report is
// handed to the main loop before anything acts on it.
#include <string>

#include "platform/Component.h"
#include "services/AdLocation.h"

class AdPluginManager : public engine::Component {
public:
    AdLocation adLocationInManager = AdLocation::None;
    bool videoFinshed = false;
    // Empty: the "advertisingAppKey" setting.
    std::string appKey;
    bool testingToggle = false;
    bool loggingToggle = false;

    void VisitFields(engine::FieldVisitor& v) override;

    // Starts the service with the player's consent answer; a second start
    // repeats the same settings.
    void Init(bool consent);
    // True when a rewarded video can be shown now.
    bool IsAdAvailable() const;

    // Shows a rewarded video for a placement; the very first request of an
    // installation opens the consent popup instead. Returns at once. One second
    // of game time after the video closes its result goes to the placement's
    // receiver. A request that will bring no result (no video could be shown,
    // or no popup could be opened) is told to the placement's requester at once;
    // so is, for the main menu's reward, the popup in the video's place.
    void ShowRewardedVideo(AdLocation adLocation);
    // The first video after the consent popup, for the stored placement; the
    // main menu's reward is told when that video plays.
    void FirstTimeShowRewardedVideo();

    // The service's rewarded-video closed report, on the main loop.
    void OnRewardedVideoClosed(bool finished);

    // The timed sequence started by a closed report.
    engine::Sequence Wait();

protected:
    void OnApplicationFocus(bool hasFocus) override;

private:
    // Steps shared by both show requests: false when no video is shown.
    bool ShowVideo(const std::string& placement);
    void RouteResult();
    void RouteNoResult();
    static bool MusicWanted();
    static void SetMusic(int active);
};
