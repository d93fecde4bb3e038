/*
 * Measures the cost of a single physics step on a fixed, crowded road. The scene is built once,
 * run through one full frame, and then only the physics world is stepped inside the timed loop.
 * Nothing in that loop moves an object, so the steps work on the same layout.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "run/RunLayers.h"

namespace {

// One physics step over a road of 150 boxes: 60 vehicles with kinematic
// bodies and a look-ahead trigger each, 30 obstacles, spread over four lanes
// and 600 units of road, some of them touching.
void BM_PhysicsStep150Boxes(benchmark::State& state) {
    auto& engine = engine::Engine::Get();
    // The engine is a process-wide singleton, so objects left by an earlier benchmark would add to
    // the load.
    engine.Reset();
    engine::PhysicsWorld::Install();
    for (int i = 0; i < 60; ++i) {
        auto* car = engine::SceneObject::Create("Car " + std::to_string(i));
        car->SetLayer(RunLayers::Traffic);
        // i % 4 picks the lane: car 5 stands at x = -3.7, z = 50.
        car->transform().SetPosition({-11.0f + 7.3f * static_cast<float>(i % 4), 0, 10.0f * static_cast<float>(i)});
        car->transform().SetEulerAngles({0, static_cast<float>(i % 7) * 5.0f, 0});
        car->AddComponent<engine::BoxCollider>()->size = {2, 1.5f, 4.5f};
        car->AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* ahead = engine::SceneObject::Create("LookAhead", &car->transform());
        auto* trigger = ahead->AddComponent<engine::BoxCollider>();
        trigger->isTrigger = true;
        trigger->center = {0, 0, 5};
        // Spans 2 to 8 ahead of the car, so car 0's trigger overlaps rock 0, which fills z 2.5 to
        // 3.5.
        trigger->size = {1.5f, 1, 6};
    }
    for (int i = 0; i < 30; ++i) {
        auto* rock = engine::SceneObject::Create("Rock " + std::to_string(i));
        rock->SetLayer(RunLayers::Obstacles);
        rock->transform().SetPosition(
            {-11.0f + 7.3f * static_cast<float>(i % 4), 0, 20.0f * static_cast<float>(i) + 3});
        rock->AddComponent<engine::BoxCollider>()->size = {3, 2, 1};
    }
    engine.Frame(0.02f);
    for (auto _ : state) engine::PhysicsWorld::Get().Step(0.02f);
    engine.Reset();
}
BENCHMARK(BM_PhysicsStep150Boxes);

}  // namespace
