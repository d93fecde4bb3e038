#pragma once
// Fixture of the police-chase tests: the riding scene of RidingFixture with
// the road's groups, the chase director made from the shipped police
// templates and a road generator that only records the director's requests
// (it is switched off, so it places nothing by itself).
#include <string>
#include <vector>

#include "RidingFixture.h"
#include "platform/scene/Templates.h"
#include "run/BackSlidingCop.h"
#include "run/CopChase.h"
#include "run/FollowingCop.h"
#include "run/Randomizer.h"

class ChaseFixture : public RidingFixture {
protected:
    void BuildChase(TutorialStage stage = TutorialStage::PostTutorial,
                    std::vector<std::string> bulls = {"VehicleTinroofSedan"}) {
        BuildRiding(stage, std::move(bulls));
        for (const char* name : {"ObstaclesGroup", "CopVehiclesGroup", "ParticlesGroup"})
            groups.push_back(engine::SceneObject::Create(name));
        road = engine::SceneObject::Create("Randomizer")->AddComponent<Randomizer>();
        road->SetEnabled(false);
        GameplayManager::randomizer = road;
        engine::SceneObject* chaseObject = engine::SceneObject::Create("CopChase");
        engine::Engine::Get().HoldCreation();
        director = chaseObject->AddComponent<CopChase>();
        director->backSlidingCop = {"PoliceCarBackSliding"};
        director->backSlidingSwatCop = {"PoliceCarSwat"};
        director->followingCop = {"PoliceCarTrailing"};
        engine::Engine::Get().ReleaseCreation();
        GameplayManager::copChase = director;
        Frames(1);
    }

    // The requests the director made of the road since the last call, by kind.
    struct Requests {
        int blockades = 0, frontSliding = 0, spikes = 0;
    };
    Requests TakeRequests() {
        Requests r{road->spawnBlockade, road->spawnFrontSlidingCopCar, road->spawnSpikes};
        road->spawnBlockade = road->spawnFrontSlidingCopCar = road->spawnSpikes = false;
        return r;
    }

    std::vector<BackSlidingCop*> BackSlidingCops() const {
        return groups[1]->GetComponentsInChildren<BackSlidingCop>(true);
    }
    engine::SceneObject* Group(const std::string& name) const {
        for (engine::SceneObject* g : groups)
            if (g->name() == name) return g;
        return nullptr;
    }

    // A vehicle of the run's traffic placed in a lane with its rear at z, whatever the traffic level.
    Vehicle* PlaceVehicle(float z, int lane) {
        const float density = traffic->difficulty;
        traffic->difficulty = 1;
        traffic->SpawnVehicle(z, lane);
        traffic->difficulty = density;
        return VehicleOf(traffic->CurrentVehicles().back());
    }
    Vehicle* PlaceCapturable(float z, int lane) {
        Vehicle* car = PlaceVehicle(z, lane);
        car->MakeCapturable(true);
        return car;
    }

    // Puts the player on a fresh capturable car, as landing on one does: the capture chase starts.
    Vehicle* MountCapturable() {
        traffic->SetPlayerOnCarAgain(false, true);
        return Ridden();
    }

    Randomizer* road = nullptr;
    CopChase* director = nullptr;
    std::vector<engine::SceneObject*> groups;
};
