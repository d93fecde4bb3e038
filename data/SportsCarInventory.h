#pragma once
// The garage: one collection record per car-table row, in row order. The
// live garage is InventoryManager::SportsCars(). Operations that change
// progress put the inventory into the current game state and save; the
// income-timer operations of SportsCarData change memory only. Main thread only.
// An operation given a uid that no collection has logs and changes nothing.
#include <memory>
#include <vector>

#include "data/SportsCarData.h"

class SportsCarInventory : public std::enable_shared_from_this<SportsCarInventory> {
public:
    std::vector<SportsCarDataPtr> allSportsCars;
    int lastUnlockedSportsCarID = -1;
    int lastRepairedSportsCarID = -1;

    const std::vector<SportsCarDataPtr>& CarsList() const { return allSportsCars; }
    int LastUnlockedSportsCarID() const { return lastUnlockedSportsCarID; }

    // Start-up: takes over the saved records, merges the car table into them, saves once.
    void Initialize(const SportsCarInventory& givenInventory);
    void Initialize(std::vector<SportsCarDataPtr> givenSportsCarsList, int lastUnlockedCarID, int lastRepairedCarID);

    SportsCarDataPtr GetCarForID(int givenID) const;
    int GetIncomeEarned(int collectionID) const;
    // Credits the income to the wallet and to the collection's lifetime income.
    void AddIncomeEarnedValue(int collectionID, int incomeToAdd);
    void EnableDouble(int givenCarID, bool value);
    // Reveals a collection (payment is the caller's); returns it, nullptr for an unknown uid.
    SportsCarDataPtr UnlockCar(int givenCarID);
    int GetTotalRevealedVehiclesCount() const;
    // The next upgrade level (payment is the caller's).
    void CollectionLevelUp(int givenCarID);
    // Counts one captured car of a revealed collection below its limit.
    void HandleCollectionCaptured(int givenCarID);
    bool IsUpgradeAvailable() const;
    bool IsCollectStateActive() const;
    // Ends the timers whose duration has passed, then saves.
    void UpdateRacesProgress();
    // Ends the timers whose duration has passed; saves only when a timer has
    // started, ended or changed its double flag since this inventory last
    // saved (the garage screen calls it every frame while shown).
    void UpdateRacesProgressSavingChanges();

    // The first-ever garage: one Locked record per car-table row, uid = row index.
    static std::shared_ptr<SportsCarInventory> GetDefaultValueObject();

    // Puts this inventory into the current game state and saves the whole state.
    void SaveToGameState();

private:
    // A collection's timer as this inventory last saved it.
    struct SavedRace {
        int uid = 0;
        bool raceMode = false;
        bool doubleBonus = false;
        LocalDateTime raceStartTime;
        bool operator==(const SavedRace&) const = default;
    };
    static SavedRace RaceOf(const SportsCarData& car);
    void RememberSavedRaces();
    bool RacesChangedSinceSave() const;

    std::vector<SavedRace> racesAsSaved;
};

using SportsCarInventoryPtr = std::shared_ptr<SportsCarInventory>;
