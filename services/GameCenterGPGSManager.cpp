#include "services/GameCenterGPGSManager.h"

#include "platform/Settings.h"

#include "platform/services/GameServicesClient.h"

std::string GameCenterGPGSManager::LeaderboardId() {
    return engine::Settings::Get("leaderboardId", "hh_leaderboard_best_run");
}

void GameCenterGPGSManager::SubmitScore(const std::string& leaderboardId, std::int64_t score,
                                        const std::string& scoreTag) {
    engine::GameServicesClient::SignInSilently();
    engine::GameServicesClient::SubmitScore(leaderboardId, score, scoreTag);
}
