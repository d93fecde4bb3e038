/*
 * Keeps the current client in one slot, filled with a local leaderboard on first use. Install
 * destroys the previous client and its events, so references from Current() must not be kept
 * across it.
 */
#include "platform/services/GameServicesClient.h"

#include "platform/services/LocalLeaderboard.h"

namespace engine {
namespace {
std::unique_ptr<GameServicesClient>& Slot() {
    static std::unique_ptr<GameServicesClient> client = std::make_unique<LocalLeaderboard>();
    return client;
}
}  // namespace

GameServicesClient& GameServicesClient::Current() { return *Slot(); }

void GameServicesClient::Install(std::unique_ptr<GameServicesClient> client) {
    Slot() = client ? std::move(client) : std::make_unique<LocalLeaderboard>();
}

}  // namespace engine
