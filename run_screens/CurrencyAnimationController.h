#pragma once
// The root of a currency fly-in: hides its pieces at creation and shows them
// one at a time in list order, the first at once and each next one 0.04 s of
// game time later. Runs by itself. Main loop only.
#include <vector>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class CurrencyAnimationController : public engine::Component {
public:
    std::vector<engine::ObjectRef<engine::SceneObject>> currency;

    void VisitFields(engine::FieldVisitor& v) override { v.Field("currency", currency); }

    static constexpr float kRevealInterval = 0.04f;

protected:
    void OnCreate() override;

private:
    engine::Sequence ActivateCurrency();
};
