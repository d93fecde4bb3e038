#pragma once
// Local stand-in for the deep-link and push-messaging service. Links come
// from outside the game: the command line of this launch and the links later
// launches hand over (LinkHandOver); each is sanitised (LinkText) before it
// is recorded or delivered. Push messages have no sender on the desktop;
// ReceiveMessage stands in for one. The registration token is a fixed text.
//
// The dependency check answers on a worker thread. Once handlers are
// registered, every link, the token and every message reach them on the
// service's own delivery thread, in the order they arrived; a link that came
// before the registration is delivered then. Handlers must hand anything
// that touches the game to the main loop (engine::Engine::Post).
//
// What the service was asked and what it delivered is appended to
// "deep-links.jsonl" in the data directory:
//   {"call":"checkDependencies","status":"Available"}
//   {"call":"registerHandlers"}   {"call":"unregisterHandlers"}
//   {"call":"link","url":"highway-hopper://..."}   (received)
//   {"call":"token"}   {"call":"message","sender":"..."}   (delivered)
// Every operation is thread-safe.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class DeepLinkService {
public:
    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailablePermission,
        UnavailableUpdating,
        UnavailableUpdaterequired,
        UnavailableOther,
    };
    static const char* StatusName(DependencyStatus status);

    struct Handlers {
        std::function<void(const std::string& url)> link;
        std::function<void(const std::string& token)> token;
        std::function<void(const std::string& sender)> message;
    };

    // Answers once, later, on a worker thread.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
    static void RegisterHandlers(Handlers handlers);
    // No handler is called after this returns.
    static void UnregisterHandlers();

    // A link from outside; kept for the handlers until they are registered.
    static void ReceiveLink(std::string_view raw);
    static void ReceiveMessage(std::string_view sender);

    // Stand-in settings: the answer of the dependency check (Available, or
    // UnavailableMissing when $HH_DEEP_LINKS_AVAILABLE is 0).
    static void SetDependencyStatus(DependencyStatus status);
    static std::string LogPath();
    static std::vector<nlohmann::ordered_json> Log();
    // Waits until every answer and delivery asked for so far has been made.
    static void WaitUntilIdle();
    // Waits, then forgets handlers, pending links and settings, and removes the log.
    static void ResetForTests();
};

}  // namespace engine
