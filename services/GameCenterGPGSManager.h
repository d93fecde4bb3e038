#pragma once
// The game's entry to the game-services client (engine::GameServicesClient):
// signs the player in when the application starts, submits the final score
// of every run and asks for the leaderboard's scores when the leaderboard
// screen opens. The scores come back as the client's result events, which the
// leaderboard screen listens to itself; this component only logs the results,
// while it is enabled. A component on a persistent object of the first
// scene: the first one becomes `instance` and signs in; a later copy destroys
// its own object. The operations are static and need no instance.
// Main loop only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/services/GameServicesClient.h"

class GameCenterGPGSManager : public engine::Component {
public:
    static inline engine::Ref<GameCenterGPGSManager> instance;

    // The leaderboard of run scores: the "leaderboardId" setting.
    static std::string LeaderboardId();

    // The interactive sign-in, when the player is not signed in.
    static void Authenticate();
    // Starts a silent sign-in, then, without waiting for it, submits the score.
    static void SubmitScore(const std::string& leaderboardId, std::int64_t score, const std::string& scoreTag);
    // Signs in when needed, then, without waiting, asks for the player's own
    // score and then the leaderboard's scores (neither social nor centred on the player).
    static void RetrieveScores(const std::string& leaderboardId, engine::LeaderboardTimeScope timescope);

    // A score record as the debug lines show it.
    static std::string Describe(const engine::LeaderboardScore& score);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscriptions subscriptions;
};
