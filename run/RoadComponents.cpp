/*
 * Binds the road's component types to their scene names in the engine's registry.
 * RegisterRunComponents calls it along with the riding and police registrations, so a new road
 * component needs its include and one line here to join them.
 */
#include "run/RoadComponents.h"

#include "data/IngameTracker.h"
#include "platform/ComponentRegistry.h"
#include "run/AlphaBlinker.h"
#include "run/CashMultiplier.h"
#include "run/CelebrationSpawner.h"
#include "run/Collectable.h"
#include "run/ContinuousRotation.h"
#include "run/DamageParticleManagerController.h"
#include "run/DestroyRearObjects.h"
#include "run/ForcedJumpRotater.h"
#include "run/GlowBlinker.h"
#include "run/HaloBlinker.h"
#include "run/Nitro.h"
#include "run/Obstacle.h"
#include "run/Patch.h"
#include "run/PatchGenerator.h"
#include "run/PoolManager.h"
#include "run/PostEffects.h"
#include "run/PulsatingAnimation.h"
#include "run/Randomizer.h"
#include "run/RandomizerObject.h"
#include "run/SimpleRotater.h"
#include "run/VehicleSinkHoleAnimation.h"
#include "run/WTFAngry.h"

void RegisterRoadComponents() {
    using engine::ComponentRegistry;
    // The tracker lives with the data code but is registered here with the road types.
    ComponentRegistry::Register<IngameTracker>("IngameTracker");
    ComponentRegistry::Register<Randomizer>("Randomizer");
    // Sits on templates rather than on the generator. RandomizerObject::RulesOf looks the
    // component up on the template data and falls back to default rules when it finds none, so a
    // mismatch in this name would show up as wrong run lengths and spacing.
    ComponentRegistry::Register<RandomizerObject>("RandomizerObject");
    ComponentRegistry::Register<PatchGenerator>("PatchGenerator");
    ComponentRegistry::Register<Patch>("Patch");
    ComponentRegistry::Register<PoolManager>("PoolManager");
    ComponentRegistry::Register<DestroyRearObjects>("DestroyRearObjects");
    ComponentRegistry::Register<Collectable>("Collectable");
    ComponentRegistry::Register<CashMultiplier>("CashMultiplier");
    ComponentRegistry::Register<Nitro>("Nitro");
    ComponentRegistry::Register<Obstacle>("Obstacle");
    ComponentRegistry::Register<DamageParticleManagerController>("DamageParticleManagerController");
    ComponentRegistry::Register<PulsatingAnimation>("PulsatingAnimation");
    ComponentRegistry::Register<GlowBlinker>("GlowBlinker");
    ComponentRegistry::Register<HaloBlinker>("HaloBlinker");
    ComponentRegistry::Register<AlphaBlinker>("AlphaBlinker");
    ComponentRegistry::Register<SimpleRotater>("SimpleRotater");
    ComponentRegistry::Register<ContinuousRotation>("ContinuousRotation");
    ComponentRegistry::Register<CelebrationSpawner>("CelebrationSpawner");
    ComponentRegistry::Register<PostEffects>("PostEffects");
    ComponentRegistry::Register<WTFAngry>("WTFAngry");
    ComponentRegistry::Register<ForcedJumpRotater>("ForcedJumpRotater");
    // As with the other entries, the name must stay exactly as scene files spell it, even if the
    // class is renamed.
    ComponentRegistry::Register<VehicleSinkHoleAnimation>("VehicleSinkHoleAnimation");
}
