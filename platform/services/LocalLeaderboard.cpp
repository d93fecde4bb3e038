/*
 * Answers game-services requests from a file of JSON lines. SubmitScore appends to it right away,
 * while the loads rebuild the board from the file through ReadBoard, so no scores are held in
 * memory between calls. Results reach subscribers through events, which AnswerNextFrame delays by
 * posting a DueAnswer to the engine. A posted answer watches life_, and replacing or destroying
 * that pointer cancels it.
 */
#include "platform/services/LocalLeaderboard.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/PersistentData.h"
#include "platform/Time.h"

namespace engine {
namespace {
// A score that cannot be written is logged once per process.
bool lossLogged = false;

// Invalid UTF-8 is replaced because dump would otherwise throw; an indent of -1 keeps the record
// on one line.
std::string Dump(const nlohmann::ordered_json& line) {
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The submitted score of one line of the file, when it is one of `leaderboardId`.
bool ReadLine(std::string_view text, const std::string& leaderboardId, std::int64_t& score, bool& readable) {
    const auto line = nlohmann::json::parse(text, nullptr, false);
    // Kept apart from the result: a well-formed line of another board returns false but is
    // readable, so ReadBoard does not count it as damaged. A score such as 5.0 is not an integer
    // and makes the line unreadable.
    readable = !line.is_discarded() && line.is_object() && line.contains("leaderboard") &&
               line["leaderboard"].is_string() && line.contains("score") && line["score"].is_number_integer();
    if (!readable || line["leaderboard"].get<std::string>() != leaderboardId) return false;
    score = line["score"].get<std::int64_t>();
    return true;
}
}  // namespace

std::string LocalLeaderboard::PlayerName() {
    passwd entry{};
    passwd* found = nullptr;
    // pw_name points into this buffer; the return copies it into a string before the buffer goes.
    std::vector<char> buffer(16384);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
        *found->pw_name)
        return found->pw_name;
    if (const char* user = std::getenv("USER"); user && *user) return user;
    return "Player";
}

std::string LocalLeaderboard::ScoresFilePath() { return PersistentData::Path() + "/leaderboard-scores.jsonl"; }

namespace {
// A posted answer: runs at the end of the first frame after the one it was
// asked in, and not at all once its client is gone.
struct DueAnswer {
    std::weak_ptr<char> life;
    long askedInFrame;
    std::function<void()> answer;
    void operator()() {
        // The answer captures the client's bare pointer, so this test must come before the call.
        if (life.expired()) return;
        // Asked in frame 7, it is posted again while the count is 7 and runs once it is 8.
        if (Time::FrameCount() <= askedInFrame) Engine::Get().Post(std::move(*this));
        else answer();
    }
};
}  // namespace

void LocalLeaderboard::AnswerNextFrame(std::function<void()> answer) {
    Engine::Get().Post(DueAnswer{life_, Time::FrameCount(), std::move(answer)});
}

void LocalLeaderboard::SignIn() {
    AnswerNextFrame([this] {
        signedIn_ = true;
        authenticationSucceeded.Invoke(PlayerName());
    });
}

void LocalLeaderboard::SubmitScore(const std::string& leaderboardId, std::int64_t score, const std::string& scoreTag) {
    nlohmann::ordered_json line;
    line["leaderboard"] = leaderboardId;
    line["score"] = score;
    line["tag"] = scoreTag;
    // The state at this moment: a score submitted right after a first SignIn, before its answer
    // has run, is recorded as false.
    line["signedIn"] = signedIn_;
    std::string reason;
    const bool written = PersistentData::AppendLine(ScoresFilePath(), Dump(line), reason);
    if (!written && !lossLogged) {
        lossLogged = true;
        DebugLog::Warning("Game services stand-in cannot append to " + ScoresFilePath() + " (" + reason +
                          "); this score and any later one it cannot write are lost");
    }
    // The rank stays 0 because submitting does not read the board.
    LeaderboardScore report{0, score, PlayerName(), true};
    AnswerNextFrame([this, leaderboardId, report, written, reason] {
        if (written) submitScoreSucceeded.Invoke(leaderboardId, report);
        else submitScoreFailed.Invoke(leaderboardId, reason);
    });
}

LocalLeaderboard::Board LocalLeaderboard::ReadBoard(const std::string& leaderboardId) const {
    Board board;
    const PersistentData::FileRead file = PersistentData::Read(ScoresFilePath(), kMaxFileBytes);
    using Outcome = PersistentData::FileRead::Outcome;
    // A missing file means no score yet and gives an empty board, not an error.
    if (!file.Ok() && file.outcome != Outcome::Missing) {
        board.error = ScoresFilePath() + ": " + file.reason;
        return board;
    }
    board.read = true;
    const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
    const std::string name = PlayerName();
    int unreadable = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its newline; start then passes the size and the loop ends.
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        std::int64_t score = 0;
        bool readable = false;
        if (ReadLine(line, leaderboardId, score, readable)) board.scores.push_back({0, score, name, true});
        if (!readable) ++unreadable;
    }
    if (unreadable > 0)
        DebugLog::Warning("Skipped " + std::to_string(unreadable) + " unreadable line(s) of " + ScoresFilePath());
    // Equal scores keep the order of the file, the earlier first.
    std::stable_sort(board.scores.begin(), board.scores.end(),
                     [](const LeaderboardScore& a, const LeaderboardScore& b) { return a.value > b.value; });
    // Cut after sorting, so the best ones stay.
    if (board.scores.size() > kMaxScores) board.scores.resize(kMaxScores);
    for (std::size_t i = 0; i < board.scores.size(); ++i) {
        // Scores 50, 40, 40, 30 get ranks 1, 2, 2, 4: a tie takes the rank before it, and the next
        // different score its own position.
        const bool tie = i > 0 && board.scores[i].value == board.scores[i - 1].value;
        board.scores[i].rank = tie ? board.scores[i - 1].rank : static_cast<double>(i + 1);
    }
    return board;
}

void LocalLeaderboard::LoadCurrentPlayerScore(const std::string& leaderboardId, LeaderboardTimeScope, bool) {
    // The file is read when the answer runs, so a score submitted after the request but before
    // that still counts.
    AnswerNextFrame([this, leaderboardId] {
        const Board board = ReadBoard(leaderboardId);
        if (!board.read) {
            loadCurrentPlayerScoreFailed.Invoke(leaderboardId, board.error);
            return;
        }
        loadCurrentPlayerScoreSucceeded.Invoke(board.scores.empty() ? LeaderboardScore{0, 0, PlayerName(), true}
                                                                    : board.scores.front());
    });
}

void LocalLeaderboard::LoadScores(const std::string& leaderboardId, LeaderboardTimeScope, bool, bool) {
    AnswerNextFrame([this, leaderboardId] {
        const Board board = ReadBoard(leaderboardId);
        if (!board.read) loadScoresFailed.Invoke(leaderboardId, board.error);
        else loadScoresSucceeded.Invoke(board.scores);
    });
}

// Returns the lines of every board in file order, unsorted; no file gives an empty list.
std::vector<nlohmann::ordered_json> LocalLeaderboard::SubmittedScores() {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(ScoresFilePath());
    std::string text;
    while (std::getline(in, text)) {
        auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!parsed.is_discarded()) lines.push_back(std::move(parsed));
    }
    return lines;
}

void LocalLeaderboard::ResetForTests() {
    // The client in use stays (its subscribers keep their subscriptions); its answers still due are dropped.
    if (auto* local = dynamic_cast<LocalLeaderboard*>(&GameServicesClient::Current())) {
        local->signedIn_ = false;
        // Dropping the old pointer expires the weak ones in waiting answers, while later requests
        // watch the new one.
        local->life_ = std::make_shared<char>();
    } else {
        GameServicesClient::Install(nullptr);
    }
    lossLogged = false;
    std::error_code ec;
    std::filesystem::remove(ScoresFilePath(), ec);
}

}  // namespace engine
