/*
 * Counts game time and, after each interval, draws a number that picks one sparkle animator to
 * trigger, or none.
 */
#include "menus/SparkleRandomizer.h"

#include "platform/DebugLog.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/render/Animator.h"

void SparkleRandomizer::VisitFields(engine::FieldVisitor& v) {
    v.Field("sparkle1", sparkle1);
    v.Field("sparkle2", sparkle2);
    v.Field("sparkle3", sparkle3);
    v.Field("sparkle4", sparkle4);
}

void SparkleRandomizer::OnCreate() { engine::DebugLog::Info("SparkleRandomizer"); }

// The order of the tests matters: 7 fails those for 9 and 8 and then gives 2.
int SparkleRandomizer::SparkleFor(int draw) {
    if (draw == 9) return 1;
    if (draw == 8) return 3;
    if (draw >= 6) return 2;
    if (draw >= 3) return 4;
    return 0;
}

void SparkleRandomizer::OnPhysicsStep() {
    timePassed += engine::Time::DeltaTime();
    if (timePassed <= kDrawInterval) return;
    // Slot 0 is null, so a draw without a sparkle triggers nothing.
    const engine::ObjectRef<engine::Animator>* sparkles[] = {nullptr, &sparkle1, &sparkle2, &sparkle3, &sparkle4};
    if (const auto* picked = sparkles[SparkleFor(engine::Random::Cosmetic().Range(1, 10))])
        if (*picked) (*picked)->SetTrigger("EnableSparkle");
    // Time beyond the interval is dropped, not carried over.
    timePassed = 0;
}
