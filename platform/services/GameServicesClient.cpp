#include "platform/services/GameServicesClient.h"

#include <filesystem>
#include <fstream>

#include "platform/DebugLog.h"
#include "platform/PersistentData.h"

namespace engine {
namespace {
bool signedIn = false;
// A score that cannot be written is logged once.
bool lossLogged = false;
}  // namespace

void GameServicesClient::SignInSilently() { signedIn = true; }
bool GameServicesClient::IsSignedIn() { return signedIn; }

std::string GameServicesClient::ScoresFilePath() { return PersistentData::Path() + "/leaderboard-scores.jsonl"; }

void GameServicesClient::SubmitScore(const std::string& leaderboardId, std::int64_t score,
                                     const std::string& scoreTag) {
    nlohmann::ordered_json line;
    line["leaderboard"] = leaderboardId;
    line["score"] = score;
    line["tag"] = scoreTag;
    line["signedIn"] = signedIn;
    std::string reason;
    if (!PersistentData::AppendLine(ScoresFilePath(),
                                    line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), reason) &&
        !lossLogged) {
        lossLogged = true;
        DebugLog::Warning("Game services stand-in cannot append to " + ScoresFilePath() + " (" + reason +
                          "); this score and any later one it cannot write are lost");
    }
}

std::vector<nlohmann::ordered_json> GameServicesClient::SubmittedScores() {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(ScoresFilePath());
    std::string text;
    while (std::getline(in, text)) {
        auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!parsed.is_discarded()) lines.push_back(std::move(parsed));
    }
    return lines;
}

void GameServicesClient::ResetForTests() {
    signedIn = false;
    lossLogged = false;
    std::error_code ec;
    std::filesystem::remove(ScoresFilePath(), ec);
}

}  // namespace engine
