#include <benchmark/benchmark.h>

#include <string>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/scene/Instantiate.h"
#include "run/Character.h"
#include "run/GameplayManager.h"
#include "run/RidingComponents.h"
#include "run/RoadComponents.h"
#include "run/VehicleManager.h"

namespace {

// The airborne target search over 60 live vehicles spread over four lanes and
// 600 m of road, the player 7 m up with the ring out: one search per frame.
void BM_TargetSearch60Vehicles(benchmark::State& state) {
    auto& engine = engine::Engine::Get();
    engine.Reset();
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    RegisterRoadComponents();
    RegisterRidingComponents();

    // The run manager only publishes the player position here; its set-up never runs.
    GameplayManager* run = engine::SceneObject::Create("GameplayManager")->AddComponent<GameplayManager>();
    GameplayManager::instance = run;
    engine::SceneObject* player = engine::SceneObject::Create("Player");
    engine::SceneObject* ring = engine::Instantiate("LassoRing", &player->transform());
    ring->SetName("Lasso");
    ring->transform().SetLocalScale({5, 5, 5});
    GameplayManager::character = player->AddComponent<Character>();
    player->transform().SetPosition({3.65f, 7, 300});
    ring->transform().SetPosition({3.65f, 0.1f, 306});
    run->SetPlayerPositionVariable(3.65f, 7, 300);

    VehicleManager* traffic = engine::SceneObject::Create("VehicleManager")->AddComponent<VehicleManager>();
    GameplayManager::vehicleManager = traffic;
    for (int i = 0; i < 60; ++i) {
        engine::SceneObject* car = engine::Instantiate("VehicleTinroofSedan");
        car->transform().SetPosition({-10.95f + 7.3f * static_cast<float>(i % 4), 0, 10.0f * static_cast<float>(i)});
        traffic->currentVehicles.emplace_back(&car->transform());
    }
    for (auto _ : state) {
        traffic->CheckForVehicleToMount();
        benchmark::DoNotOptimize(traffic->IsVehicleAvailableToMount());
    }
    engine.Reset();  // the registry's weak references read as null with their objects gone
}
BENCHMARK(BM_TargetSearch60Vehicles);

}  // namespace
