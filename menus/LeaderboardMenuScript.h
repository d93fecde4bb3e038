#pragma once
// The leaderboard screen (type Leaderboard), "Canvas/LeaderBoard" of the menu
// scene: the all-time scores of the game's leaderboard as striped rows (copies
// of `rowTemplate` under `scrollViewContent`) and a header with the player's
// name, score and rank. Each opening clears the rows, shows the fetching
// overlay and asks the game-services client for the player's score and the
// leaderboard's scores (GameCenterGPGSManager::RetrieveScores); the answers
// come later as the client's events, which the screen listens to while it is
// shown. An empty board hides the overlay and shows no rows; a failed load
// leaves the overlay up saying so, until the next opening.
// When the service gives the player no rank, the header shows an estimate
// (`playerRank`) taken while the rows are built: rows of others that score
// below the player move one place down. The player's own rows (every row of
// the local board) are neither moved nor counted.
// Main loop only; HomeButtonCallback is bound to the home button.
#include <string>
#include <vector>

#include "menus/BaseMenu.h"
#include "platform/Event.h"
#include "platform/services/GameServicesClient.h"
#include "platform/ui/Text.h"

class LeaderboardMenuScript : public BaseMenu {
public:
    // The rank estimate of a player below every row of others.
    static constexpr double kUnplacedRank = 30000;
    // Estimates above this show as ">100".
    static constexpr double kLargestShownRank = 100;
    static constexpr const char* kFailedText = "Failed to retrieve..";
    static constexpr const char* kFetchingKey = "Leaderboad_loading";

    engine::ObjectRef<engine::Text> myHeadingRank;
    engine::ObjectRef<engine::Text> myHeadingName;
    engine::ObjectRef<engine::Text> myHeadingScore;
    engine::TemplateRef rowTemplate;
    engine::ObjectRef<engine::SceneObject> scrollViewContent;
    std::string LeaderboardIdAndroid;                              // empty: the "leaderboardId" setting
    engine::ObjectRef<engine::SceneObject> FetchingScoresOverlay;  // with a text child
    std::vector<engine::LeaderboardScore> scoreList;
    engine::LeaderboardScore currentPlayerScore;
    double playerRank = 0;

    void VisitFields(engine::FieldVisitor& v) override;

    void Init() override { BaseMenu::Init(); }
    void Enable() override;
    void Disable() override;

    void HomeButtonCallback();
    // The header from currentPlayerScore.
    void SetPlayerData();

protected:
    void OnUpdate() override;

private:
    void OnPlayerScoreLoaded(const engine::LeaderboardScore& score);
    void OnScoresLoaded(const std::vector<engine::LeaderboardScore>& scores);
    void OnScoresFailed();
    void BuildRows();
    void ClearRows();
    void SetOverlayText(const std::string& text);

    engine::Subscriptions subscriptions;
};
