#pragma once
// The death screen on the run scene's death menu object: counts the run's
// cash and then its score up from zero, offers to double the cash once for a
// rewarded video, shows the missions waiting for their reward, marks the
// garage button and, during the menu tutorial, shows one way on. Opened by
// SetDeathMenu of IngameMenuController, which owns its buttons; it never
// changes a balance. Main loop only.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class DeathMenuScreen : public engine::Component {
public:
    bool cashDoubled = false;
    int score = 0;
    int cashCollected = 0;
    int previousScore = 0;
    int previousCashCollected = 0;
    engine::TemplateRef cashDoubledParticles;
    engine::ObjectRef<engine::Transform> garageButtonUpgradeBadge;
    engine::ObjectRef<engine::Transform> garageButtonCollectCashBadge;
    engine::ObjectRef<engine::Transform> tutorialGarageButtonUpgradeBadge;
    engine::ObjectRef<engine::Transform> tutorialGarageButtonCollectCashBadge;

    void VisitFields(engine::FieldVisitor& v) override;

    void SetScreen();
    void CashDoubled();
    void RemoveCashDoubler();
    int GetNumMissionsReadyForClaim() const;
    void SetScoreAndCash();

    // The timed sequences (started by name "LerpScoreCash", "CashDoubleEffect").
    engine::Sequence LerpScoreCash();
    engine::Sequence CashDoubleEffect();

private:
    void SetTutorialGroup();
    void ShowValue(const char* path, int value);
};
