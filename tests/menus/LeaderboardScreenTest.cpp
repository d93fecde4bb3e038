// The shipped leaderboard screen, opened from the main menu: over the local
// leaderboard of the player's runs, and over a scripted service (another
// client behind the same interface) for the boards of other players, an empty
// board and a failed load.
#include <string>
#include <vector>

#include "data/Localization.h"
#include "menus/LeadderboardRow.h"
#include "menus/LeaderboardMenuScript.h"
#include "menus/MenuSceneFixture.h"
#include "platform/services/LocalLeaderboard.h"
#include "platform/ui/Image.h"
#include "services/GameCenterGPGSManager.h"

using engine::LeaderboardScore;

namespace {

constexpr const char* kScreen = "Canvas/LeaderBoard";
constexpr const char* kOverlay = "Canvas/LeaderBoard/BlackOverlay";
// Ends in a slash because Header() appends the bare field name to it.
constexpr const char* kHeader = "Canvas/LeaderBoard/LeaderBoardContainer/MyRow/";

// Answers at the end of the frame of the request with what the test set.
class ScriptedLeaderboard : public engine::GameServicesClient {
public:
    // Both answers are read when the posted call runs, not when the request is made, so a test may
    // set them at any time before that.
    LeaderboardScore own;
    std::vector<LeaderboardScore> board;
    bool fails = false;

    // Reports a signed-in player from the start, so the empty sign-in methods below leave nothing
    // waiting for an answer.
    bool IsSignedIn() const override { return true; }
    void SignIn() override {}
    void SignInSilently() override {}
    // Submitted scores are dropped; a test that uses this client fills the board directly.
    void SubmitScore(const std::string&, std::int64_t, const std::string&) override {}
    void LoadCurrentPlayerScore(const std::string&, engine::LeaderboardTimeScope, bool) override {
        engine::Engine::Get().Post([this] { loadCurrentPlayerScoreSucceeded.Invoke(own); });
    }
    void LoadScores(const std::string& id, engine::LeaderboardTimeScope, bool, bool) override {
        // The id is captured by value because the reference may be gone once this call has
        // returned and the posted function runs. The client is captured by its bare pointer, so it
        // has to outlive the answers it has posted.
        engine::Engine::Get().Post([this, id] {
            if (fails) loadScoresFailed.Invoke(id, "offline");
            else loadScoresSucceeded.Invoke(board);
        });
    }
};

class LeaderboardScreen : public MenuScene {
protected:
    void SetUp() override {
        MenuScene::SetUp();
        engine::LocalLeaderboard::ResetForTests();
    }
    // The menu scene is torn down while the client is still installed, and only then is the client
    // taken out. Both the installed client and the local runs are shared by the whole process, so
    // without these resets one test's service or scores would reach the next.
    void TearDown() override {
        MenuScene::TearDown();
        engine::GameServicesClient::Install(nullptr);
        engine::LocalLeaderboard::ResetForTests();
    }
    // The scripted service in place of the local one, before the first scene starts.
    ScriptedLeaderboard& UseScriptedService() {
        auto client = std::make_unique<ScriptedLeaderboard>();
        // The reference is taken before ownership moves to the service slot. Moving the unique_ptr
        // does not move the object, so the reference stays good until TearDown installs something
        // else.
        ScriptedLeaderboard& scripted = *client;
        engine::GameServicesClient::Install(std::move(client));
        return scripted;
    }
    // Can be called again within a test: the menus are opened only the first time, later calls
    // just press the button, so the main menu has to be showing again by then. The two frames give
    // the posted answers time to arrive and the rows time to be built.
    void Open() {
        if (!controller) OpenMenus();
        Script("press Canvas/MainMenuScreen/LeaderboardButton\nframes 2");
        screen = At(kScreen)->GetComponent<LeaderboardMenuScript>();
        ASSERT_NE(screen, nullptr);
    }
    // Goes through the installed client, so this fills a board only while the local leaderboard is
    // in use; the scripted service ignores it.
    static void Submit(std::initializer_list<std::int64_t> scores) {
        for (std::int64_t s : scores)
            engine::GameServicesClient::Current().SubmitScore(GameCenterGPGSManager::LeaderboardId(), s, "");
    }
    int Rows() const { return screen->scrollViewContent->transform().childCount(); }
    LeadderboardRow& Row(int i) const {
        return *screen->scrollViewContent->transform().GetChild(i)->sceneObject().GetComponent<LeadderboardRow>();
    }
    float RowAlpha(int i) const { return Row(i).GetComponent<engine::Image>()->color.a; }
    static std::string Header(const char* field) { return TextAt(std::string(kHeader) + field); }
    // The final false marks the entry as another player's; the player's own entries in these tests
    // carry true.
    static LeaderboardScore Other(double rank, std::int64_t value) { return {rank, value, "rival", false}; }

    LeaderboardMenuScript* screen = nullptr;
};

TEST_F(LeaderboardScreen, ShowsThePlayersRunsBestFirstInStripedRows) {
    // Submitted out of order on purpose, so the descending scores below can only come from
    // sorting.
    Submit({500, 300, 900, 120});
    Open();
    EXPECT_FALSE(ActiveAt(kOverlay));
    ASSERT_EQ(Rows(), 4);
    const std::string name = engine::LocalLeaderboard::PlayerName();
    const char* scores[] = {"900", "500", "300", "120"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Row(i).rankText->text, std::to_string(i + 1)) << "the player's own rows are never moved down";
        EXPECT_EQ(Row(i).nameText->text, name);
        EXPECT_EQ(Row(i).scoreText->text, scores[i]);
        EXPECT_FALSE(Row(i).greenBg->sceneObject().activeSelf());
        // Stripes come from the alpha of the row's image: rows 0 and 2 are opaque, rows 1 and 3
        // fully transparent.
        EXPECT_EQ(RowAlpha(i), i % 2 == 0 ? 1.0f : 0.0f) << i;
    }
    EXPECT_EQ(Header("Rank"), "1");
    EXPECT_EQ(Header("Name"), name);
    EXPECT_EQ(Header("Score"), "900");
    EXPECT_EQ(TextAt("Canvas/LeaderBoard/LeaderBoardContainer/RankHeading"), Localization::GetText("Leaderboard_Rank"));
}

TEST_F(LeaderboardScreen, AnEmptyBoardIsShownEmptyNotAsStillFetching) {
    // Nothing has been submitted, yet the answer counts as a successful load: the overlay goes
    // away and the header falls back to a score of 0 under the player's name.
    Open();
    EXPECT_FALSE(ActiveAt(kOverlay));
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Header("Score"), "0");
    EXPECT_EQ(Header("Name"), engine::LocalLeaderboard::PlayerName());
}

TEST_F(LeaderboardScreen, TheOverlayShowsWhileFetchingAndAFailureUntilTheNextOpening) {
    ScriptedLeaderboard& service = UseScriptedService();
    service.fails = true;
    OpenMenus();
    // Pressed without Open(), whose two extra frames would let the failure arrive before the
    // fetching state could be checked.
    Script("press Canvas/MainMenuScreen/LeaderboardButton");
    EXPECT_TRUE(ActiveAt(kOverlay)) << "fetching";
    EXPECT_EQ(TextAt("Canvas/LeaderBoard/BlackOverlay/FetchingScores"), Localization::GetText("Leaderboad_loading"));
    Frames(2);
    screen = At(kScreen)->GetComponent<LeaderboardMenuScript>();
    EXPECT_TRUE(ActiveAt(kOverlay));
    // The failure text is expected as a fixed string, while the loading text is looked up through
    // Localization.
    EXPECT_EQ(TextAt("Canvas/LeaderBoard/BlackOverlay/FetchingScores"), "Failed to retrieve..");
    EXPECT_EQ(Rows(), 0);

    // The service recovers before the screen is left, but only a new opening asks it again. The
    // loading text has to be back at that point, which shows that the failure text does not stay
    // on the overlay.
    service.fails = false;
    service.board = {Other(1, 70)};
    Script("back");
    Script("press Canvas/MainMenuScreen/LeaderboardButton");
    EXPECT_EQ(TextAt("Canvas/LeaderBoard/BlackOverlay/FetchingScores"), Localization::GetText("Leaderboad_loading"));
    Frames(2);
    EXPECT_FALSE(ActiveAt(kOverlay));
    EXPECT_EQ(Rows(), 1);
}

TEST_F(LeaderboardScreen, OpeningAgainShowsOnlyTheRowsOfTheNewAnswer) {
    ScriptedLeaderboard& service = UseScriptedService();
    service.board = {Other(1, 900), Other(2, 800), Other(3, 700)};
    Open();
    ASSERT_EQ(Rows(), 3);
    Script("back");
    EXPECT_TRUE(ActiveAt(kMainMenu));
    // The second answer is shorter than the first, so a row left over from the first opening would
    // show up in the count, and its scores differ, so a reused row with old text would show up as
    // well.
    service.board = {Other(1, 950), Other(2, 640)};
    Open();
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Row(0).scoreText->text, "950");
    EXPECT_EQ(Row(1).scoreText->text, "640");
}

TEST_F(LeaderboardScreen, AnAnswerAfterLeavingBuildsNothing) {
    ScriptedLeaderboard& service = UseScriptedService();
    service.board = {Other(1, 900)};
    OpenMenus();
    Script("press Canvas/MainMenuScreen/LeaderboardButton");
    screen = At(kScreen)->GetComponent<LeaderboardMenuScript>();
    // Leaves with the answer still pending. The two frames that follow let it arrive at a closed
    // screen, which must not add the row.
    screen->HomeButtonCallback();
    Frames(2);
    EXPECT_EQ(Rows(), 0);
    EXPECT_TRUE(ActiveAt(kMainMenu));
}

// One board on which the service gives the player a score but no rank.
struct EstimateCase {
    const char* what;
    std::int64_t own;
    std::vector<std::int64_t> others;  // ranked 1, 2, ...
    std::vector<std::string> ranks;    // as the rows show them
    std::string header;
};

class RankEstimate : public LeaderboardScreen, public ::testing::WithParamInterface<EstimateCase> {};

// A player the service gives no rank is placed among the others' rows, and the rows below move down.
TEST_P(RankEstimate, ThePlayerWithoutARankIsPlacedAmongTheOthers) {
    const EstimateCase& c = GetParam();
    ScriptedLeaderboard& service = UseScriptedService();
    // A rank of 0 stands for a player whom the service has not ranked.
    service.own = {0, c.own, "me", true};
    for (std::size_t i = 0; i < c.others.size(); ++i)
        service.board.push_back(Other(static_cast<double>(i + 1), c.others[i]));
    Open();
    // Stops the test on a wrong count, since the loop below uses the row number as an index into
    // the expected ranks. The player gets no row here: four others make four rows.
    ASSERT_EQ(Rows(), static_cast<int>(c.ranks.size()));
    for (int i = 0; i < Rows(); ++i) EXPECT_EQ(Row(i).rankText->text, c.ranks[static_cast<std::size_t>(i)]) << c.what;
    EXPECT_EQ(Header("Rank"), c.header) << c.what;
}

// With 450 points the player is behind 1000 and 800, which keep ranks 1 and 2, and ahead of 400
// and 200, which move from 3 and 4 to 4 and 5. With 10 points nobody is beaten, so no row moves
// and the header shows ">100".
INSTANTIATE_TEST_SUITE_P(
    Cases, RankEstimate,
    ::testing::Values(EstimateCase{"among them", 450, {1000, 800, 400, 200}, {"1", "2", "4", "5"}, "4"},
                      EstimateCase{"below them all", 10, {1000, 800}, {"1", "2"}, ">100"},
                      EstimateCase{"above them all: the last row sets the estimate", 5000, {30, 20}, {"2", "3"}, "2"}));

TEST_F(LeaderboardScreen, ARankFromTheServiceIsShownAsItIs) {
    ScriptedLeaderboard& service = UseScriptedService();
    // The score is below the only row on the board, which for an unranked player would give
    // ">100". The nonzero rank has to win over that estimate, and the header takes it from the
    // player's own answer although no row shows it.
    service.own = {57, 1234, "me", true};
    service.board = {Other(1, 9000)};
    Open();
    EXPECT_EQ(Header("Rank"), "57");
    EXPECT_EQ(Header("Score"), "1234");
    EXPECT_EQ(Header("Name"), "me");
}

TEST_F(LeaderboardScreen, TheBackKeyReturnsToTheMainMenu) {
    Open();
    Script("back");
    EXPECT_FALSE(ActiveAt(kScreen));
    EXPECT_TRUE(ActiveAt(kMainMenu));
}

}  // namespace
