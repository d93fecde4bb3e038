#pragma once
// The placing rules the road generator reads off every template it places:
// whether it stands on a lane centre, the lanes it may use as an obstacle,
// the length and spacing of a run of it, and how many lanes it covers.
// Configured on the template only.
#include <vector>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"

class RandomizerObject : public engine::Component {
public:
    bool laneCenterObstacle = true;
    std::vector<int> laneIndices;
    int minNumber = 4;
    int maxNumber = 10;
    float distanceBetween = 5;
    int maxNumLanes = 1;
    int laneOffset = 0;
    int numLanesCovered = 1;

    void VisitFields(engine::FieldVisitor& v) override;
    bool IsLaneAvailable(int lane) const;
    // The template's rules, or the code defaults when it has none (or is empty).
    static const RandomizerObject& RulesOf(const engine::TemplateRef& placeable);
};
