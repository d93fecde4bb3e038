/*
 * Compares two states through gtest expectations, with ExpectEqualStates walking the whole state
 * and handing cars, clothing, missions and costs to the smaller helpers. EXPECT is used for plain
 * values, so one run lists many differences. ASSERT guards sizes and null pointers where going on
 * would read past an end or through null. A failed ASSERT returns from its own helper only, so the
 * caller still compares the remaining parts.
 */
#pragma once
// Field-by-field comparison of two game states (values, not identities).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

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

namespace save_compare {

// Two null costs count as equal, while one null fails and returns. Past the first line both are
// null or both are set, so testing a alone is enough.
inline void ExpectCost(const CostPtr& a, const CostPtr& b) {
    ASSERT_EQ(a == nullptr, b == nullptr);
    if (!a) return;
    EXPECT_EQ(a->Amount(), b->Amount());
    EXPECT_EQ(a->Currency(), b->Currency());
}

// Both costs may be null, but the upgrade entries must not be, since they are dereferenced
// directly. Whether cars share one unlock cost object is not compared.
inline void ExpectCar(const SportsCarData& a, const SportsCarData& b) {
    EXPECT_EQ(a.uid, b.uid);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.rarity, b.rarity);
    EXPECT_EQ(a.collectionCountLimit, b.collectionCountLimit);
    ExpectCost(a.unlockCost, b.unlockCost);
    ExpectCost(a.IncomePerVehicle, b.IncomePerVehicle);
    EXPECT_EQ(a.raceDuration, b.raceDuration);
    // Must stay ahead of the loop, which uses the size of a to index b.
    ASSERT_EQ(a.upgrades.size(), b.upgrades.size());
    for (std::size_t i = 0; i < a.upgrades.size(); ++i) {
        EXPECT_EQ(a.upgrades[i]->id, b.upgrades[i]->id);
        ExpectCost(a.upgrades[i]->cost, b.upgrades[i]->cost);
        // Floats are compared without tolerance: a saved value has to come back as exactly the
        // same number.
        EXPECT_EQ(a.upgrades[i]->reward, b.upgrades[i]->reward);
    }
    // Vector equality covers length, order and values, so no separate size check is needed.
    EXPECT_EQ(a.spawnWeightages, b.spawnWeightages);
    EXPECT_EQ(a.capturabilityWeightages, b.capturabilityWeightages);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.collectionCount, b.collectionCount);
    EXPECT_EQ(a.incomeEarned, b.incomeEarned);
    EXPECT_EQ(a.currentLevel, b.currentLevel);
    EXPECT_EQ(a.doubleBonus, b.doubleBonus);
    EXPECT_EQ(a.raceMode, b.raceMode);
    EXPECT_EQ(a.raceStartTime, b.raceStartTime);
}

// Items are matched by position, so the same items in another order count as different.
inline void ExpectItems(const std::vector<ClothingItemDataPtr>& a, const std::vector<ClothingItemDataPtr>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i]->type, b[i]->type);
        EXPECT_EQ(a[i]->uid, b[i]->uid);
        EXPECT_EQ(a[i]->name, b[i]->name);
        ExpectCost(a[i]->cost, b[i]->cost);
        EXPECT_EQ(a[i]->status, b[i]->status);
    }
}

// Works inward from the mission to its event and then the event's data. At each level both sides
// must agree on null before either is followed, and a mission without an event is accepted if both
// lack it.
inline void ExpectMission(const Mission& a, const Mission& b) {
    EXPECT_EQ(a.uid, b.uid);
    ASSERT_EQ(a.trackedEvent == nullptr, b.trackedEvent == nullptr);
    if (a.trackedEvent) {
        EXPECT_EQ(a.trackedEvent->type, b.trackedEvent->type);
        ASSERT_EQ(a.trackedEvent->data == nullptr, b.trackedEvent->data == nullptr);
        if (a.trackedEvent->data) {
            EXPECT_EQ(a.trackedEvent->data->dataType, b.trackedEvent->data->dataType);
            // Compares optionals: two empty ones are equal, but an empty one differs from one
            // holding 0.
            EXPECT_EQ(a.trackedEvent->data->id, b.trackedEvent->data->id);
            EXPECT_EQ(a.trackedEvent->data->value, b.trackedEvent->data->value);
        }
    }
    EXPECT_EQ(a.targetCount, b.targetCount);
    EXPECT_EQ(a.attemptsLimit, b.attemptsLimit);
    ExpectCost(a.skipCost, b.skipCost);
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.descripttion, b.descripttion);
    ExpectCost(a.reward, b.reward);
    EXPECT_EQ(a.progressCounter, b.progressCounter);
    EXPECT_EQ(a.attemptsCounter, b.attemptsCounter);
    EXPECT_EQ(a.isCompletedBySkip, b.isCompletedBySkip);
    EXPECT_EQ(a.status, b.status);
}

// Unequal lengths end only this list's comparison. Entries are dereferenced, so the lists must
// hold no null.
inline void ExpectMissions(const std::vector<MissionPtr>& a, const std::vector<MissionPtr>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) ExpectMission(*a[i], *b[i]);
}

// The wallets are checked for null, but the other parts are dereferenced at once, so both states
// must be fully filled. Argument order matters only for how a failure reads.
inline void ExpectEqualStates(const GameState& a, const GameState& b) {
    ASSERT_TRUE(a.currencyAccounts && b.currencyAccounts);
    ASSERT_EQ(a.currencyAccounts->currencyAccounts.size(), b.currencyAccounts->currencyAccounts.size());
    for (std::size_t i = 0; i < a.currencyAccounts->currencyAccounts.size(); ++i) {
        // Balances are compared by index, the accounts' only key here.
        EXPECT_EQ(a.currencyAccounts->currencyAccounts[i]->accountBalance,
                  b.currencyAccounts->currencyAccounts[i]->accountBalance);
    }
    const auto& carsA = a.sportsCarsInventory->allSportsCars;
    const auto& carsB = b.sportsCarsInventory->allSportsCars;
    ASSERT_EQ(carsA.size(), carsB.size());
    for (std::size_t i = 0; i < carsA.size(); ++i) ExpectCar(*carsA[i], *carsB[i]);
    EXPECT_EQ(a.sportsCarsInventory->lastUnlockedSportsCarID, b.sportsCarsInventory->lastUnlockedSportsCarID);
    EXPECT_EQ(a.sportsCarsInventory->lastRepairedSportsCarID, b.sportsCarsInventory->lastRepairedSportsCarID);
    ExpectItems(a.clothingTopsInventory->listOfItems, b.clothingTopsInventory->listOfItems);
    ExpectItems(a.clothingBottomsInventory->listOfItems, b.clothingBottomsInventory->listOfItems);
    ExpectItems(a.clothingAccessoriesInventory->listOfItems, b.clothingAccessoriesInventory->listOfItems);
    ExpectItems(a.footwearInventory->listOfItems, b.footwearInventory->listOfItems);
    EXPECT_EQ(a.consumablesManager->headstarts, b.consumablesManager->headstarts);
    ExpectMissions(a.missionsManager->allMissions, b.missionsManager->allMissions);
    // An active mission is compared here by its values, a second time if it is also in the full
    // list. That both lists point to the same object is not tested.
    ExpectMissions(a.missionsManager->activeMissions, b.missionsManager->activeMissions);
    EXPECT_EQ(a.missionsManager->simultaneouslyActiveMissions, b.missionsManager->simultaneouslyActiveMissions);
    // The statistics are listed field by field, so a field added to StatsManager needs its own
    // line here, or a difference in it would go unnoticed.
    const StatsManager& sa = *a.statsManager;
    const StatsManager& sb = *b.statsManager;
    EXPECT_EQ(sa.scoreMultiplier, sb.scoreMultiplier);
    EXPECT_EQ(sa.localHighscore, sb.localHighscore);
    EXPECT_EQ(sa.totalDistanceCovered, sb.totalDistanceCovered);
    EXPECT_EQ(sa.totalAppLaunches, sb.totalAppLaunches);
    EXPECT_EQ(sa.totalEndlessRunsStarted, sb.totalEndlessRunsStarted);
    EXPECT_EQ(sa.totalEndlessRunsEnded, sb.totalEndlessRunsEnded);
    // Exact on purpose, like the other floats: the average is stored and read back, not worked out
    // again.
    EXPECT_EQ(sa.averageEndlessRunDuration, sb.averageEndlessRunDuration);
    EXPECT_EQ(sa.totalRacesStarted, sb.totalRacesStarted);
    EXPECT_EQ(sa.totalRacesEnded, sb.totalRacesEnded);
    EXPECT_EQ(sa.totalInAppPurchases, sb.totalInAppPurchases);
    EXPECT_EQ(sa.totalAdsViewed, sb.totalAdsViewed);
    EXPECT_EQ(a.distanceRemainingForNextSportsCar, b.distanceRemainingForNextSportsCar);
}

}  // namespace save_compare
