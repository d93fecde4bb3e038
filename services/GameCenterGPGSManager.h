#pragma once
// The game's entry to the game-services client (sign-in and leaderboards).
// Only the score submission exists so far. Main loop only.
#include <cstdint>
#include <string>

class GameCenterGPGSManager {
public:
    // The leaderboard of run scores: the "leaderboardId" setting.
    static std::string LeaderboardId();

    // Starts a silent sign-in, then, without waiting for it, submits the score.
    static void SubmitScore(const std::string& leaderboardId, std::int64_t score, const std::string& scoreTag);
};
