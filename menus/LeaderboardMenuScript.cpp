/*
 * Fetches a leaderboard and shows it as rows under a header with the player's own standing. Enable
 * resets the view, subscribes to the client's events and then sends the request; the player's
 * score and the list arrive through separate handlers, each storing its answer in a member. The
 * list handler turns scoreList into rows, while the header is rewritten from currentPlayerScore
 * and playerRank on every update, so later changes to either show without a further call.
 */
#include "menus/LeaderboardMenuScript.h"

#include "data/Localization.h"
#include "menus/LeadderboardRow.h"
#include "menus/MenuController.h"
#include "platform/ObjectRefs.h"
#include "platform/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/scene/Instantiate.h"
#include "platform/ui/Image.h"
#include "services/GameCenterGPGSManager.h"

using engine::LeaderboardScore;

void LeaderboardMenuScript::VisitFields(engine::FieldVisitor& v) {
    BaseMenu::VisitFields(v);
    v.Field("myHeadingRank", myHeadingRank);
    v.Field("myHeadingName", myHeadingName);
    v.Field("myHeadingScore", myHeadingScore);
    v.Field("rowTemplate", rowTemplate);
    v.Field("scrollViewContent", scrollViewContent);
    v.Field("LeaderboardIdAndroid", LeaderboardIdAndroid);
    v.Field("FetchingScoresOverlay", FetchingScoresOverlay);
}

void LeaderboardMenuScript::Enable() {
    if (FetchingScoresOverlay) FetchingScoresOverlay->SetActive(true);
    // A failure shown on the last visit gives way to the fetching text.
    SetOverlayText(Localization::GetText(kFetchingKey));
    ClearRows();
    sceneObject().SetActive(true);
    engine::GameServicesClient& client = engine::GameServicesClient::Current();
    // Cleared first so that a second Enable without a Disable between does not leave two sets of
    // handlers.
    subscriptions.Clear();
    subscriptions.Add(client.loadCurrentPlayerScoreSucceeded,
                      [this](const LeaderboardScore& score) { OnPlayerScoreLoaded(score); });
    subscriptions.Add(client.loadScoresSucceeded,
                      [this](const std::vector<LeaderboardScore>& scores) { OnScoresLoaded(scores); });
    subscriptions.Add(client.loadScoresFailed, [this](const std::string&, const std::string&) { OnScoresFailed(); });
    // Asked only after subscribing, so that an answer raised during the call is not missed. An
    // empty LeaderboardIdAndroid falls back to the manager's id.
    GameCenterGPGSManager::RetrieveScores(
        LeaderboardIdAndroid.empty() ? GameCenterGPGSManager::LeaderboardId() : LeaderboardIdAndroid,
        engine::LeaderboardTimeScope::AllTime);
}

void LeaderboardMenuScript::Disable() {
    sceneObject().SetActive(false);
    // Answers that arrive after closing no longer reach the handlers, which capture this screen.
    subscriptions.Clear();
}

void LeaderboardMenuScript::HomeButtonCallback() {
    if (menuController) menuController->ShowMenu(MenuType::MainMenuScreen);
}

void LeaderboardMenuScript::OnUpdate() {
    SetPlayerData();
    if (engine::Input::BackPressed()) HomeButtonCallback();
}

void LeaderboardMenuScript::SetPlayerData() {
    if (myHeadingName) myHeadingName->text = currentPlayerScore.displayName;
    if (myHeadingScore) myHeadingScore->text = std::to_string(currentPlayerScore.value);
    if (!myHeadingRank) return;
    // A rank from the service wins. Otherwise the estimate is shown: 57 as "57", 100 as "100", and
    // kUnplacedRank, 30000, as ">100".
    if (currentPlayerScore.rank > 0) myHeadingRank->text = LeadderboardRow::WholeNumber(currentPlayerScore.rank);
    else if (playerRank > kLargestShownRank)
        myHeadingRank->text = ">" + LeadderboardRow::WholeNumber(kLargestShownRank);
    else myHeadingRank->text = LeadderboardRow::WholeNumber(playerRank);
}

void LeaderboardMenuScript::OnPlayerScoreLoaded(const LeaderboardScore& score) {
    currentPlayerScore = score;
    SetPlayerData();
}

void LeaderboardMenuScript::OnScoresLoaded(const std::vector<LeaderboardScore>& scores) {
    scoreList = scores;
    // BuildRows appends to whatever the content holds, so it counts on Enable having cleared the
    // old rows.
    BuildRows();
    // An empty board is shown empty, not as still fetching.
    if (FetchingScoresOverlay) FetchingScoresOverlay->SetActive(false);
}

void LeaderboardMenuScript::OnScoresFailed() {
    SetOverlayText(kFailedText);
    if (FetchingScoresOverlay) FetchingScoresOverlay->SetActive(true);
}

void LeaderboardMenuScript::BuildRows() {
    engine::Transform* content = scrollViewContent ? &scrollViewContent->transform() : nullptr;
    for (std::size_t i = 0; i < scoreList.size(); ++i) {
        // A reference, so a shifted rank is written into scoreList itself; OnScoresLoaded replaces
        // the list on each load, so shifts do not add up.
        LeaderboardScore& record = scoreList[i];
        if (!record.ownScore) {
            if (record.value < currentPlayerScore.value) {
                playerRank = record.rank;
                record.rank += 1;
            } else {
                playerRank = kUnplacedRank;
            }
        }
        engine::SceneObject* row = engine::Instantiate(rowTemplate, content);
        if (!row) continue;
        // Stripes by opacity: rows 0, 2 and 4 get an opaque background, rows 1, 3 and 5 a fully
        // transparent one.
        if (auto* background = row->GetComponent<engine::Image>()) background->color.a = i % 2 == 0 ? 1.0f : 0.0f;
        if (auto* properties = row->GetComponent<LeadderboardRow>())
            properties->SetProperties(record.rank, record.displayName, record.value, false);
    }
}

// The rows go at once, so that an answer arriving in the same frame is never shown beside them.
void LeaderboardMenuScript::ClearRows() {
    engine::ObjectRefs::DestroyChildrenNow(scrollViewContent ? &scrollViewContent->transform() : nullptr);
}

// Without an overlay, or without a text in it, nothing happens.
void LeaderboardMenuScript::SetOverlayText(const std::string& text) {
    if (!FetchingScoresOverlay) return;
    if (auto* label = FetchingScoresOverlay->GetComponentInChildren<engine::Text>(true)) label->text = text;
}
