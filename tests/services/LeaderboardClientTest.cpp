/*
 * Checks the local leaderboard through the game services client, and then the manager component
 * that signs in, submits and retrieves through the same client. Requests return nothing; their
 * answers arrive as events at the end of a later frame, so a test asks, runs frames and then reads
 * the journal that the fixture's handlers have filled. Scores are kept in a file and the sign-in
 * state in the service, both of which outlive a single test, so the fixture resets the service
 * around each test and deletes the file afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/PersistentData.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/services/LocalLeaderboard.h"
#include "services/GameCenterGPGSManager.h"

using engine::GameServicesClient;
using engine::LeaderboardScore;
using engine::LeaderboardTimeScope;
using engine::LocalLeaderboard;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Asks once, from its first OnUpdate.
class Asker : public engine::Component {
public:
    std::function<void()> ask;

protected:
    void OnUpdate() override {
        // The exchange empties `ask` before the call is made, so the next update finds nothing to
        // do and the request goes out once. An Asker with no request set does nothing.
        if (ask) std::exchange(ask, nullptr)();
    }
};

// Every answer of the client in use, journalled as "event:detail" with the frame it came in.
class LeaderboardClient : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Get().Reset();
        engine::DebugLog::StartCapture();
        LocalLeaderboard::ResetForTests();
        GameServicesClient& c = Client();
        // The handlers take copies of `note`, since the local itself ends with SetUp. An entry
        // reads like "submitted:board:300@3", the part after the @ being the frame the answer came
        // in.
        auto note = [this](const std::string& entry) {
            journal.push_back(entry + "@" + std::to_string(engine::Time::FrameCount()));
        };
        listening.Add(c.authenticationSucceeded, [note](const std::string& name) { note("signedIn:" + name); });
        listening.Add(c.submitScoreSucceeded, [note](const std::string& id, const LeaderboardScore& s) {
            note("submitted:" + id + ":" + std::to_string(s.value));
        });
        listening.Add(c.submitScoreFailed,
                      [note](const std::string& id, const std::string&) { note("submitFailed:" + id); });
        listening.Add(c.loadCurrentPlayerScoreSucceeded, [this, note](const LeaderboardScore& s) {
            own = s;
            note("own:" + std::to_string(s.value));
        });
        listening.Add(c.loadCurrentPlayerScoreFailed,
                      [note](const std::string& id, const std::string&) { note("ownFailed:" + id); });
        listening.Add(c.loadScoresSucceeded, [this, note](const std::vector<LeaderboardScore>& s) {
            board = s;
            note("board:" + std::to_string(s.size()));
        });
        listening.Add(c.loadScoresFailed, [this, note](const std::string& id, const std::string& error) {
            boardError = error;
            note("boardFailed:" + id);
        });
    }
    void TearDown() override {
        // The handlers write into this fixture's members, so they are removed before anything else
        // is torn down.
        listening.Clear();
        engine::Engine::Get().Reset();
        std::error_code ec;
        // One test puts a directory at this path, which is why remove_all is used. With the error
        // code a missing file is no failure and nothing is thrown.
        std::filesystem::remove_all(LocalLeaderboard::ScoresFilePath(), ec);
        LocalLeaderboard::ResetForTests();
        engine::DebugLog::StopCapture();
    }
    static GameServicesClient& Client() { return GameServicesClient::Current(); }
    static void Frames(int n) { engine::Engine::Get().RunFrames(n, kFrame); }
    static std::string At(long frame) { return "@" + std::to_string(frame); }
    // Runs the frame that brings the answers and then empties the journal, so a test sees only the
    // entries of its own later requests.
    void Submit(const std::string& id, std::initializer_list<std::int64_t> scores) {
        for (std::int64_t s : scores) Client().SubmitScore(id, s, "");
        Frames(1);
        journal.clear();
    }
    void LoadBoth(const std::string& id) {
        Client().LoadCurrentPlayerScore(id, LeaderboardTimeScope::AllTime, false);
        Client().LoadScores(id, LeaderboardTimeScope::AllTime, false, false);
        Frames(1);
    }

    engine::Subscriptions listening;
    std::vector<std::string> journal;
    LeaderboardScore own;
    std::vector<LeaderboardScore> board;
    std::string boardError;
};

TEST_F(LeaderboardClient, AnswersComeAtTheEndOfTheNextFrameInRequestOrder) {
    Frames(2);
    // Read between frames, so the one frame that LoadBoth runs is number `frame + 1`. All four
    // requests were made before it and are answered in it, in the order they were made.
    const long frame = engine::Time::FrameCount();
    Client().SignIn();
    Client().SubmitScore("board", 300, "");
    LoadBoth("board");
    const std::string name = LocalLeaderboard::PlayerName();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"signedIn:" + name + At(frame + 1), "submitted:board:300" + At(frame + 1),
                                        "own:300" + At(frame + 1), "board:1" + At(frame + 1)}));
    EXPECT_TRUE(Client().IsSignedIn());

    // Asked during a frame's update: answered at the end of the frame after it.
    journal.clear();
    engine::SceneObject* object = engine::SceneObject::Create("Asker");
    object->AddComponent<Asker>()->ask = [] {
        Client().LoadScores("board", LeaderboardTimeScope::AllTime, false, false);
    };
    // The request goes out inside the coming frame, whose number is one more than the present
    // count. That frame must end without an answer; the one after it, `asked + 1`, brings it. In
    // both halves of the test the answer comes one frame after the count at the time of asking.
    const long asked = engine::Time::FrameCount() + 1;
    Frames(1);
    EXPECT_TRUE(journal.empty()) << "nothing within the frame it was asked in";
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"board:1" + At(asked + 1)}));
}

TEST_F(LeaderboardClient, TheBoardIsTheSubmittedScoresOfThatLeaderboardBestFirst) {
    Submit("board", {120, 450, 80, 450});
    Submit("other", {999});
    LoadBoth("board");
    const std::string name = LocalLeaderboard::PlayerName();
    ASSERT_EQ(board.size(), 4u);
    // Equal scores share a rank and the next one skips ahead: the two 450s are both 1, so 120 is 3
    // and not 2. The 999 belongs to the other leaderboard and must not turn up.
    const std::pair<double, std::int64_t> expected[] = {{1, 450}, {1, 450}, {3, 120}, {4, 80}};
    for (std::size_t i = 0; i < board.size(); ++i) {
        EXPECT_EQ(board[i].rank, expected[i].first) << i;
        EXPECT_EQ(board[i].value, expected[i].second) << i;
        EXPECT_EQ(board[i].displayName, name);
        EXPECT_TRUE(board[i].ownScore);
    }
    EXPECT_EQ(own.value, 450);
    EXPECT_EQ(own.rank, 1);
    EXPECT_EQ(own.displayName, name);
}

TEST_F(LeaderboardClient, BeforeTheFirstScoreTheBoardIsEmptyAndThePlayerUnranked) {
    LoadBoth("board");
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_TRUE(board.empty());
    EXPECT_EQ(own.value, 0);
    // Ranks start at 1, so 0 stands for a player without a score. The name is filled in all the
    // same.
    EXPECT_EQ(own.rank, 0);
    EXPECT_EQ(own.displayName, LocalLeaderboard::PlayerName());
}

TEST_F(LeaderboardClient, ALoadGivesTheBestScoresUpToItsPageSize) {
    // Submits 1000 up to 1000 + kMaxScores + 4, worst first. The page has room for kMaxScores of
    // them, so the five lowest, 1000 to 1004, fall off and the last rank equals the page size.
    for (std::size_t i = 0; i < LocalLeaderboard::kMaxScores + 5; ++i) Client().SubmitScore("board", 1000 + i, "");
    Frames(1);
    LoadBoth("board");
    ASSERT_EQ(board.size(), LocalLeaderboard::kMaxScores);
    EXPECT_EQ(board.front().value, 1000 + static_cast<std::int64_t>(LocalLeaderboard::kMaxScores) + 4);
    EXPECT_EQ(board.back().rank, static_cast<double>(LocalLeaderboard::kMaxScores));
}

TEST_F(LeaderboardClient, UnreadableLinesAreSkippedAndLogged) {
    Submit("board", {70});
    std::string reason;
    ASSERT_TRUE(
        engine::PersistentData::AppendLine(LocalLeaderboard::ScoresFilePath(), "{\"leaderboard\":\"board\",", reason));
    ASSERT_TRUE(engine::PersistentData::AppendLine(LocalLeaderboard::ScoresFilePath(),
                                                   R"({"leaderboard":"board","score":"lots"})", reason));
    // One line before this is cut short and the other has text for its score. A good score written
    // after them must still be read, which shows that reading goes on past a bad line: 90 and 70
    // both reach the board.
    Submit("board", {90});
    LoadBoth("board");
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0].value, 90);
    EXPECT_TRUE(engine::DebugLog::CapturedContains("Skipped 2 unreadable line(s)"));
}

TEST_F(LeaderboardClient, AFileThatCannotBeReadOrWrittenFailsTheAnswers) {
    // A directory in the file's place can be neither read nor appended to as a file, so the
    // submission and both loads fail. They still answer, in order, through the failure events.
    std::filesystem::create_directories(LocalLeaderboard::ScoresFilePath());
    Client().SubmitScore("board", 10, "");
    LoadBoth("board");
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0].substr(0, journal[0].find('@')), "submitFailed:board");
    EXPECT_EQ(journal[1].substr(0, journal[1].find('@')), "ownFailed:board");
    EXPECT_EQ(journal[2].substr(0, journal[2].find('@')), "boardFailed:board");
    EXPECT_NE(boardError.find(LocalLeaderboard::ScoresFilePath()), std::string::npos);
}

TEST_F(LeaderboardClient, AResetDropsTheAnswersStillDue) {
    Client().SignIn();
    LocalLeaderboard::ResetForTests();
    // One frame would be enough for an answer, so after two the dropped sign-in can no longer
    // arrive.
    Frames(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(Client().IsSignedIn());
}

// The manager component of the first scene.
class LeaderboardManager : public LeaderboardClient {
protected:
    static GameCenterGPGSManager* Make() {
        engine::SceneObject* object = engine::SceneObject::Create("GameCenterGPGSManager");
        return object->AddComponent<GameCenterGPGSManager>();
    }
};

TEST_F(LeaderboardManager, TheFirstCopySignsInOnceAndALaterCopyRemovesItself) {
    GameCenterGPGSManager* first = Make();
    // Checked before any frame has run: the instance is set as soon as the component is added.
    EXPECT_EQ(GameCenterGPGSManager::instance.Get(), first);
    Frames(1);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].substr(0, 9), "signedIn:");
    EXPECT_TRUE(engine::DebugLog::CapturedContains("authenticationSucceededEvent: " + LocalLeaderboard::PlayerName()));
    // A Ref turns false once its object is destroyed, so it can be asked after the copy has
    // removed itself, where a plain pointer could not.
    engine::Ref<engine::SceneObject> second(&Make()->sceneObject());
    Frames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(GameCenterGPGSManager::instance.Get(), first);
    EXPECT_EQ(journal.size(), 1u) << "no second sign-in";
}

TEST_F(LeaderboardManager, RetrievingSignsInThenAsksForTheOwnScoreThenTheBoard) {
    Submit("board", {55});
    ASSERT_FALSE(Client().IsSignedIn());
    // No manager has been made here; the call is static and goes without one. All three answers
    // come in the same frame, so only their order in the journal shows that the sign-in was asked
    // for first.
    GameCenterGPGSManager::RetrieveScores("board", LeaderboardTimeScope::AllTime);
    Frames(1);
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0].substr(0, 9), "signedIn:");
    EXPECT_EQ(journal[1].substr(0, journal[1].find('@')), "own:55");
    EXPECT_EQ(journal[2].substr(0, journal[2].find('@')), "board:1");
}

TEST_F(LeaderboardManager, ASubmissionSignsInSilentlyFirstAndIsLogged) {
    Make();
    Frames(1);
    GameCenterGPGSManager::SubmitScore("board", 77, "");
    Frames(1);
    // Reads the stored entries rather than the journal, to see that the sign-in state was written
    // along with the score. The frame after Make has already answered the manager's sign-in.
    const auto lines = LocalLeaderboard::SubmittedScores();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["score"], 77);
    EXPECT_EQ(lines[0]["signedIn"], true);
    EXPECT_TRUE(engine::DebugLog::CapturedContains("submitScoreSucceededEvent"));
}

}  // namespace
