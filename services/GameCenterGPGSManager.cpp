#include "services/GameCenterGPGSManager.h"

#include "platform/services/GameServicesClient.h"

void GameCenterGPGSManager::SubmitScore(const std::string& leaderboardId, std::int64_t score,
                                        const std::string& scoreTag) {
    engine::GameServicesClient::SignInSilently();
    engine::GameServicesClient::SubmitScore(leaderboardId, score, scoreTag);
}
