#pragma once
// The saved game state: the one object graph that holds all of the player's
// progress and is written whole to the save file. GameStateManager owns the
// current graph; the live stores put their objects into its fields before
// they save. Field order is the save order.
#include <memory>

class CurrencyManager;
class SportsCarInventory;
class ClothingTopInventory;
class ClothingBottomInventory;
class ClothingAccessoryInventory;
class ClothingFootwearInventory;
class ConsumablesManager;
class MissionsManager;
class StatsManager;

class GameState {
public:
    std::shared_ptr<CurrencyManager> currencyAccounts;
    std::shared_ptr<SportsCarInventory> sportsCarsInventory;
    std::shared_ptr<ClothingTopInventory> clothingTopsInventory;
    std::shared_ptr<ClothingBottomInventory> clothingBottomsInventory;
    std::shared_ptr<ClothingAccessoryInventory> clothingAccessoriesInventory;
    std::shared_ptr<ClothingFootwearInventory> footwearInventory;
    std::shared_ptr<ConsumablesManager> consumablesManager;
    std::shared_ptr<::MissionsManager> missionsManager;
    std::shared_ptr<StatsManager> statsManager;
    float distanceRemainingForNextSportsCar = 0;

    // Properties: each reads and writes its field.
    const std::shared_ptr<CurrencyManager>& CurrencyAccounts() const { return currencyAccounts; }
    void SetCurrencyAccounts(std::shared_ptr<CurrencyManager> value) { currencyAccounts = std::move(value); }
    const std::shared_ptr<SportsCarInventory>& SportsCars() const { return sportsCarsInventory; }
    void SetSportsCars(std::shared_ptr<SportsCarInventory> value) { sportsCarsInventory = std::move(value); }
    const std::shared_ptr<ClothingTopInventory>& ClothingTopsInventory() const { return clothingTopsInventory; }
    void SetClothingTopsInventory(std::shared_ptr<ClothingTopInventory> value) {
        clothingTopsInventory = std::move(value);
    }
    const std::shared_ptr<ClothingBottomInventory>& ClothingBottomsInventory() const {
        return clothingBottomsInventory;
    }
    void SetClothingBottomsInventory(std::shared_ptr<ClothingBottomInventory> value) {
        clothingBottomsInventory = std::move(value);
    }
    const std::shared_ptr<ClothingAccessoryInventory>& ClothingAccessoriesInventory() const {
        return clothingAccessoriesInventory;
    }
    void SetClothingAccessoriesInventory(std::shared_ptr<ClothingAccessoryInventory> value) {
        clothingAccessoriesInventory = std::move(value);
    }
    const std::shared_ptr<ClothingFootwearInventory>& FootwearInventory() const { return footwearInventory; }
    void SetFootwearInventory(std::shared_ptr<ClothingFootwearInventory> value) {
        footwearInventory = std::move(value);
    }
    const std::shared_ptr<ConsumablesManager>& Consumables() const { return consumablesManager; }
    void SetConsumables(std::shared_ptr<ConsumablesManager> value) { consumablesManager = std::move(value); }
    const std::shared_ptr<::MissionsManager>& MissionsManager() const { return missionsManager; }
    void SetMissionsManager(std::shared_ptr<::MissionsManager> value) { missionsManager = std::move(value); }
    const std::shared_ptr<StatsManager>& Stats() const { return statsManager; }
    void SetStats(std::shared_ptr<StatsManager> value) { statsManager = std::move(value); }
    float DistanceRemainingForNextSportsCar() const { return distanceRemainingForNextSportsCar; }
    void SetDistanceRemainingForNextSportsCar(float value) { distanceRemainingForNextSportsCar = value; }

    // The first-ever state of a new player, each part built by its own class's
    // GetDefaultValueObject (reads the data catalogue).
    static std::shared_ptr<GameState> GetFirstEverGameState();
};
