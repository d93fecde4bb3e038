#pragma once
// Lays the road's scenery patches one after another along +z up to
// `visualDistance` ahead of the player, under its own scene object
// ("PatchesGroup"). After `numPatchesToTransition` patches of one area it
// places the connector and the area alternates between City and Desert.
// Every patch template needs "StartPoint" and "EndPoint" children with a
// positive length between them; at Init a patch list without a
// positive-length City and Desert patch (or, when areas alternate, without a
// positive-length connector) is a scene-data error: it is logged and no patch
// is laid. Patches of zero or negative length are logged and left out.
// Runs every frame, paused or not. Main loop only.
#include <vector>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "run/Patch.h"

class PatchGenerator : public engine::Component {
public:
    std::vector<engine::TemplateRef> allBasePatches;
    float visualDistance = 100;
    bool shouldRandomize = false;
    EnvArea currentArea = EnvArea::City;
    std::vector<engine::TemplateRef> currentEnvPatches;
    float currentEndOfPatches = 0;
    int patchIndex = 0;
    engine::TemplateRef connector;
    int currentNumPatches = 0;
    int numPatchesToTransition = 2;
    bool canChangeEnvironment = false;

    void VisitFields(engine::FieldVisitor& v) override;

    void Init(EnvArea givenLocation, bool canChange);
    void SetCurrentEnvPatches();
    void GeneratePatchesTillVisualEnd();
    void GenerateNextPatch();

    // False after Init found the patch data unusable.
    bool IsUsable() const { return usable; }
    // A template's length: z of "EndPoint" minus z of "StartPoint" (0 when either is missing).
    static float TemplateLength(const engine::TemplateRef& patch);

protected:
    void OnUpdate() override;

private:
    bool CheckPatchData();
    bool initialized = false;
    bool usable = true;
    std::vector<engine::TemplateRef> usablePatches;
};
