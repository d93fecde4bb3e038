#pragma once
// Local stand-in for the game-services client (sign-in and leaderboards): no
// network. Every submitted score is appended as one JSON line to
// "leaderboard-scores.jsonl" in the persistent data directory:
//   {"leaderboard":"<id>","score":<64-bit>,"tag":"<text>","signedIn":<bool>}
// A score that cannot be appended (a full disk) is logged, once per process.
// A silent sign-in always succeeds. Main loop only.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameServicesClient {
public:
    static void SignInSilently();
    static bool IsSignedIn();
    static void SubmitScore(const std::string& leaderboardId, std::int64_t score, const std::string& scoreTag);

    // The file in the current data directory, what it holds, and a fresh start.
    static std::string ScoresFilePath();
    static std::vector<nlohmann::ordered_json> SubmittedScores();
    static void ResetForTests();
};

}  // namespace engine
