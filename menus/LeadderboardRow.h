#pragma once
// One row of the leaderboard screen, on each copy of the row template: rank,
// name and score; greenBg marks the player's own row and is hidden otherwise.
// Main loop only.
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class LeadderboardRow : public engine::Component {
public:
    engine::ObjectRef<engine::Text> rankText;
    engine::ObjectRef<engine::Text> nameText;
    engine::ObjectRef<engine::Text> scoreText;
    engine::ObjectRef<engine::Image> greenBg;

    void VisitFields(engine::FieldVisitor& v) override;

    void SetProperties(double rank, const std::string& playerName, std::int64_t score, bool isMyButton);

    // A rank as the screen shows it: the whole number.
    static std::string WholeNumber(double value);
};
