#pragma once
// Runs the deep-link and push-messaging service's start-up check and, once
// the service is available, listens for deep links, push registration tokens
// and push messages. A deep link raises firebase_dynamic_link_callback and
// becomes the mobile analytics user property "DeepLink".
//
// A component of the first scene that survives scene loads: its handlers are
// registered with the service for as long as it lives and removed when it is
// destroyed, so none calls into a component that is gone. The check's answer
// and every link come on the service's threads and reach this component only
// through the main loop (engine::Engine::Post); the token and message
// handlers only write debug lines. Everything else runs on the main loop.
#include <string>

#include "platform/Component.h"
#include "platform/services/DeepLinkService.h"

class FireBaseDynamicLinkInitializer : public engine::Component {
public:
    // The service's code for another unavailability until the check answers.
    engine::DeepLinkService::DependencyStatus dependencyStatus =
        engine::DeepLinkService::DependencyStatus::UnavailableOther;
    bool initialized = false;

    // The check's answer, on the main loop.
    void OnDependencyStatus(engine::DeepLinkService::DependencyStatus status);
    // A deep link's address, on the main loop.
    void OnDynamicLink(const std::string& url);

protected:
    void OnStart() override;
    void OnDestroy() override;
};
