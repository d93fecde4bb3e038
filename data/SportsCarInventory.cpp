/*
 * Runs the garage: merges the car table into the saved records, then applies unlocks, level-ups,
 * captures and income to them. Operations find a record by uid, change it and finish in
 * SaveToGameState, which snapshots the timers, attaches this inventory to the current state and
 * saves. The per-frame update compares the timers with that snapshot to decide whether a save is
 * needed. A collection moves from Locked to Unlocked when revealed and to Populated with its first
 * captured car.
 */
#include "data/SportsCarInventory.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/GameItemsCatalogue.h"
#include "data/GameState.h"
#include "data/GameStateManager.h"
#include "data/InventoryManager.h"
#include "data/SaturatedInt.h"
#include "platform/DebugLog.h"
#include "services/AnalyticsManager.h"

namespace {

// Without an analytics instance the event is dropped and the garage operation goes on as usual.
void LogVehicleEvent(const char* eventName, AnalyticsEventData data) {
    if (AnalyticsManager::instance) AnalyticsManager::instance->LogCustomEvent(eventName, std::move(data));
}

void LogUnknownCar(const char* operation, int uid) {
    engine::DebugLog::Error(std::string("SportsCarInventory.") + operation + ": no collection with uid " +
                            std::to_string(uid) + "; nothing changed");
}

// Copies the table values of a car-table row into a saved record; progress stays.
void MergeTableValues(SportsCarData& saved, const SportsCarData& row) {
    saved.name = row.name;
    saved.rarity = row.rarity;
    saved.uid = row.uid;
    saved.collectionCountLimit = row.collectionCountLimit;
    saved.unlockCost = row.unlockCost;
    // Copies pointers, not levels: the saved record and the table row then share the same upgrade
    // objects, so editing one through a record would change the table too.
    saved.upgrades = row.upgrades;
    saved.spawnWeightages = row.spawnWeightages;
    saved.capturabilityWeightages = row.capturabilityWeightages;
    saved.IncomePerVehicle = row.IncomePerVehicle;
    saved.raceDuration = row.raceDuration;
}

}  // namespace

void SportsCarInventory::Initialize(const SportsCarInventory& givenInventory) {
    // The list is copied but its pointers lead to the same records, so the merge also shows in the
    // given inventory.
    Initialize(givenInventory.allSportsCars, givenInventory.lastUnlockedSportsCarID,
               givenInventory.lastRepairedSportsCarID);
}

void SportsCarInventory::Initialize(std::vector<SportsCarDataPtr> givenSportsCarsList, int lastUnlockedCarID,
                                    int lastRepairedCarID) {
    allSportsCars = std::move(givenSportsCarsList);
    lastUnlockedSportsCarID = lastUnlockedCarID;
    lastRepairedSportsCarID = lastRepairedCarID;
    const auto& table = GameItemsCatalogue::SportsCars();
    for (const auto& saved : allSportsCars) {
        if (!saved) continue;
        // Rows are matched by uid, not by position. A record whose uid has no row keeps its saved
        // values.
        auto row = std::find_if(table.begin(), table.end(),
                                [&](const SportsCarDataPtr& r) { return r && r->uid == saved->uid; });
        // The second test compares pointers: a record that is the table's own object has nothing
        // to merge.
        if (row != table.end() && *row != saved) MergeTableValues(*saved, **row);
    }
    SaveToGameState();
}

void SportsCarInventory::SaveToGameState() {
    // Taken on every save, whichever operation asked for it, so the per-frame update does not save
    // again for a timer change already covered here.
    RememberSavedRaces();
    if (const auto& state = GameStateManager::CurrentState()) {
        // Yields nothing unless a shared_ptr owns this inventory; the state is then saved without
        // attaching it.
        if (auto self = weak_from_this().lock()) state->sportsCarsInventory = self;
    }
    GameStateManager::SaveCurrentState();
}

SportsCarDataPtr SportsCarInventory::GetCarForID(int givenID) const {
    // If two records carry the same uid, the first one wins.
    for (const auto& car : allSportsCars)
        if (car && car->uid == givenID) return car;
    return nullptr;
}

int SportsCarInventory::GetIncomeEarned(int collectionID) const {
    const SportsCarDataPtr car = GetCarForID(collectionID);
    if (!car) {
        LogUnknownCar("GetIncomeEarned", collectionID);
        return 0;
    }
    return car->incomeEarned;
}

void SportsCarInventory::AddIncomeEarnedValue(int collectionID, int incomeToAdd) {
    const SportsCarDataPtr car = GetCarForID(collectionID);
    if (!car) {
        LogUnknownCar("AddIncomeEarnedValue", collectionID);
        return;
    }
    if (const auto& wallet = InventoryManager::Currencies()) wallet->Add(Cost(incomeToAdd, CurrencyType::Standard));
    // The total stops at the top of the int range: 2147483600 plus 100 becomes 2147483647.
    car->incomeEarned = SaturatingAdd(car->incomeEarned, incomeToAdd);
    SaveToGameState();
}

void SportsCarInventory::EnableDouble(int givenCarID, bool value) {
    const SportsCarDataPtr car = GetCarForID(givenCarID);
    if (!car) {
        LogUnknownCar("EnableDouble", givenCarID);
        return;
    }
    car->doubleBonus = value;
    SaveToGameState();
}

SportsCarDataPtr SportsCarInventory::UnlockCar(int givenCarID) {
    SportsCarDataPtr car = GetCarForID(givenCarID);
    if (!car) {
        LogUnknownCar("UnlockCar", givenCarID);
        return nullptr;
    }
    // Expects a Locked collection. The old status is not checked, so a Populated one would drop
    // back to Unlocked and no longer count in IsCollectStateActive.
    car->status = CarStatus::Unlocked;
    SaveToGameState();
    // Raised after the status change, so total_revealed includes this collection.
    LogVehicleEvent("vehicle_revealed",
                    {{"vehicle_id", car->uid}, {"total_revealed", GetTotalRevealedVehiclesCount()}});
    return car;
}

int SportsCarInventory::GetTotalRevealedVehiclesCount() const {
    return static_cast<int>(std::count_if(allSportsCars.begin(), allSportsCars.end(), [](const SportsCarDataPtr& car) {
        return car && car->status != CarStatus::Locked;
    }));
}

void SportsCarInventory::CollectionLevelUp(int givenCarID) {
    for (const auto& car : allSportsCars) {
        // Levels run from -1 (none bought) to 4, which fits the five levels the parser reads per
        // row. At 4 nothing changes.
        if (car && car->uid == givenCarID && car->currentLevel < 4) {
            ++car->currentLevel;
            break;
        }
    }
    SaveToGameState();
}

void SportsCarInventory::HandleCollectionCaptured(int givenCarID) {
    for (const auto& car : allSportsCars) {
        // Skips locked and full collections, so the count never passes the limit here.
        if (!car || car->uid != givenCarID || car->status == CarStatus::Locked ||
            car->collectionCount >= car->collectionCountLimit)
            continue;
        // Only the first car starts the timer; later captures leave a running one alone. With a
        // limit of 3, the capture from 0 to 1 populates the collection and the one from 2 to 3
        // also reports it as maxed.
        if (car->collectionCount <= 0) {
            car->status = CarStatus::Populated;
            car->StartRace();
        }
        ++car->collectionCount;
        LogVehicleEvent("vehicle_captured", {{"vehicle_id", car->uid}, {"total_captured", car->collectionCount}});
        if (car->collectionCount == car->collectionCountLimit)
            LogVehicleEvent("vehicle_count_maxed", {{"vehicle_id", car->uid}});
        break;
    }
    SaveToGameState();
}

bool SportsCarInventory::IsUpgradeAvailable() const {
    const auto& wallet = InventoryManager::Currencies();
    if (!wallet) return false;
    for (const auto& car : allSportsCars) {
        if (!car || car->status == CarStatus::Locked || car->currentLevel > 3) continue;
        // The next level's index: a collection at -1 is checked against upgrades[0], one at 3
        // against upgrades[4]. The bounds test below also covers records whose upgrade list is
        // still empty, as in a default garage before the merge.
        const int next = car->currentLevel + 1;
        if (next < 0 || next >= static_cast<int>(car->upgrades.size())) continue;
        const auto& level = car->upgrades[static_cast<std::size_t>(next)];
        if (level && level->cost && wallet->CanAfford(*level->cost)) return true;
    }
    return false;
}

bool SportsCarInventory::IsCollectStateActive() const {
    // A populated collection without a running timer is one whose timer has ended.
    return std::any_of(allSportsCars.begin(), allSportsCars.end(), [](const SportsCarDataPtr& car) {
        return car && car->status == CarStatus::Populated && !car->raceMode;
    });
}

void SportsCarInventory::UpdateRacesProgress() {
    for (const auto& car : allSportsCars)
        if (car) car->UpdateRaceProgress();
    SaveToGameState();
}

SportsCarInventory::SavedRace SportsCarInventory::RaceOf(const SportsCarData& car) {
    return {car.uid, car.raceMode, car.doubleBonus, car.raceStartTime};
}

void SportsCarInventory::RememberSavedRaces() {
    // Rebuilt from scratch with one entry per non-null record, in list order;
    // RacesChangedSinceSave relies on that order.
    racesAsSaved.clear();
    for (const auto& car : allSportsCars)
        if (car) racesAsSaved.push_back(RaceOf(*car));
}

bool SportsCarInventory::RacesChangedSinceSave() const {
    std::size_t saved = 0;
    for (const auto& car : allSportsCars) {
        if (!car) continue;
        // The index moves on only for non-null records, in step with the snapshot. A record with
        // no entry counts as a change, so before the first save any record does.
        if (saved == racesAsSaved.size() || !(racesAsSaved[saved] == RaceOf(*car))) return true;
        ++saved;
    }
    // Entries left over mean the list has lost records since the save.
    return saved != racesAsSaved.size();
}

void SportsCarInventory::UpdateRacesProgressSavingChanges() {
    // The timers must be brought up to date before the comparison. A timer that has just run out
    // then differs from its snapshot and causes one save; on the next frame the two agree again.
    for (const auto& car : allSportsCars)
        if (car) car->UpdateRaceProgress();
    if (RacesChangedSinceSave()) SaveToGameState();
}

std::shared_ptr<SportsCarInventory> SportsCarInventory::GetDefaultValueObject() {
    const std::size_t count = GameItemsCatalogue::SportsCars().size();
    engine::DebugLog::Info("SPORTSCAR CSV COUNT" + std::to_string(count));
    auto inventory = std::make_shared<SportsCarInventory>();
    for (std::size_t i = 0; i < count; ++i) {
        auto car = std::make_shared<SportsCarData>();
        // Only the uid is set, and it equals the row's own id because the parser insists on ids in
        // row order. The remaining table values arrive when Initialize merges the rows, and the
        // catalogue must be loaded first or the garage comes out empty.
        car->uid = static_cast<int>(i);
        inventory->allSportsCars.push_back(std::move(car));
    }
    return inventory;
}
