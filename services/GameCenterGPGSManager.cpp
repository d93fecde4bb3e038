#include "services/GameCenterGPGSManager.h"

#include <sstream>

#include "platform/DebugLog.h"
#include "platform/SceneObject.h"
#include "platform/Settings.h"

using engine::DebugLog;
using engine::GameServicesClient;
using engine::LeaderboardScore;

namespace {
GameServicesClient& Client() { return GameServicesClient::Current(); }

std::string FailureLine(const char* event, const std::string& leaderboardId, const std::string& error) {
    return std::string(event) + ". leaderboardId: " + leaderboardId + ", error: " + error;
}
}  // namespace

std::string GameCenterGPGSManager::LeaderboardId() {
    return engine::Settings::Get("leaderboardId", "hh_leaderboard_best_run");
}

std::string GameCenterGPGSManager::Describe(const LeaderboardScore& score) {
    std::ostringstream out;
    out << "{rank: " << score.rank << ", value: " << score.value << ", displayName: \"" << score.displayName << "\"}";
    return out.str();
}

void GameCenterGPGSManager::Authenticate() {
    DebugLog::Info("DEBUG: Authenticate: signed in: " + std::string(Client().IsSignedIn() ? "yes" : "no"));
    if (!Client().IsSignedIn()) Client().SignIn();
    DebugLog::Info("DEBUG: Authenticate: sign-in requested when needed");
}

void GameCenterGPGSManager::SubmitScore(const std::string& leaderboardId, std::int64_t score,
                                        const std::string& scoreTag) {
    Client().SignInSilently();
    Client().SubmitScore(leaderboardId, score, scoreTag);
}

void GameCenterGPGSManager::RetrieveScores(const std::string& leaderboardId, engine::LeaderboardTimeScope timescope) {
    Authenticate();
    Client().LoadCurrentPlayerScore(leaderboardId, timescope, false);
    Client().LoadScores(leaderboardId, timescope, false, false);
}

void GameCenterGPGSManager::OnCreate() {
    engine::SceneObject::DontDestroyOnLoad(&sceneObject());
    if (instance && instance.Get() != this) {
        engine::SceneObject::Destroy(&sceneObject());
        return;
    }
    instance.Reset(this);
    Authenticate();
}

void GameCenterGPGSManager::OnEnable() {
    if (instance.Get() != this) return;  // a later copy, about to go
    GameServicesClient& client = Client();
    subscriptions.Add(client.authenticationSucceeded,
                      [](const std::string& text) { DebugLog::Info("authenticationSucceededEvent: " + text); });
    subscriptions.Add(client.authenticationFailed,
                      [](const std::string& error) { DebugLog::Info("authenticationFailedEvent: " + error); });
    subscriptions.Add(client.submitScoreSucceeded, [](const std::string&, const LeaderboardScore& report) {
        DebugLog::Info("submitScoreSucceededEvent");
        DebugLog::Info(Describe(report));
    });
    subscriptions.Add(client.submitScoreFailed, [](const std::string& id, const std::string& error) {
        DebugLog::Info(FailureLine("submitScoreFailedEvent", id, error));
    });
    subscriptions.Add(client.loadScoresSucceeded, [](const std::vector<LeaderboardScore>& scores) {
        DebugLog::Info("loadScoresSucceededEvent");
        for (const LeaderboardScore& score : scores) DebugLog::Info(Describe(score));
    });
    subscriptions.Add(client.loadScoresFailed, [](const std::string& id, const std::string& error) {
        DebugLog::Info(FailureLine("loadScoresFailedEvent", id, error));
    });
    subscriptions.Add(client.loadCurrentPlayerScoreSucceeded, [](const LeaderboardScore& score) {
        DebugLog::Info("loadCurrentPlayerLeaderboardScoreSucceededEvent");
        DebugLog::Info(Describe(score));
    });
    subscriptions.Add(client.loadCurrentPlayerScoreFailed, [](const std::string& id, const std::string& error) {
        DebugLog::Info(FailureLine("loadCurrentPlayerLeaderboardScoreFailedEvent", id, error));
    });
}

void GameCenterGPGSManager::OnDisable() { subscriptions.Clear(); }
