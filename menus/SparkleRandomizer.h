#pragma once
// Random sparkles: every kDrawInterval seconds of game time a draw of 1 to 9
// gives one of four sparkle animators the trigger "EnableSparkle": sparkle4
// for 3 to 5, sparkle2 for 6 or 7, sparkle3 for 8, sparkle1 for 9, none for
// 1 or 2. Draws from the cosmetic stream (they only change how things look).
// Main loop only.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

#include "platform/render/Animator.h"

class SparkleRandomizer : public engine::Component {
public:
    static constexpr float kDrawInterval = 3.5f;

    engine::ObjectRef<engine::Animator> sparkle1;
    engine::ObjectRef<engine::Animator> sparkle2;
    engine::ObjectRef<engine::Animator> sparkle3;
    engine::ObjectRef<engine::Animator> sparkle4;
    float timePassed = 0;

    void VisitFields(engine::FieldVisitor& v) override;

    // The sparkle (1 to 4) a draw of 1..9 picks; 0 for none.
    static int SparkleFor(int draw);

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
};
