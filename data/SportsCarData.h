#pragma once
// One garage collection: the car table's values (refreshed at every start-up)
// followed by the player's saved progress. Field order is the save order.
#include <memory>
#include <string>
#include <vector>

#include "data/CarCollectionUpgrade.h"
#include "data/Cost.h"
#include "data/IParsedObject.h"
#include "data/LocalDateTime.h"
#include "data/SportsCarEnums.h"
#include "data/TimeSpan.h"

class SportsCarData : public IParsedObject {
public:
    // Behaviour (SportsCarData.cpp). The income-timer operations read the
    // local clock (LocalClock) and change memory only.
    bool HasActiveUpgrade(CarCollectionUpgradesIDs upgradeID) const;
    int GetSpawnWheitageForDistance(float givenDistance) const;
    float GetCapturabilityWheitageForDistance(float givenDistance) const;
    int GetRarity() const;
    bool HasDoubleBonusActive() const { return doubleBonus; }
    bool HasRaceActive() const { return raceMode; }
    void StartRace();
    void UpdateRaceProgress();
    void HandleRaceDurationComplete() { raceMode = false; }
    TimeSpan GetRaceTimeElapsed() const;
    TimeSpan GetRaceTimeRemaining() const;
    int CalculateIncome() const;
    int CalculateCheatCost() const;

    int uid = 0;
    std::string name;
    std::string rarity;  // an int as text
    int collectionCountLimit = 0;
    CostPtr unlockCost;        // Standard
    CostPtr IncomePerVehicle;  // Standard, per captured car and timer
    TimeSpan raceDuration{0};
    std::vector<CarCollectionUpgradePtr> upgrades;
    std::vector<int> spawnWeightages;            // one per 1000 m band
    std::vector<float> capturabilityWeightages;  // one per 1000 m band

    CarStatus status = CarStatus::Locked;
    int collectionCount = 0;
    int incomeEarned = 0;
    int currentLevel = -1;
    bool doubleBonus = false;
    bool raceMode = false;
    LocalDateTime raceStartTime = LocalDateTime::MinValue();
};

using SportsCarDataPtr = std::shared_ptr<SportsCarData>;
