#include "services/FireBaseDynamicLinkInitializer.h"

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/services/MobileAnalyticsService.h"
#include "services/AnalyticsManager.h"
#include "services/CustomAnalyticsEvent.h"

using engine::DeepLinkService;

namespace {
constexpr const char* kDeepLinkProperty = "DeepLink";
}  // namespace

void FireBaseDynamicLinkInitializer::OnStart() {
    engine::SceneObject::DontDestroyOnLoad(&sceneObject());
    engine::Ref<FireBaseDynamicLinkInitializer> self(this);
    DeepLinkService::CheckAndFixDependenciesAsync([self](DeepLinkService::DependencyStatus status) {
        engine::Engine::Get().Post([self, status] {
            if (FireBaseDynamicLinkInitializer* link = self.Get()) link->OnDependencyStatus(status);
        });
    });
}

void FireBaseDynamicLinkInitializer::OnDependencyStatus(DeepLinkService::DependencyStatus status) {
    dependencyStatus = status;
    if (status != DeepLinkService::DependencyStatus::Available) {
        engine::DebugLog::Error(std::string("Could not resolve all Firebase dependencies: ") +
                                DeepLinkService::StatusName(status));
        return;
    }
    engine::Ref<FireBaseDynamicLinkInitializer> self(this);
    DeepLinkService::RegisterHandlers({
        [self](const std::string& url) {
            engine::Engine::Get().Post([self, url] {
                if (FireBaseDynamicLinkInitializer* link = self.Get()) link->OnDynamicLink(url);
            });
        },
        [](const std::string&) { engine::DebugLog::Info("Received Registration Token"); },
        [](const std::string& sender) { engine::DebugLog::Info("Received a new message from: " + sender); },
    });
    engine::MobileAnalyticsService::SetAnalyticsCollectionEnabled(true);
    initialized = true;
}

void FireBaseDynamicLinkInitializer::OnDynamicLink(const std::string& url) {
    engine::DebugLog::Info("Received dynamic link " + url);
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->LogCustomEvent(ToString(CustomAnalyticsEvent::firebase_dynamic_link_callback),
                                                   {{"url", url}});
    if (!url.empty()) engine::MobileAnalyticsService::SetUserProperty(kDeepLinkProperty, url);
}

void FireBaseDynamicLinkInitializer::OnDestroy() {
    if (initialized) DeepLinkService::UnregisterHandlers();
}
