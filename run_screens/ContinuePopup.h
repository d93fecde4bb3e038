#pragma once
// The continue offer on the run scene's continue popup object: one way to go
// on (a rewarded video or premium currency at a price that doubles after each
// paid continue), a timer that drains in about 7.1 s of game time unless
// something covers the offer, and up to three run goals. Opened and closed by
// SetContinuePop of IngameMenuController, which owns its buttons. Main loop only.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class ContinuePopup : public engine::Component {
public:
    int numPremiumCost = 1;
    float timerCurrentTime = 1.0f;
    bool adOnTop = false;

    void VisitFields(engine::FieldVisitor& v) override;

    void SetScreen(bool showPremium, bool showAdButton);
    void AdOnTop(bool value) { adOnTop = value; }
    void IncrementContinueTries() { numPremiumCost *= 2; }
    int GetNumPremiumCost() const { return numPremiumCost; }
    void SetCurrentRunGoals();

    // The goal rules: a score close below the best, a mission 70 % to 100 % done.
    static bool IsScoreGoal(int score, int best);
    static bool IsMissionGoal(int stepsCompleted, int totalSteps);

    // The timer step with an explicit frame time (game time).
    void AdvanceTimer(float dt);

protected:
    void OnUpdate() override;
};
