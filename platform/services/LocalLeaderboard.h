#pragma once
// The game-services client without a network: the player is the local user
// (the login name), and the leaderboard is the scores this game submitted,
// kept as JSON lines in "leaderboard-scores.jsonl" in the persistent data
// directory:
//   {"leaderboard":"<id>","score":<64-bit>,"tag":"<text>","signedIn":<bool>}
// A submitted score is written at once; every answer (sign-in, submission,
// both loads) comes at the end of the frame after the one it was asked in
// (asked between frames: at the end of the next frame), in request order. The
// loads read the file: the leaderboard's scores are that board's lines, best
// first, ranked 1, 2, ... (equal scores share a rank), at most kMaxScores of
// them, each the player's own; the player's score is the best of them (rank
// 0 and score 0 before the first). Every time scope sees every score. A file
// that cannot be read fails the load; unreadable lines are skipped and
// logged. A score that cannot be appended (a full disk) fails its
// submission and is logged once per process. Main loop only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/GameServicesClient.h"

namespace engine {

class LocalLeaderboard final : public GameServicesClient {
public:
    static constexpr std::size_t kMaxScores = 100;
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

    bool IsSignedIn() const override { return signedIn_; }
    void SignIn() override;
    void SignInSilently() override { signedIn_ = true; }
    void SubmitScore(const std::string& leaderboardId, std::int64_t score, const std::string& scoreTag) override;
    void LoadCurrentPlayerScore(const std::string& leaderboardId, LeaderboardTimeScope scope, bool social) override;
    void LoadScores(const std::string& leaderboardId, LeaderboardTimeScope scope, bool social,
                    bool centredOnPlayer) override;

    // The local user's name: the login name, else "Player".
    static std::string PlayerName();
    // The file in the current data directory and what it holds (tests).
    static std::string ScoresFilePath();
    static std::vector<nlohmann::ordered_json> SubmittedScores();
    // The local leaderboard in use, signed out, without answers due, and its file removed (tests).
    static void ResetForTests();

private:
    struct Board {
        bool read = false;
        std::string error;
        std::vector<LeaderboardScore> scores;  // best first, ranked
    };
    Board ReadBoard(const std::string& leaderboardId) const;
    // Runs `answer` at the end of the next frame, unless this client is reset or gone by then.
    void AnswerNextFrame(std::function<void()> answer);

    bool signedIn_ = false;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace engine
