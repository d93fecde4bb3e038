/*
 * Fills the texts of one leaderboard row, skipping any label that is not set.
 */
#include "menus/LeadderboardRow.h"

#include "platform/SceneObject.h"

void LeadderboardRow::VisitFields(engine::FieldVisitor& v) {
    v.Field("rankText", rankText);
    v.Field("nameText", nameText);
    v.Field("scoreText", scoreText);
    v.Field("greenBg", greenBg);
}

// The cast cuts the fraction, so 7.0 gives "7" where std::to_string on the double itself would
// give "7.000000".
std::string LeadderboardRow::WholeNumber(double value) { return std::to_string(static_cast<long long>(value)); }

void LeadderboardRow::SetProperties(double rank, const std::string& playerName, std::int64_t score, bool isMyButton) {
    if (!isMyButton && greenBg) greenBg->sceneObject().SetActive(false);
    if (rankText) rankText->text = WholeNumber(rank);
    if (nameText) nameText->text = playerName;
    if (scoreText) scoreText->text = std::to_string(score);
}
