/*
 * Fills a GameState with values worked out from loop indexes, not from a clock or random numbers,
 * so what is set here is the same on each call. State() is the entry point: it builds the wallet,
 * garage, clothing, consumables, missions and statistics one after another and hangs each on the
 * state. Clothing, Car and MissionWith produce the list entries, and their modulo rules spread
 * different statuses, currencies and flags over neighbouring uids.
 */
#pragma once
// A filled game state built directly (no tables): the save tests and the save
// benchmark write and read it. Cars share their unlock price, missions track
// events with and without a data id, the active missions are entries of the
// mission list, and the clothing lists have a few items each.
#include <memory>
#include <string>

#include "data/ClothingAccessoryInventory.h"
#include "data/ClothingBottomInventory.h"
#include "data/ClothingFootwearInventory.h"
#include "data/ClothingTopInventory.h"
#include "data/ConsumablesManager.h"
#include "data/CurrencyManager.h"
#include "data/GameState.h"
#include "data/MissionsManager.h"
#include "data/SportsCarInventory.h"
#include "data/StatsManager.h"

namespace save_sample {

// One tick is 100 nanoseconds. The 64-bit type matters: one hour is 36,000,000,000 ticks, which
// does not fit in 32 bits.
inline constexpr std::int64_t kTicksPerSecond = 10000000;

// The equipped argument is compared with the uid, so -1 equips nothing. With 5 items and equipped
// 0, the statuses run Equipped, Unlocked, Locked, Locked, Unlocked.
template <class Inventory> std::shared_ptr<Inventory> Clothing(CostumeItemTypes type, int items, int equipped) {
    auto inventory = std::make_shared<Inventory>();
    for (int uid = 0; uid < items; ++uid) {
        auto item = std::make_shared<ClothingItemData>();
        item->type = type;
        item->uid = uid;
        item->name = "Item " + std::to_string(uid);
        // Item 0 costs 0. Odd uids are priced in ClothingTop whatever the type argument says, so
        // these prices do not follow the item's category.
        item->cost = MakeCost(100 * uid, uid % 2 == 0 ? CurrencyType::Standard : CurrencyType::ClothingTop);
        item->status = uid == equipped ? ClothingItemStatus::Equipped
                                       : (uid % 3 == 1 ? ClothingItemStatus::Unlocked : ClothingItemStatus::Locked);
        inventory->listOfItems.push_back(item);
    }
    return inventory;
}

// Stores the pointer it is given as the unlock cost, while income and upgrade costs are new
// objects for each car.
inline std::shared_ptr<SportsCarData> Car(int uid, const CostPtr& sharedUnlockCost) {
    auto car = std::make_shared<SportsCarData>();
    car->uid = uid;
    car->name = "Car " + std::to_string(uid);
    // Rarity is kept as text: uid 0 gives "1", uid 2 gives "3" and uid 3 is back at "1".
    car->rarity = std::to_string(1 + uid % 3);
    car->collectionCountLimit = 3 + uid;
    car->unlockCost = sharedUnlockCost;
    car->IncomePerVehicle = MakeCost(100 + uid, CurrencyType::Standard);
    car->raceDuration = TimeSpan(3600 * kTicksPerSecond * (uid + 1));
    for (int level = 0; level < 5; ++level) {
        auto upgrade = std::make_shared<CarCollectionUpgrade>();
        upgrade->id = level;
        upgrade->cost = MakeCost(10 * (level + 1), CurrencyType::CarParts);
        // Steps of one half, 0.5 to 2.5, are exact in a float, so a comparison without tolerance
        // holds after a round trip.
        upgrade->reward = 0.5f * static_cast<float>(level + 1);
        car->upgrades.push_back(upgrade);
    }
    for (int band = 0; band < 10; ++band) {
        // Band 3 of car 2 gets 32, so a swapped band or car shows up as a wrong number.
        car->spawnWeightages.push_back(band * 10 + uid);
        car->capturabilityWeightages.push_back(0.25f + static_cast<float>(uid));
    }
    // Cars with uid % 3 == 2 form the group with two collected vehicles, level 1 and race mode on.
    // The others have none collected and level -1.
    car->status = static_cast<CarStatus>(uid % 3);
    car->collectionCount = uid % 3 == 2 ? 2 : 0;
    car->incomeEarned = 250 * uid;
    car->currentLevel = uid % 3 == 2 ? 1 : -1;
    car->doubleBonus = uid == 2;
    car->raceMode = uid % 3 == 2;
    // The first car keeps the smallest date (a timer never started).
    if (uid != 0) car->raceStartTime = LocalDateTime{63'900'000'000LL * kTicksPerSecond + uid};
    return car;
}

// Progress, attempts, skip flag and status are set after construction. Mission 1 has a non-zero
// progress, a non-zero attempts count and the skip flag together.
inline std::shared_ptr<Mission> MissionWith(int uid, MissionEventType type, MissionEventDataType dataType,
                                            std::optional<int> id, MissionStatus status) {
    const MissionEvent event(type, std::make_shared<MissionEventData>(dataType, id, std::nullopt));
    auto mission = std::make_shared<Mission>(
        event, uid, 10 * (uid + 1), uid % 2 == 0 ? -1 : 1, MakeCost(5 + uid, CurrencyType::Premium),
        Cost(20 * uid, CurrencyType::Standard), "T" + std::to_string(uid), "Mission number " + std::to_string(uid));
    mission->status = status;
    mission->progressCounter = uid;
    mission->attemptsCounter = uid % 2;
    mission->isCompletedBySkip = uid == 1;
    return mission;
}

// `cars` collections, `missions` missions (the first three active).
inline std::shared_ptr<GameState> State(int cars = 4, int missions = 6) {
    auto state = std::make_shared<GameState>();
    auto wallet = std::make_shared<CurrencyManager>();
    // Accounts are pushed in currency order, so the index is the currency's number. Balances run
    // 5, 16, 27 and so on, which makes swapped accounts visible.
    for (int currency = 0; currency < kCurrencyTypeCount; ++currency) {
        auto account = std::make_shared<CurrencyAccount>();
        account->accountBalance = currency * 11 + 5;
        wallet->currencyAccounts.push_back(account);
    }
    state->currencyAccounts = wallet;

    auto garage = std::make_shared<SportsCarInventory>();
    // Made once outside the loop so that the cars point to the same object. A cost made per car
    // would leave the garage without a repeated reference to write.
    const CostPtr unlock = MakeCost(1000, CurrencyType::Standard);
    for (int uid = 0; uid < cars; ++uid) garage->allSportsCars.push_back(Car(uid, unlock));
    garage->lastUnlockedSportsCarID = -1;
    garage->lastRepairedSportsCarID = -1;
    state->sportsCarsInventory = garage;

    state->clothingTopsInventory = Clothing<ClothingTopInventory>(CostumeItemTypes::Top, 5, 0);
    state->clothingBottomsInventory = Clothing<ClothingBottomInventory>(CostumeItemTypes::Bottom, 3, 0);
    state->clothingAccessoriesInventory = Clothing<ClothingAccessoryInventory>(CostumeItemTypes::Accessories, 2, -1);
    state->footwearInventory = Clothing<ClothingFootwearInventory>(CostumeItemTypes::Shoes, 4, 0);

    auto consumables = std::make_shared<ConsumablesManager>();
    consumables->headstarts = 2;
    state->consumablesManager = consumables;

    auto manager = std::make_shared<MissionsManager>();
    for (int uid = 0; uid < missions; ++uid) {
        // Odd uids carry data id 3 and even ones carry no id, which covers both states of the
        // optional.
        const bool withId = uid % 2 == 1;
        manager->allMissions.push_back(MissionWith(
            uid, uid % 2 == 0 ? MissionEventType::CollectInGameplay : MissionEventType::JumpOn,
            uid % 2 == 0 ? MissionEventDataType::Currency : MissionEventDataType::TrafficVehicle,
            withId ? std::optional<int>(3) : std::nullopt, uid < 3 ? MissionStatus::Active : MissionStatus::Unstarted));
    }
    // Copies the pointers, so a change to an active mission also shows in the full list. The
    // minimum keeps the index in range when fewer than three missions are asked for.
    for (int uid = 0; uid < std::min(3, missions); ++uid) manager->activeMissions.push_back(manager->allMissions[uid]);
    state->missionsManager = manager;

    auto stats = std::make_shared<StatsManager>();
    stats->localHighscore = 12345;
    stats->totalDistanceCovered = 1200;
    stats->totalAppLaunches = 7;
    stats->totalEndlessRunsStarted = 5;
    stats->totalEndlessRunsEnded = 4;
    stats->averageEndlessRunDuration = 75.5f;
    state->statsManager = stats;
    state->distanceRemainingForNextSportsCar = 500;
    return state;
}

}  // namespace save_sample
