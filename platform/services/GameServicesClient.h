#pragma once
// The game-services client: sign-in, score submission and the two leaderboard
// loads. Requests return at once; each answer comes later as one of the
// result events, on the main loop and never inside the request (a client
// working on other threads hands its answers over with Engine::Post). The
// client in use is Current(): the local leaderboard (LocalLeaderboard.h)
// unless another was installed. Requests and subscriptions: main loop only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"

namespace engine {

// One entry of a leaderboard.
struct LeaderboardScore {
    double rank = 0;  // 1 for the best; 0 or less when the service gives none
    std::int64_t value = 0;
    std::string displayName;
    bool ownScore = false;  // the signed-in player's own entry
};

enum class LeaderboardTimeScope { Today = 1, Week = 2, AllTime = 3 };

class GameServicesClient {
public:
    virtual ~GameServicesClient() = default;

    virtual bool IsSignedIn() const = 0;
    // Interactive sign-in: authenticationSucceeded or authenticationFailed follows.
    virtual void SignIn() = 0;
    // Silent sign-in: nothing follows; the player may stay signed out.
    virtual void SignInSilently() = 0;
    // submitScoreSucceeded or submitScoreFailed follows.
    virtual void SubmitScore(const std::string& leaderboardId, std::int64_t score, const std::string& scoreTag) = 0;
    // loadCurrentPlayerScoreSucceeded or loadCurrentPlayerScoreFailed follows.
    virtual void LoadCurrentPlayerScore(const std::string& leaderboardId, LeaderboardTimeScope scope, bool social) = 0;
    // loadScoresSucceeded or loadScoresFailed follows.
    virtual void LoadScores(const std::string& leaderboardId, LeaderboardTimeScope scope, bool social,
                            bool centredOnPlayer) = 0;

    Event<const std::string&> authenticationSucceeded;                        // the player's name
    Event<const std::string&> authenticationFailed;                           // the error
    Event<const std::string&, const LeaderboardScore&> submitScoreSucceeded;  // leaderboard, the submitted score
    Event<const std::string&, const std::string&> submitScoreFailed;          // leaderboard, error
    Event<const std::vector<LeaderboardScore>&> loadScoresSucceeded;          // best first
    Event<const std::string&, const std::string&> loadScoresFailed;           // leaderboard, error
    Event<const LeaderboardScore&> loadCurrentPlayerScoreSucceeded;
    Event<const std::string&, const std::string&> loadCurrentPlayerScoreFailed;  // leaderboard, error

    // The client in use; the local leaderboard until Install.
    static GameServicesClient& Current();
    // Puts a client in place of the current one (null: a fresh local
    // leaderboard); done at start-up, before anything subscribes to the events.
    static void Install(std::unique_ptr<GameServicesClient> client);
};

}  // namespace engine
