#pragma once
// A cash note, cash pile, cash bag or mystery box on the road. Collected by
// distance between its "Visual" child and the player's "Collector" child (not
// by contact), it reports to the run manager once, then flies into the player
// and leaves its collect effect (with the floating value for cash). Does
// nothing while the run is paused, almost dead or dead.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Ref.h"

enum class CollectableType { Cash = 0, MysteryBox = 1, CashBag = 2, CashPile = 3 };

class Collectable : public engine::Component {
public:
    CollectableType collectableType = CollectableType::Cash;
    float squareDistanceToCheck = 10;
    engine::TemplateRef collectedParticles;
    engine::Ref<engine::Transform> collectorTransform;
    engine::Ref<engine::Transform> myVisualTransform;
    bool collected = false;
    int mysteryBoxRarity = 0;

    void VisitFields(engine::FieldVisitor& v) override;
    void SetMysteryBoxRarity(int givenRarity);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void FindCollector();
    void Report();
    void FlyIn(engine::Transform& collector);
    bool finished = false;
};
