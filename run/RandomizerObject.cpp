/*
 * Makes the placing rules readable from scene data and looks them up by template, so the generator
 * needs no placed copy to learn them.
 */
#include "run/RandomizerObject.h"

#include <algorithm>

#include "platform/scene/Templates.h"

void RandomizerObject::VisitFields(engine::FieldVisitor& v) {
    v.Field("laneCenterObstacle", laneCenterObstacle);
    v.Field("laneIndices", laneIndices);
    v.Field("minNumber", minNumber);
    v.Field("maxNumber", maxNumber);
    v.Field("distanceBetween", distanceBetween);
    v.Field("maxNumLanes", maxNumLanes);
    v.Field("laneOffset", laneOffset);
    v.Field("numLanesCovered", numLanesCovered);
}

// An empty lane list makes the template unavailable in every lane.
bool RandomizerObject::IsLaneAvailable(int lane) const {
    return std::find(laneIndices.begin(), laneIndices.end(), lane) != laneIndices.end();
}

// An empty reference, an unknown template and one without rules all share the same static
// defaults, so the result is always usable.
const RandomizerObject& RandomizerObject::RulesOf(const engine::TemplateRef& placeable) {
    static const RandomizerObject defaults;
    if (placeable.empty()) return defaults;
    const engine::TemplateData* data = engine::Templates::Find(placeable.name);
    const RandomizerObject* rules = data ? data->GetComponent<RandomizerObject>() : nullptr;
    return rules ? *rules : defaults;
}
