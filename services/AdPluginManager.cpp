/*
 * Configures and starts the mediation service, and brings its closed report over to the main loop.
 * Init applies the settings, starts the service for rewarded videos and then registers the
 * callback, which posts the result to OnRewardedVideoClosed. Availability is asked of the service
 * on each call and not stored here.
 */
#include "services/AdPluginManager.h"

#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Settings.h"
#include "platform/services/AdMediationService.h"
#include "services/Networks.h"

using engine::AdMediationService;

void AdPluginManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("appKey", appKey);
    v.Field("testingToggle", testingToggle);
    v.Field("loggingToggle", loggingToggle);
}

void AdPluginManager::Init(bool consent) {
    AdMediationService::SetLogLevel(loggingToggle ? AdMediationService::LogLevel::Verbose
                                                  : AdMediationService::LogLevel::None);
    AdMediationService::SetTesting(testingToggle);
    AdMediationService::DisableLocationPermissionCheck();
    AdMediationService::DisableWriteExternalStoragePermissionCheck();
    AdMediationService::SetChildDirectedTreatment(false);
    AdMediationService::MuteVideosIfCallsMuted(true);
    for (std::string_view network : Networks::Disabled) AdMediationService::DisableNetwork(std::string(network));
    // A key set on the component wins; the setting is read only when that field is empty.
    const std::string key = appKey.empty() ? engine::Settings::Get("advertisingAppKey") : appKey;
    AdMediationService::Initialize(key, AdMediationService::kRewardedVideo, consent);

    // The posted task runs later, when the manager may be gone, so it holds a reference and tests
    // it instead of capturing a bare this.
    engine::Ref<AdPluginManager> self(this);
    AdMediationService::SetRewardedVideoCallbacks([self](bool finished) {
        engine::Engine::Get().Post([self, finished] {
            if (AdPluginManager* manager = self.Get()) manager->OnRewardedVideoClosed(finished);
        });
    });
}

bool AdPluginManager::IsAdAvailable() const { return AdMediationService::CanShow(AdMediationService::kRewardedVideo); }

// Only the return of focus is passed on; losing it does nothing here.
void AdPluginManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) AdMediationService::OnResume();
}
