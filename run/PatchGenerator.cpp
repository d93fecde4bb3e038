/*
 * Lays patches end to end, with currentEndOfPatches as the z where the next one goes. Init filters
 * the template list, picks those of the current area and fills the road as far as the player sees;
 * OnUpdate then tops it up each frame. usablePatches holds the templates that passed the length
 * check, and currentEnvPatches is the part of it for currentArea, so it must be rebuilt whenever
 * the area changes. Once usable is false, nothing more is laid until another Init.
 */
#include "run/PatchGenerator.h"

#include "platform/DebugLog.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/Templates.h"
#include "run/GameplayManager.h"

namespace {
// A template that is not found or has no Patch component counts as City.
EnvArea AreaOf(const engine::TemplateRef& patch) {
    const engine::TemplateData* data = engine::Templates::Find(patch.name);
    const Patch* p = data ? data->GetComponent<Patch>() : nullptr;
    return p ? p->envArea : EnvArea::City;
}

float Length(const engine::SceneObject& object) {
    const engine::Transform* start = object.transform().Find("StartPoint");
    const engine::Transform* end = object.transform().Find("EndPoint");
    if (!start || !end) return 0;
    return end->position().z - start->position().z;
}
}  // namespace

void PatchGenerator::VisitFields(engine::FieldVisitor& v) {
    v.Field("allBasePatches", allBasePatches);
    v.Field("visualDistance", visualDistance);
    v.Field("shouldRandomize", shouldRandomize);
    v.Field("connector", connector);
    v.Field("numPatchesToTransition", numPatchesToTransition);
}

float PatchGenerator::TemplateLength(const engine::TemplateRef& patch) {
    if (patch.empty()) return 0;
    const engine::TemplateData* data = engine::Templates::Find(patch.name);
    const engine::SceneObject* prototype = data ? data->Prototype() : nullptr;
    return prototype ? Length(*prototype) : 0;
}

bool PatchGenerator::CheckPatchData() {
    usablePatches.clear();
    bool city = false, desert = false;
    for (const engine::TemplateRef& patch : allBasePatches) {
        // A patch without length would leave the end of the road where it is and the laying loop
        // would never finish. Dropping one does not fail the check by itself, as long as a City
        // and a Desert patch remain.
        if (TemplateLength(patch) <= 0) {
            engine::DebugLog::Error("PatchGenerator: patch '" + patch.name + "' has no positive length; left out");
            continue;
        }
        usablePatches.push_back(patch);
        const EnvArea area = AreaOf(patch);
        city = city || area == EnvArea::City;
        desert = desert || area == EnvArea::Desert;
    }
    bool ok = true;
    if (!city || !desert) {
        engine::DebugLog::Error("PatchGenerator: the patch list needs a City and a Desert patch of positive length");
        ok = false;
    }
    if (canChangeEnvironment && TemplateLength(connector) <= 0) {
        engine::DebugLog::Error("PatchGenerator: the connector '" + connector.name + "' has no positive length");
        ok = false;
    }
    return ok;
}

void PatchGenerator::Init(EnvArea, bool canChange) {
    // Must be set before the check, which looks at the connector only when areas may change. The
    // check in turn fills usablePatches, which the area selection reads.
    canChangeEnvironment = canChange;
    initialized = true;
    usable = CheckPatchData();
    SetCurrentEnvPatches();
    GeneratePatchesTillVisualEnd();
}

void PatchGenerator::SetCurrentEnvPatches() {
    currentEnvPatches.clear();
    for (const engine::TemplateRef& patch : usablePatches)
        if (AreaOf(patch) == currentArea) currentEnvPatches.push_back(patch);
}

void PatchGenerator::OnUpdate() {
    if (initialized) GeneratePatchesTillVisualEnd();
}

void PatchGenerator::GeneratePatchesTillVisualEnd() {
    if (!usable || currentEnvPatches.empty()) return;
    const float pz = GameplayManager::instance ? GameplayManager::instance->GetPlayerPositionZ() : 0;
    // Every usable patch has a positive length, so the loop ends.
    while (currentEndOfPatches < pz + visualDistance) GenerateNextPatch();
}

void PatchGenerator::GenerateNextPatch() {
    if (!usable || currentEnvPatches.empty()) return;
    const int count = static_cast<int>(currentEnvPatches.size());
    engine::TemplateRef chosen;
    // With numPatchesToTransition at 2, counts 0 and 1 lay area patches and count 2 lays the
    // connector, after which the count reaches 3 and returns to 0. The road runs City, City,
    // connector, Desert, Desert, connector.
    if (currentNumPatches == numPatchesToTransition) {
        chosen = connector;
    } else {
        if (shouldRandomize) patchIndex = engine::Random::Range(0, count);
        // Brings an index that does not fit the current list back to its first patch.
        if (patchIndex < 0 || patchIndex >= count) patchIndex = 0;
        chosen = currentEnvPatches[patchIndex];
    }
    engine::SceneObject* copy = engine::Instantiate(chosen, &transform());
    if (copy) {
        copy->transform().SetLocalPosition({0, 0, currentEndOfPatches});
        copy->transform().SetLocalRotation(engine::Quaternion::Identity());
        // Measured on the placed copy: a patch 40 long laid at 0 puts the next one at 40.
        currentEndOfPatches += Length(*copy);
    } else {
        // A template that cannot be built stops the laying for good.
        usable = false;
        return;
    }
    if (!shouldRandomize) {
        patchIndex += 1;
        if (patchIndex >= count) patchIndex = 0;
    }
    if (canChangeEnvironment) {
        currentNumPatches += 1;
        if (currentNumPatches > numPatchesToTransition) currentNumPatches = 0;
        // The area switches as soon as the last patch before the connector is laid, so the list
        // for the far side is ready when the connector goes down. The index restarts because the
        // new list may be shorter.
        if (currentNumPatches == numPatchesToTransition) {
            currentArea = currentArea == EnvArea::Desert ? EnvArea::City : EnvArea::Desert;
            SetCurrentEnvPatches();
            patchIndex = 0;
        }
    }
}
